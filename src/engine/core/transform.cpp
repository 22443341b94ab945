/*
 * Keeps a local pose per transform and derives the world pose from it on demand. Changes to the
 * pose or the parent end in MarkDirty, which flags the tree below; the next matrix read rebuilds
 * the matrix from the parent's and caches it. World setters first convert their value into the
 * parent's space, because only local values are stored. A pose source may fill in those local
 * values late, so the getters ask it before they read. Values that are not finite are refused by
 * the setters.
 */
#include "engine/core/transform.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/archive.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"

namespace engine {
namespace {

constexpr float kDegrees = 57.29577951308232f;

bool Finite(const Vector3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
bool Finite(const Quaternion& q) {
  return std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z) && std::isfinite(q.w);
}

// fmod keeps the sign of its input, so -90 gives -90 and then 270. The upper cut turns results
// that round to a full turn into 0: a tiny negative angle plus 360 would otherwise come out as
// 360.
float Wrap360(float degrees) {
  float wrapped = std::fmod(degrees, 360.0f);
  if (wrapped < 0) wrapped += 360.0f;
  if (wrapped >= 359.9999f) wrapped = 0;
  return wrapped;
}

}  // namespace

// The rightmost factor acts first, so QuaternionToEuler, which takes this exact product apart,
// must change together with this order.
Quaternion EulerToQuaternion(const Vector3& degrees) {
  const Vector3 r = degrees / kDegrees;
  Quaternion qx = glm::angleAxis(r.x, Vector3(1, 0, 0));
  Quaternion qy = glm::angleAxis(r.y, Vector3(0, 1, 0));
  Quaternion qz = glm::angleAxis(r.z, Vector3(0, 0, 1));
  return qy * qx * qz;
}

// With the order used by EulerToQuaternion, the turned +z axis is (sin y cos x, -sin x, cos y cos
// x), which yields x and y; the heights of the turned +x and +y axes are cos x sin z and cos x cos
// z, which yield z. Rounding can push the sine just past 1, where asin would give NaN, hence the
// clamp.
Vector3 QuaternionToEuler(const Quaternion& rotation) {
  const Vector3 f = rotation * Vector3(0, 0, 1);
  const Vector3 r = rotation * Vector3(1, 0, 0);
  const Vector3 u = rotation * Vector3(0, 1, 0);
  const float sinX = std::clamp(-f.y, -1.0f, 1.0f);
  const float x = std::asin(sinX);
  float y, z;
  // Looking almost straight up or down, cos x is near 0 and y and z turn about the same axis. All
  // of the turn is then given to y: (90, 30, 10) reads back as (90, 20, 0), the same rotation.
  if (std::abs(sinX) > 0.99999f) {
    z = 0;
    y = std::atan2(-r.z, r.x);
  } else {
    y = std::atan2(f.x, f.z);
    z = std::atan2(r.y, u.y);
  }
  return {Wrap360(x * kDegrees), Wrap360(y * kDegrees), Wrap360(z * kDegrees)};
}

Quaternion LookRotation(const Vector3& forward, const Vector3& up) {
  if (!Finite(forward) || glm::dot(forward, forward) < 1e-12f) return Quaternion(1, 0, 0, 0);
  const Vector3 z = glm::normalize(forward);
  Vector3 upward = Finite(up) && glm::dot(up, up) > 1e-12f ? up : Vector3(0, 1, 0);
  Vector3 x = glm::cross(upward, z);
  // An up vector parallel to the forward one leaves no sideways axis. World +y stands in for it,
  // or world +x when the forward direction is itself close to vertical.
  if (glm::dot(x, x) < 1e-12f) x = glm::cross(std::abs(z.y) < 0.9f ? Vector3(0, 1, 0) : Vector3(1, 0, 0), z);
  x = glm::normalize(x);
  const Vector3 y = glm::cross(z, x);
  return glm::quat_cast(glm::mat3(x, y, z));
}

void Transform::Serialize(Archive& archive) {
  archive.Field("position", m_LocalPosition);
  archive.Field("rotation", m_LocalRotation);
  archive.Field("scale", m_LocalScale);
  // Reading fills the fields directly and not through the setters, so the cached matrix must be
  // marked here.
  if (archive.IsReading()) MarkDirty();
}

// The version rises even if this transform was dirty already. OnTransformChanged runs before the
// children are marked, so an override that reads a child's matrix can still get the old one.
void Transform::MarkDirty() {
  m_WorldDirty = true;
  ++m_Version;
  if (m_ReportsChanges) OnTransformChanged();
  // A child that is still dirty has a dirty tree below it (a matrix is computed only after its
  // parent's), and a version sums those above: a moving figure whose bones nobody reads costs a step.
  for (Transform* child : m_Children) {
    if (!child->m_WorldDirty) child->MarkDirty();
  }
}

void Transform::MarkStale() {
  // A dirty transform has a dirty tree below it already: every read below asks for its pose.
  if (!m_WorldDirty) MarkDirty();
}

// Because ancestors are counted in, a move above shows here even when marking stopped early at a
// dirty child: counts of 3, 5 and 2 up the chain give 10, and 11 after the root moves. A new
// parent can lower the sum, so compare for inequality.
uint64_t Transform::version() const {
  uint64_t sum = 0;
  for (const Transform* at = this; at; at = at->m_Parent) sum += at->m_Version;
  return sum;
}

const Matrix4& Transform::localToWorldMatrix() const {
  if (m_WorldDirty) {
    // The source must run before the local values are used below. If it stores them through the
    // setters, they set the dirty flag again, which is why the flag is cleared last.
    if (m_PoseSource) m_PoseSource->PoseBeforeRead();
    Matrix4 local = glm::translate(Matrix4(1.0f), m_LocalPosition) * glm::mat4_cast(m_LocalRotation) *
                    glm::scale(Matrix4(1.0f), m_LocalScale);
    // Asking the parent here also makes it clean, so a clean transform has clean ancestors.
    // MarkDirty relies on that when it skips children that are dirty.
    m_World = m_Parent ? m_Parent->localToWorldMatrix() * local : local;
    m_WorldDirty = false;
  }
  return m_World;
}

// Inverted anew on each call; keep the result when converting many points.
Matrix4 Transform::worldToLocalMatrix() const { return glm::inverse(localToWorldMatrix()); }

Vector3 Transform::position() const { return Vector3(localToWorldMatrix()[3]); }

void Transform::setPosition(const Vector3& position) {
  if (!Finite(position)) {
    Log::Warning("A position that is not a number was ignored", this);
    return;
  }
  // Under an unrotated parent at (10, 0, 0) with scale 2, world (14, 0, 0) is stored as (2, 0, 0).
  m_LocalPosition = m_Parent ? Vector3(m_Parent->worldToLocalMatrix() * Vector4(position, 1)) : position;
  MarkDirty();
}

// Multiplies rotations up the chain instead of taking them from the matrix, so scale cannot
// distort the result. It leaves the dirty flag alone, and the pose source may therefore be asked
// again on the next read.
Quaternion Transform::rotation() const {
  PoseBeforeRead();
  return m_Parent ? m_Parent->rotation() * m_LocalRotation : m_LocalRotation;
}

void Transform::setRotation(const Quaternion& rotation) {
  if (!Finite(rotation)) return;
  const Quaternion normalized = glm::normalize(rotation);
  m_LocalRotation = m_Parent ? glm::inverse(m_Parent->rotation()) * normalized : normalized;
  MarkDirty();
}

Vector3 Transform::eulerAngles() const { return QuaternionToEuler(rotation()); }
void Transform::setEulerAngles(const Vector3& degrees) { setRotation(EulerToQuaternion(degrees)); }
Vector3 Transform::localEulerAngles() const { return QuaternionToEuler(localRotation()); }
void Transform::setLocalEulerAngles(const Vector3& degrees) { setLocalRotation(EulerToQuaternion(degrees)); }

// Multiplies axis by axis and ignores rotations in between, so under a turned parent with unequal
// scales the result is only an approximation.
Vector3 Transform::lossyScale() const {
  PoseBeforeRead();
  return m_Parent ? m_Parent->lossyScale() * m_LocalScale : m_LocalScale;
}

void Transform::SetPositionAndRotation(const Vector3& position, const Quaternion& rotation) {
  if (!Finite(position) || !Finite(rotation)) {
    setPosition(position);  // each refuses what is not a number, as it alone would
    setRotation(rotation);
    return;
  }
  const Vector3 localPosition =
      m_Parent ? Vector3(m_Parent->worldToLocalMatrix() * Vector4(position, 1)) : position;
  const Quaternion normalized = glm::normalize(rotation);
  const Quaternion localRotation = m_Parent ? glm::inverse(m_Parent->rotation()) * normalized : normalized;
  // Followers (constraints, bodies) set their pose every step: a pose that stays marks nothing, and one
  // that changes marks the tree below once.
  if (localPosition == m_LocalPosition && localRotation == m_LocalRotation) return;
  m_LocalPosition = localPosition;
  m_LocalRotation = localRotation;
  MarkDirty();
}

void Transform::setLocalPosition(const Vector3& position) {
  if (!Finite(position)) return;
  m_LocalPosition = position;
  MarkDirty();
}

void Transform::setLocalRotation(const Quaternion& rotation) {
  if (!Finite(rotation)) return;
  m_LocalRotation = glm::normalize(rotation);
  MarkDirty();
}

void Transform::setLocalScale(const Vector3& scale) {
  if (!Finite(scale)) return;
  m_LocalScale = scale;
  MarkDirty();
}

void Transform::SetLocalPose(const Vector3& position, const Quaternion& rotation, const Vector3& scale) {
  bool changed = false;
  if (Finite(position) && position != m_LocalPosition) {
    m_LocalPosition = position;
    changed = true;
  }
  if (Finite(rotation)) {
    const Quaternion normalized = glm::normalize(rotation);
    // The stored rotation is normalized, so the new one has to be normalized before comparing, or
    // an unchanged pose could count as a change.
    if (normalized != m_LocalRotation) {
      m_LocalRotation = normalized;
      changed = true;
    }
  }
  if (Finite(scale) && scale != m_LocalScale) {
    m_LocalScale = scale;
    changed = true;
  }
  if (changed) MarkDirty();
}

Vector3 Transform::forward() const { return rotation() * Vector3(0, 0, 1); }
Vector3 Transform::right() const { return rotation() * Vector3(1, 0, 0); }
Vector3 Transform::up() const { return rotation() * Vector3(0, 1, 0); }
// A zero direction yields no rotation from LookRotation, so it resets the world rotation instead
// of keeping the current one.
void Transform::setForward(const Vector3& direction) { setRotation(LookRotation(direction)); }

Vector3 Transform::TransformPoint(const Vector3& point) const {
  return Vector3(localToWorldMatrix() * Vector4(point, 1));
}
Vector3 Transform::InverseTransformPoint(const Vector3& point) const {
  return Vector3(worldToLocalMatrix() * Vector4(point, 1));
}
// Uses the rotation alone, so the length stays the same whatever the scale; TransformPoint applies
// scale and position too.
Vector3 Transform::TransformDirection(const Vector3& direction) const { return rotation() * direction; }
Vector3 Transform::InverseTransformDirection(const Vector3& direction) const {
  return glm::inverse(rotation()) * direction;
}

void Transform::Translate(const Vector3& translation, bool inWorldSpace) {
  setPosition(position() + (inWorldSpace ? translation : TransformDirection(translation)));
}

void Transform::Rotate(const Vector3& eulerDegrees, bool inWorldSpace) {
  const Quaternion delta = EulerToQuaternion(eulerDegrees);
  if (inWorldSpace) {
    // A factor on the left turns about the world axes, one on the right about the transform's own
    // axes.
    setRotation(delta * rotation());
  } else {
    setLocalRotation(m_LocalRotation * delta);
  }
}

// Only unlinks. It neither marks the tree dirty nor lists the object among the scene's roots, so a
// caller that keeps the transform has to do both, as SetParent does.
void Transform::DetachFromParent() {
  if (m_Parent) {
    std::erase(m_Parent->m_Children, this);
    m_Parent = nullptr;
    StructureChanged();
  }
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  if (parent == m_Parent) return;
  // A loop in the parent links would keep the walks up and down the tree from ending.
  if (parent && (parent == this || parent->IsChildOf(*this))) {
    Log::Error("A transform cannot become a child of itself or of its own descendant", this);
    return;
  }
  SceneObject& object = sceneObject();
  // The active state and the world pose depend on the old parent, so they are taken before the
  // links change.
  const bool wasActive = object.activeInHierarchy();
  const Vector3 worldPosition = position();
  const Quaternion worldRotation = rotation();
  const Vector3 worldScale = lossyScale();
  if (m_Parent) {
    DetachFromParent();
  } else if (object.m_Scene) {
    std::erase(object.m_Scene->m_Roots, &object);
  }
  m_Parent = parent;
  StructureChanged();
  if (parent) {
    parent->m_Children.push_back(this);
    if (parent->sceneObject().scene() != object.scene()) object.MoveToScene(parent->sceneObject().scene());
  } else if (object.m_Scene) {
    object.m_Scene->m_Roots.push_back(&object);
  }
  if (worldPositionStays) {
    const Vector3 parentScale = parent ? parent->lossyScale() : Vector3(1);
    // The lower bound avoids dividing by zero, and the sign is put back afterwards: world scale 4
    // under parent scale -2 gives 4 / 2 * -1 = -2. A parent scale of 0 gives 0.
    m_LocalScale = worldScale / glm::max(glm::abs(parentScale), Vector3(1e-6f)) * glm::sign(parentScale);
    m_LocalRotation = parent ? glm::inverse(parent->rotation()) * worldRotation : worldRotation;
    m_LocalPosition =
        parent ? Vector3(parent->worldToLocalMatrix() * Vector4(worldPosition, 1)) : worldPosition;
  }
  MarkDirty();
  object.RefreshActiveInHierarchy();
  object.UpdateActivation(wasActive);
}

Transform& Transform::root() {
  Transform* at = this;
  while (at->m_Parent) at = at->m_Parent;
  return *at;
}

Transform& Transform::GetChild(size_t index) const {
  if (index >= m_Children.size()) throw std::out_of_range("child index out of range");
  return *m_Children[index];
}

void Transform::SetSiblingIndex(size_t index) {
  if (!m_Parent) return;
  auto& siblings = m_Parent->m_Children;
  std::erase(siblings, this);
  // The index counts the list without this transform: moving A to 1 in A, B, C gives B, A, C.
  // Larger values are cut to the end, which SetAsLastSibling uses by passing the full count.
  siblings.insert(siblings.begin() + std::ptrdiff_t(std::min(index, siblings.size())), this);
  MarkDirty();
}

void Transform::SetAsLastSibling() {
  if (m_Parent) SetSiblingIndex(m_Parent->m_Children.size());
}

Transform* Transform::Find(std::string_view path) const {
  const size_t slash = path.find('/');
  const std::string_view first = path.substr(0, slash);
  for (Transform* child : m_Children) {
    if (child->IsDestroying() || child->sceneObject().name() != first) continue;
    if (slash == std::string_view::npos) return child;
    // Siblings may share a name. For "Arm/Hand", an Arm without a Hand does not end the search;
    // the next Arm is tried.
    if (Transform* found = child->Find(path.substr(slash + 1))) return found;
  }
  return nullptr;
}

// Looks at any depth and counts a transform as a child of itself.
bool Transform::IsChildOf(const Transform& ancestor) const {
  for (const Transform* at = this; at; at = at->m_Parent) {
    if (at == &ancestor) return true;
  }
  return false;
}

}  // namespace engine
