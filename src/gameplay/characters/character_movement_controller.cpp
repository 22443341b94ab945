#include "gameplay/characters/character_movement_controller.h"

#include <algorithm>
#include <cmath>

#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "engine/physics/constraints.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "framework/physics/force_based_character_controller.h"

namespace {

const engine::Vector3 kUp(0, 1, 0);
const engine::Vector3 kForward(0, 0, 1);
constexpr float kGroundLift = 0.3f;      // metres above the character's position where the check starts
constexpr float kGroundRadius = 0.2f;    // metres
constexpr float kGroundDistance = 0.2f;  // metres
constexpr float kTurnThreshold = 0.01f;  // a shorter move direction does not turn the body
constexpr float kReached = 1e-10f;       // squared speed difference that counts as the target speed

engine::Vector3 Horizontal(const engine::Vector3& v) { return v - kUp * glm::dot(v, kUp); }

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
  body->transform().SetParent(transform().parent(), true);
  engine::SceneObject& bodyObject = body->sceneObject();
  bodyObject.AddComponent<Link>().Controller = engine::Ref<CharacterMovementController>(this);
  bodyObject.setName(sceneObject().name() + "_" + bodyObject.name());
  engine::ParentConstraint& follow = sceneObject().AddComponent<engine::ParentConstraint>();
  follow.AddSource({engine::Ref<engine::Transform>(body->transform()), 1});
  constraint = engine::Ref<engine::ParentConstraint>(follow);
}

void CharacterMovementController::SetBodyActive(bool active) {
  engine::ParentConstraint* follow = constraint.get();
  if (!follow) return;
  follow->setConstraintActive(active);
  engine::Rigidbody* body = rb.get();
  if (!body) return;
  if (auto* collider = body->GetComponent<engine::Collider>()) collider->setEnabled(active);
  body->setIsKinematic(!active);
}

void CharacterMovementController::OnEnable() { SetBodyActive(true); }
void CharacterMovementController::OnDisable() { SetBodyActive(false); }

void CharacterMovementController::OnDestroy() {
  if (engine::Rigidbody* body = rb.get()) engine::Destroy(&body->sceneObject());
}

void CharacterMovementController::SetMoveDirection(const engine::Vector3& moveVector) {
  // A direction that is no number would carry the body anywhere: it asks for no motion.
  targetXZVelocity = Finite(moveVector) ? Horizontal(moveVector) : engine::Vector3(0);
}

engine::Vector3 CharacterMovementController::ConvertToMoveDirection(const engine::Vector3& moveVector) const {
  return Horizontal(moveVector);
}

void CharacterMovementController::ResetMovement() {
  if (engine::Rigidbody* body = rb.get()) body->setVelocity(engine::Vector3(0));
  targetXZVelocity = engine::Vector3(0);
}

void CharacterMovementController::SetRotation(const engine::Quaternion& quaternion) {
  engine::Rigidbody* body = rb.get();
  if (!body) return;
  body->setRotation(engine::LookRotation(Horizontal(quaternion * kForward), kUp));
}

void CharacterMovementController::SetRotationGradually(const engine::Quaternion& quaternion, float speed) {
  engine::Rigidbody* body = rb.get();
  if (!body) return;
  const engine::Quaternion target = engine::LookRotation(Horizontal(quaternion * kForward), kUp);
  body->setRotation(TarnwickGames::RotateTowards(body->rotation(), target, speed));
}

bool CharacterMovementController::OnGround() const {
  const engine::Transform& own = transform();
  engine::RaycastHit hit;
  return engine::Physics::SphereCast(own.position() + own.up() * kGroundLift, kGroundRadius, -own.up(), hit,
                                     kGroundDistance, engine::Physics::kDefaultRaycastLayers);
}

void CharacterMovementController::OnPhysicsStep() {
  engine::Rigidbody* body = rb.get();
  if (!body) return;
  const float dt = engine::Time::fixedDeltaTime();
  const engine::Vector3 h = Horizontal(body->velocity());
  const engine::Vector3 target = targetXZVelocity * speed;
  if (OnGround())
    body->AddForce((target - h) * currentAdaptiveForceMultiplier / dt, engine::ForceMode::Force);
  const engine::Vector3 gap = h - target;
  if (glm::dot(gap, gap) < kReached) {
    currentAdaptiveForceMultiplier = 1;
  } else {
    const float m = dt * adaptiveForceIncreaseSpeed;
    currentAdaptiveForceMultiplier = m < 1 ? 1 : std::min(m, adaptiveForceMultiplierMax);
  }
  if (glm::length(targetXZVelocity) > kTurnThreshold && m_LookAtMoveDirection) {
    const engine::Quaternion facing = engine::LookRotation(targetXZVelocity, kUp);
    body->setRotation(TarnwickGames::RotateTowards(body->rotation(), facing, rotationSpeed * dt));
  }
  body->setAngularVelocity(engine::Vector3(0));
}
