/*
 * Carries a body's settings, velocities, poses and forces between game code and Bullet. Setters
 * keep the value in the component and, while the physics world holds a record of the body, have
 * the world read it again. Whatever touches Bullet's body goes through Live, which answers null
 * while the body is outside the world; velocities then fall back to members, poses to the
 * transform, and forces are dropped. Numbers that are not finite are turned away here, before they
 * can spread through the simulation.
 */
#include "engine/physics/rigidbody.h"

#include <cmath>

#include "engine/core/archive.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics/physics.h"
#include "engine/physics/physics_world_private.h"

namespace engine {
namespace {

bool Finite(const Vector3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
// The squared length must exceed 1e-12, a length of about 1e-6: callers normalise the rotation
// next, and one near zero has no usable direction.
bool Finite(const Quaternion& q) {
  return std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z) && std::isfinite(q.w) &&
         glm::dot(q, q) > 1e-12f;
}

// Answers true when the caller must return without changing anything. Infinities are refused as
// well as NaN.
bool Refused(const Vector3& v, const Object* context, const char* what) {
  if (Finite(v)) return false;
  Log::Warning(fmt::format("A {} that is not a number was refused", what), context);
  return true;
}

}  // namespace

void Rigidbody::Serialize(Archive& archive) {
  archive.Field("m_Mass", m_Mass);
  archive.Field("m_Drag", m_Drag);
  archive.Field("m_AngularDrag", m_AngularDrag);
  archive.Field("m_UseGravity", m_UseGravity);
  archive.Field("m_IsKinematic", m_IsKinematic);
  archive.Field("m_Interpolate", m_Interpolate);
  archive.Field("m_CollisionDetection", m_CollisionDetection);
  archive.Field("m_Constraints", m_Constraints);
  archive.Field("m_DetectCollisions", m_DetectCollisions);
  // Written as a negation so that NaN, zero, negative and infinite masses from a file all become
  // 1.
  if (archive.IsReading() && !(std::isfinite(m_Mass) && m_Mass > 0)) m_Mass = 1;
  // Settings read into a body in the world take effect as a setter's would.
  if (archive.IsReading() && m_Record) PhysicsWorld::Get().RefreshBody(*m_Record);
}

void Rigidbody::OnEnable() { PhysicsWorld::Get().AddBody(*this); }

void Rigidbody::OnDisable() {
  // The world may be gone before its components are, and then there is nothing to remove the body
  // from. The pointer is cleared either way, so that later calls take the paths for a body outside
  // the world.
  if (m_Record && PhysicsWorld::Exists()) PhysicsWorld::Get().RemoveBody(*this);
  m_Record = nullptr;
}

// Without a record the new value just waits in its member. The macro ends in an open `if`, so use
// it as a statement of its own, never before an `else`.
#define ENGINE_REFRESH_BODY() \
  if (m_Record) PhysicsWorld::Get().RefreshBody(*m_Record)

void Rigidbody::setMass(float mass) {
  if (!(std::isfinite(mass) && mass > 0)) {
    Log::Warning("A body's mass must be a number above 0; it was refused", this);
    return;
  }
  m_Mass = mass;
  ENGINE_REFRESH_BODY();
}

void Rigidbody::setDrag(float drag) {
  // Zero is allowed and means no damping; anything refused leaves the old value, without a
  // warning.
  if (!(std::isfinite(drag) && drag >= 0)) return;
  m_Drag = drag;
  ENGINE_REFRESH_BODY();
}

void Rigidbody::setAngularDrag(float drag) {
  if (!(std::isfinite(drag) && drag >= 0)) return;
  m_AngularDrag = drag;
  ENGINE_REFRESH_BODY();
}

void Rigidbody::setUseGravity(bool use) {
  if (m_UseGravity == use) return;
  m_UseGravity = use;
  ENGINE_REFRESH_BODY();
  // A sleeping body is not simulated, so without this one at rest would hang in place after
  // gravity is switched on.
  WakeUp();
}

void Rigidbody::setIsKinematic(bool kinematic) {
  if (m_IsKinematic == kinematic) return;
  m_IsKinematic = kinematic;
  ENGINE_REFRESH_BODY();
}

void Rigidbody::setCollisionDetectionMode(CollisionDetectionMode mode) {
  m_CollisionDetection = mode;
  ENGINE_REFRESH_BODY();
}

void Rigidbody::setConstraints(int constraints) {
  m_Constraints = constraints;
  ENGINE_REFRESH_BODY();
}

void Rigidbody::setDetectCollisions(bool detect) {
  if (m_DetectCollisions == detect) return;
  m_DetectCollisions = detect;
  if (m_Record) m_Record->detects = detect;
  if (m_Record && m_Record->inWorld) {
    // The filter decides when pairs are found: let it look again.
    btDiscreteDynamicsWorld& world = PhysicsWorld::Get().dynamics();
    world.getBroadphase()->getOverlappingPairCache()->cleanProxyFromPairs(
        m_Record->body->getBroadphaseHandle(), world.getDispatcher());
    m_Record->body->activate(true);
  }
}

#undef ENGINE_REFRESH_BODY

// The one test for whether Bullet's body may be used: a record can exist while its body is out of
// the world.
static btRigidBody* Live(BodyRecord* record) {
  return record && record->inWorld ? record->body.get() : nullptr;
}

Vector3 Rigidbody::velocity() const {
  if (btRigidBody* body = Live(m_Record)) return FromBullet(body->getLinearVelocity());
  return m_Velocity;
}

void Rigidbody::setVelocity(const Vector3& velocity) {
  if (Refused(velocity, this, "velocity")) return;
  if (btRigidBody* body = Live(m_Record)) {
    // A kinematic body is moved by its owner, so a velocity given to it is ignored.
    if (body->isKinematicObject()) return;
    // The factor is multiplied in axis by axis, so an axis with factor 0 gets no velocity.
    body->setLinearVelocity(ToBullet(velocity) * body->getLinearFactor());
    // Setting zero does not wake a sleeping body, so stopping one that already rests costs
    // nothing.
    if (glm::dot(velocity, velocity) > 0) body->activate(true);
    return;
  }
  m_Velocity = velocity;
}

Vector3 Rigidbody::angularVelocity() const {
  if (btRigidBody* body = Live(m_Record)) return FromBullet(body->getAngularVelocity());
  return m_AngularVelocity;
}

void Rigidbody::setAngularVelocity(const Vector3& velocity) {
  if (Refused(velocity, this, "angular velocity")) return;
  if (btRigidBody* body = Live(m_Record)) {
    if (body->isKinematicObject()) return;
    body->setAngularVelocity(ToBullet(velocity) * body->getAngularFactor());
    if (glm::dot(velocity, velocity) > 0) body->activate(true);
    return;
  }
  m_AngularVelocity = velocity;
}

Vector3 Rigidbody::position() const {
  // A target waiting for the next step is answered first, so code that adds to position() several
  // times between steps builds on its own last target.
  if (m_Record && m_Record->movePosition) return *m_Record->movePosition;
  if (Live(m_Record)) return FromBullet(m_Record->ObjectPose().getOrigin());
  return transform().position();
}

Quaternion Rigidbody::rotation() const {
  if (m_Record && m_Record->moveRotation) return *m_Record->moveRotation;
  // Bullet keeps the rotation as a matrix; normalising removes the rounding error that comes with
  // converting it back.
  if (Live(m_Record)) return glm::normalize(FromBullet(m_Record->ObjectPose().getRotation()));
  return transform().rotation();
}

/// Places a body in the world and its transform at once, so that both answer the new pose at once.
static void Teleport(BodyRecord* record, Transform& transform, const Vector3& position,
                     const Quaternion& rotation) {
  // The transform is written first and read back below, so that Bullet gets the pose the transform
  // really holds.
  transform.SetPositionAndRotation(position, rotation);
  btRigidBody* body = Live(record);
  if (!body) return;
  const btTransform pose =
      record->BodyPose(btTransform(ToBullet(transform.rotation()), ToBullet(transform.position())));
  body->setWorldTransform(pose);
  body->setInterpolationWorldTransform(pose);
  // Taken after the write, so that the record matches the transform as it now stands.
  record->version = transform.version();
  // Both ends of the interpolation get the new pose; otherwise the body would be drawn gliding
  // across from its old place.
  record->previousPosition = record->currentPosition = transform.position();
  record->previousRotation = record->currentRotation = transform.rotation();
  record->moved = true;  // its colliders follow at the end of the next step
}

void Rigidbody::setPosition(const Vector3& position) {
  if (Refused(position, this, "position")) return;
  // Teleport needs a whole pose, so the half that is not being set comes from the matching getter.
  Teleport(m_Record, transform(), position, rotation());
}

void Rigidbody::setRotation(const Quaternion& rotation) {
  if (!Finite(rotation)) {
    Log::Warning("A rotation that is not a number was refused", this);
    return;
  }
  Teleport(m_Record, transform(), position(), glm::normalize(rotation));
}

void Rigidbody::MovePosition(const Vector3& position) {
  if (Refused(position, this, "position")) return;
  if (!Live(m_Record)) {
    transform().setPosition(position);
    return;
  }
  // Only the target is kept here; a later call before the step replaces it. Outside the world no
  // step would pick it up, hence the direct write above.
  m_Record->movePosition = position;
}

void Rigidbody::MoveRotation(const Quaternion& rotation) {
  if (!Finite(rotation)) {
    Log::Warning("A rotation that is not a number was refused", this);
    return;
  }
  if (!Live(m_Record)) {
    transform().setRotation(rotation);
    return;
  }
  m_Record->moveRotation = glm::normalize(rotation);
}

void Rigidbody::AddForce(const Vector3& force, ForceMode mode) {
  if (Refused(force, this, "force")) return;
  btRigidBody* body = Live(m_Record);
  if (!body || body->isKinematicObject()) return;
  const btVector3 f = ToBullet(force);
  // Forces gather in Bullet until the step applies them, while impulses change the velocity at
  // once. Bullet divides both by the mass, so the two modes meant to ignore it multiply by it
  // first: a VelocityChange of 3 on a body of 2 kg is an impulse of 6, and 6 / 2 gives 3 m/s
  // again.
  switch (mode) {
    case ForceMode::Force:
      body->applyCentralForce(f);
      break;
    case ForceMode::Acceleration:
      body->applyCentralForce(f * m_Mass);
      break;
    case ForceMode::Impulse:
      body->applyCentralImpulse(f);
      break;
    case ForceMode::VelocityChange:
      body->applyCentralImpulse(f * m_Mass);
      break;
  }
  body->activate(true);
}

// Turns the force from the body's axes into world axes, which AddForce expects.
void Rigidbody::AddRelativeForce(const Vector3& force, ForceMode mode) { AddForce(rotation() * force, mode); }

void Rigidbody::AddForceAtPosition(const Vector3& force, const Vector3& position, ForceMode mode) {
  if (Refused(force, this, "force") || Refused(position, this, "position")) return;
  btRigidBody* body = Live(m_Record);
  if (!body || body->isKinematicObject()) return;
  const btVector3 f = ToBullet(force);
  // Bullet wants the point relative to the centre of mass, in world axes. With the centre at (2,
  // 0, 0), a force of (0, 10, 0) at (3, 0, 0) has the arm (1, 0, 0) and adds a torque of (0, 0,
  // 10).
  const btVector3 arm = ToBullet(position) - body->getCenterOfMassPosition();
  switch (mode) {
    case ForceMode::Force:
      body->applyForce(f, arm);
      break;
    case ForceMode::Acceleration:
      body->applyForce(f * m_Mass, arm);
      break;
    case ForceMode::Impulse:
      body->applyImpulse(f, arm);
      break;
    case ForceMode::VelocityChange:
      body->applyImpulse(f * m_Mass, arm);
      break;
  }
  body->activate(true);
}

void Rigidbody::AddTorque(const Vector3& torque, ForceMode mode) {
  if (Refused(torque, this, "torque")) return;
  btRigidBody* body = Live(m_Record);
  if (!body || body->isKinematicObject()) return;
  const btVector3 t = ToBullet(torque);
  switch (mode) {
    case ForceMode::Force:
      body->applyTorque(t);
      break;
    case ForceMode::Impulse:
      body->applyTorqueImpulse(t);
      break;
    case ForceMode::Acceleration:
    case ForceMode::VelocityChange: {
      // Independent of the body's inertia: a change of angular velocity (per second for acceleration).
      const float scale = mode == ForceMode::Acceleration ? Time::kPhysicsStep : 1.0f;
      // Acceleration is applied at once as one step's share: 10 rad/s² with a step of 0.02 s adds
      // 0.2 rad/s.
      body->setAngularVelocity(body->getAngularVelocity() + t * body->getAngularFactor() * scale);
      break;
    }
  }
  body->activate(true);
}

void Rigidbody::Sleep() {
  if (btRigidBody* body = Live(m_Record)) {
    if (body->isKinematicObject()) return;
    // Cleared first, so that the body does not resume its old motion when it wakes.
    body->setLinearVelocity(btVector3(0, 0, 0));
    body->setAngularVelocity(btVector3(0, 0, 0));
    body->setActivationState(ISLAND_SLEEPING);
  }
}

void Rigidbody::WakeUp() {
  if (btRigidBody* body = Live(m_Record)) body->activate(true);
}

bool Rigidbody::IsSleeping() const {
  btRigidBody* body = Live(m_Record);
  // A body outside the world does not move, so it counts as asleep.
  return !body || body->getActivationState() == ISLAND_SLEEPING;
}

Vector3 Rigidbody::interpolatedPosition() const {
  if (!Live(m_Record) || m_Interpolate == RigidbodyInterpolation::None) return transform().position();
  const float f = Physics::interpolationFactor();
  if (m_Interpolate == RigidbodyInterpolation::Extrapolate) {
    // Runs ahead of the last step instead of lagging behind it: at 5 m/s, halfway through a step
    // of 0.02 s, the body is drawn 0.05 m further on.
    return m_Record->currentPosition + velocity() * (f * Time::kPhysicsStep);
  }
  return glm::mix(m_Record->previousPosition, m_Record->currentPosition, f);
}

Quaternion Rigidbody::interpolatedRotation() const {
  if (!Live(m_Record) || m_Interpolate == RigidbodyInterpolation::None) return transform().rotation();
  // slerp takes the shorter way round, so a change of sign between two quaternions for the same
  // rotation causes no spin.
  return glm::slerp(m_Record->previousRotation, m_Record->currentRotation, Physics::interpolationFactor());
}

}  // namespace engine
