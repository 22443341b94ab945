/*
 * Stores the wanted horizontal motion and passes it with the tuning values to Drive::Step on each
 * physics step. SetMoveDirection applies no force itself; its effect comes with the next step.
 * This component owns the detached body: it switches the body on and off with itself and destroys
 * the body's object at its own end. Without a body the movement calls do nothing to physics.
 */
#include "gameplay/characters/character_movement_controller.h"

#include <cmath>

#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/physics/constraints.h"
#include "engine/physics/rigidbody.h"
#include "framework/physics/force_drive.h"

namespace {

namespace Drive = TarnwickGames::ForceDrive;

// One NaN or infinite component is enough to reject the whole vector.
bool Finite(const engine::Vector3& v) {
  return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

}  // namespace

void CharacterMovementController::Link::Serialize(engine::Archive& archive) {
  archive.Field("Controller", Controller);
}

void CharacterMovementController::Serialize(engine::Archive& archive) {
  archive.Field("rb", rb);
  archive.Field("speed", speed);
  archive.Field("adaptiveForceMultiplierMax", adaptiveForceMultiplierMax);
  archive.Field("adaptiveForceIncreaseSpeed", adaptiveForceIncreaseSpeed);
  archive.Field("rotationSpeed", rotationSpeed);
  archive.Field("m_LookAtMoveDirection", m_LookAtMoveDirection);
}

engine::Rigidbody* CharacterMovementController::RB() const { return rb.get(); }

void CharacterMovementController::OnCreate() {
  engine::Rigidbody* body = rb.get();
  if (!body) return;
  body->sceneObject().AddComponent<Link>().Controller = engine::Ref<CharacterMovementController>(this);
  // The constraint is kept so that OnEnable and OnDisable can switch it together with the body.
  constraint = Drive::Detach(sceneObject(), *body);
}

void CharacterMovementController::OnEnable() { Drive::SetBodyActive(constraint.get(), rb.get(), true); }
void CharacterMovementController::OnDisable() { Drive::SetBodyActive(constraint.get(), rb.get(), false); }

void CharacterMovementController::OnDestroy() {
  // The detached body is no longer part of the character's hierarchy, so it has to be destroyed
  // explicitly.
  if (engine::Rigidbody* body = rb.get()) engine::Destroy(&body->sceneObject());
}

void CharacterMovementController::SetMoveDirection(const engine::Vector3& moveVector) {
  // A direction that is no number would carry the body anywhere: it asks for no motion.
  targetXZVelocity = Finite(moveVector) ? Drive::Horizontal(moveVector) : engine::Vector3(0);
}

engine::Vector3 CharacterMovementController::ConvertToMoveDirection(const engine::Vector3& moveVector) const {
  // Unlike SetMoveDirection, this stores nothing and does not test for finite numbers.
  return Drive::Horizontal(moveVector);
}

void CharacterMovementController::ResetMovement() {
  // Both resets are needed: a kept velocity would let the body slide on, and a kept direction
  // would push it again at the next step.
  if (engine::Rigidbody* body = rb.get()) body->setVelocity(engine::Vector3(0));
  targetXZVelocity = engine::Vector3(0);
}

void CharacterMovementController::SetRotation(const engine::Quaternion& quaternion) {
  if (engine::Rigidbody* body = rb.get()) Drive::Face(*body, quaternion);
}

void CharacterMovementController::SetRotationGradually(const engine::Quaternion& quaternion, float speed) {
  engine::Rigidbody* body = rb.get();
  if (!body) return;
  // Flattening the forward drops pitch and roll, so the body turns by heading and stays upright.
  const engine::Quaternion target = engine::LookRotation(
      Drive::Horizontal(quaternion * engine::Vector3(0, 0, 1)), engine::Vector3(0, 1, 0));
  // The parameter hides the member of the same name and is an angle for this call, not a rate: 90
  // degrees away with a value of 10 takes nine calls.
  body->setRotation(TarnwickGames::RotateTowards(body->rotation(), target, speed));
}

bool CharacterMovementController::OnGround() const { return Drive::OnGround(transform()); }

void CharacterMovementController::OnPhysicsStep() {
  engine::Rigidbody* body = rb.get();
  if (!body) return;
  const Drive::Tuning tuning{speed, adaptiveForceMultiplierMax, adaptiveForceIncreaseSpeed, rotationSpeed};
  // The returned multiplier is fed into the next step, which lets the force build on earlier
  // steps. The tuning is rebuilt each time, so new setter values count from the next step.
  currentAdaptiveForceMultiplier = Drive::Step(*body, transform(), targetXZVelocity, tuning,
                                               currentAdaptiveForceMultiplier, m_LookAtMoveDirection);
}
