/*
 * Turns a collider's fields and its transform into a `WorldShape` and keeps the physics world
 * informed of changes. Enabling registers the collider and disabling removes it; setters check or
 * normalise their value, store it and call `Reshape`, which does nothing without a record. The
 * subclasses supply `ComputeWorldShape`, which starts from `Placed` and adds the scaled
 * dimensions.
 */
#include "engine/physics/collider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/archive.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/physics/physics_world_private.h"
#include "engine/physics/rigidbody.h"

namespace engine {
namespace {

bool Finite(const Vector3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// Zero passes; negative numbers, infinities and NaN are refused with a warning, and the caller
// keeps its old value.
bool Usable(float value, const Object* context, const char* what) {
  if (std::isfinite(value) && value >= 0) return true;
  Log::Warning(fmt::format("A collider's {} must be a number of at least 0; it was ignored", what), context);
  return false;
}

// Fills in what the shapes share. The dimensions are left to the caller.
WorldShape Placed(const Collider& collider, ShapeType type) {
  WorldShape shape;
  shape.type = type;
  const Transform& t = collider.transform();
  shape.center = t.TransformPoint(collider.center());
  shape.rotation = t.rotation();
  return shape;
}

}  // namespace

void Collider::Serialize(Archive& archive) {
  archive.Field("m_IsTrigger", m_IsTrigger);
  archive.Field("m_Center", m_Center);
}

void Collider::setIsTrigger(bool trigger) {
  if (m_IsTrigger == trigger) return;
  m_IsTrigger = trigger;
  Reshape();
}

void Collider::setCenter(const Vector3& center) {
  if (!Finite(center)) {
    Log::Warning("A collider's centre that is not a number was ignored", this);
    return;
  }
  m_Center = center;
  Reshape();
}

// The nearest body wins, starting with the collider's own object. A body without a physics record
// is passed over and the search goes on upwards.
Rigidbody* Collider::attachedRigidbody() const {
  for (const Transform* at = &transform(); at; at = at->parent()) {
    Rigidbody* body = at->sceneObject().GetComponent<Rigidbody>();
    if (body && body->m_Record) return body;
  }
  return nullptr;
}

WorldShape Collider::worldShape() const { return m_Record ? m_Record->world : ComputeWorldShape(); }

void Collider::GetBounds(Vector3& min, Vector3& max) const { worldShape().Bounds(min, max); }

// Works from the transform as it is now, whereas `GetBounds` uses the shape last placed in the
// physics world.
Vector3 Collider::ClosestPoint(const Vector3& position) const {
  return geometry::ClosestPoint(ComputeWorldShape(), position);
}

void Collider::OnEnable() { PhysicsWorld::Get().AddCollider(*this); }

void Collider::OnDisable() {
  if (m_Record && PhysicsWorld::Exists()) PhysicsWorld::Get().RemoveCollider(*this);
  m_Record = nullptr;
}

void Collider::Reshape() {
  if (m_Record && PhysicsWorld::Exists()) PhysicsWorld::Get().ReshapeCollider(*this);
}

void BoxCollider::Serialize(Archive& archive) {
  Collider::Serialize(archive);
  archive.Field("m_Size", m_Size);
}

void BoxCollider::setSize(const Vector3& size) {
  if (!Finite(size)) {
    Log::Warning("A box size that is not a number was ignored", this);
    return;
  }
  m_Size = glm::abs(size);
  Reshape();
}

WorldShape BoxCollider::ComputeWorldShape() const {
  WorldShape shape = Placed(*this, ShapeType::Box);
  // The absolute value keeps the extents positive under a mirrored scale: size 2 at scale -3 gives
  // a half extent of 3.
  shape.halfExtents = glm::abs(m_Size * transform().lossyScale()) * 0.5f;
  return shape;
}

void SphereCollider::Serialize(Archive& archive) {
  Collider::Serialize(archive);
  archive.Field("m_Radius", m_Radius);
}

void SphereCollider::setRadius(float radius) {
  if (!Usable(radius, this, "radius")) return;
  m_Radius = radius;
  Reshape();
}

WorldShape SphereCollider::ComputeWorldShape() const {
  WorldShape shape = Placed(*this, ShapeType::Sphere);
  const Vector3 scale = glm::abs(transform().lossyScale());
  // A sphere cannot be stretched, so the largest scale counts: radius 0.5 at scale (1, 2, 3)
  // becomes 1.5.
  shape.radius = m_Radius * std::max({scale.x, scale.y, scale.z});
  return shape;
}

void CapsuleCollider::Serialize(Archive& archive) {
  Collider::Serialize(archive);
  archive.Field("m_Radius", m_Radius);
  archive.Field("m_Height", m_Height);
  archive.Field("m_Direction", m_Direction);
  // The direction indexes vectors and a table of three in `ComputeWorldShape`, so a stored value
  // out of range must not get through.
  if (archive.IsReading()) m_Direction = std::clamp(m_Direction, 0, 2);
}

void CapsuleCollider::setRadius(float radius) {
  if (!Usable(radius, this, "radius")) return;
  m_Radius = radius;
  Reshape();
}

void CapsuleCollider::setHeight(float height) {
  if (!Usable(height, this, "height")) return;
  m_Height = height;
  Reshape();
}

void CapsuleCollider::setDirection(int direction) {
  m_Direction = std::clamp(direction, 0, 2);
  Reshape();
}

WorldShape CapsuleCollider::ComputeWorldShape() const {
  WorldShape shape = Placed(*this, ShapeType::Capsule);
  const Vector3 scale = glm::abs(transform().lossyScale());
  // The two axes across the capsule: direction 1 gives 2 and 0.
  const int u = (m_Direction + 1) % 3, v = (m_Direction + 2) % 3;
  shape.radius = m_Radius * std::max(scale[u], scale[v]);
  const float height = m_Height * scale[m_Direction];
  // Half the straight part, without the caps. Height 2 with radius 0.5 gives 0.5; height 0.8 would
  // give -0.1 and is held at 0, which leaves a sphere.
  shape.halfHeight = std::max(0.0f, height / 2 - shape.radius);
  Vector3 unit(0);
  unit[m_Direction] = 1;
  // Must be taken before the rotation is changed below, while it is still the object's own.
  shape.axis = glm::normalize(shape.rotation * unit);
  // Bullet's capsule stands along y: turn it onto the capsule's axis.
  static const Quaternion kOntoAxis[3] = {glm::angleAxis(-1.5707963f, Vector3(0, 0, 1)),
                                          Quaternion(1, 0, 0, 0),
                                          glm::angleAxis(1.5707963f, Vector3(1, 0, 0))};
  // Multiplied on the right, so the turn from y happens in the object's space, before its
  // rotation.
  shape.rotation = shape.rotation * kOntoAxis[m_Direction];
  return shape;
}

}  // namespace engine
