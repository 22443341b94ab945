/*
 * Connects a character component to the shared force law in ForceDrive, which does the physics.
 * OnCreate detaches the body and keeps the constraint that enabling and disabling then switch; the
 * move vector is stored and read again at each physics step.
 */
#include "framework/physics/force_based_character_controller.h"

#include "engine/core/archive.h"
#include "engine/core/scene_object.h"
#include "framework/physics/force_drive.h"

namespace TarnwickGames {

void ForceBasedCharacterController::Link::Serialize(engine::Archive& archive) {
  archive.Field("Controller", Controller);
}

void ForceBasedCharacterController::Serialize(engine::Archive& archive) {
  archive.Field("rb", rb);
  archive.Field("speed", speed);
  archive.Field("adaptiveForceMultiplierMax", adaptiveForceMultiplierMax);
  archive.Field("adaptiveForceIncreaseSpeed", adaptiveForceIncreaseSpeed);
  archive.Field("rotationSpeed", rotationSpeed);
}

void ForceBasedCharacterController::OnCreate() {
  engine::Rigidbody* body = rb.get();
  if (!body) return;
  // The link goes on before Detach, which expects it to be there already.
  body->sceneObject().AddComponent<Link>().Controller = engine::Ref<ForceBasedCharacterController>(this);
  constraint = ForceDrive::Detach(sceneObject(), *body);
}

void ForceBasedCharacterController::OnEnable() {
  ForceDrive::SetBodyActive(constraint.get(), rb.get(), true);
}
void ForceBasedCharacterController::OnDisable() {
  ForceDrive::SetBodyActive(constraint.get(), rb.get(), false);
}

void ForceBasedCharacterController::OnDestroy() {
  // The body no longer sits below the character after Detach, so its object must be destroyed
  // explicitly or it would stay in the scene.
  if (engine::Rigidbody* body = rb.get()) engine::Destroy(&body->sceneObject());
}

void ForceBasedCharacterController::SetMoveDirection(const engine::Vector3& moveVector) {
  // The vector persists until the next call and is not normalised: (0.6, 5, 0.8) becomes (0.6, 0,
  // 0.8), of length 1, which at speed 10 asks for 10 metres per second.
  targetXZVelocity = ForceDrive::Horizontal(moveVector);
}

void ForceBasedCharacterController::SetRotation(const engine::Quaternion& quaternion) {
  if (engine::Rigidbody* body = rb.get()) ForceDrive::Face(*body, quaternion);
}

bool ForceBasedCharacterController::OnGround() const { return ForceDrive::OnGround(transform()); }

void ForceBasedCharacterController::OnPhysicsStep() {
  engine::Rigidbody* body = rb.get();
  if (!body) return;
  // Filled by position, and all four are floats, so a change of order in Tuning would compile and
  // silently swap settings.
  const ForceDrive::Tuning tuning{speed, adaptiveForceMultiplierMax, adaptiveForceIncreaseSpeed,
                                  rotationSpeed};
  currentAdaptiveForceMultiplier =
      ForceDrive::Step(*body, transform(), targetXZVelocity, tuning, currentAdaptiveForceMultiplier, true);
}

}  // namespace TarnwickGames
