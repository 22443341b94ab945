#include "framework/physics/force_based_character_controller.h"

#include <algorithm>
#include <cmath>

#include "engine/core/archive.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"

namespace TarnwickGames {
namespace {

const engine::Vector3 kUp(0, 1, 0);
constexpr float kGroundLift = 0.3f;      // metres above the character's position where the check starts
constexpr float kGroundRadius = 0.2f;    // metres
constexpr float kGroundDistance = 0.2f;  // metres
constexpr float kTurnThreshold = 0.01f;  // a shorter move vector does not turn the body
constexpr float kReached = 1e-10f;       // squared speed difference that counts as the target speed

engine::Vector3 Horizontal(const engine::Vector3& v) { return v - kUp * glm::dot(v, kUp); }

}  // namespace

engine::Quaternion RotateTowards(const engine::Quaternion& from, const engine::Quaternion& to,
                                 float maxDegrees) {
  const float k = std::min(std::abs(glm::dot(from, to)), 1.0f);
  if (k > 0.999999f) return to;
  const float angle = glm::degrees(2 * std::acos(k));
  if (angle == 0) return to;
  return glm::slerp(from, to, std::min(1.0f, maxDegrees / angle));
}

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
  body->transform().SetParent(transform().parent(), true);
  engine::SceneObject& bodyObject = body->sceneObject();
  bodyObject.AddComponent<Link>().Controller = engine::Ref<ForceBasedCharacterController>(this);
  bodyObject.setName(sceneObject().name() + "_" + bodyObject.name());
  engine::ParentConstraint& follow = sceneObject().AddComponent<engine::ParentConstraint>();
  follow.AddSource({engine::Ref<engine::Transform>(body->transform()), 1});
  constraint = engine::Ref<engine::ParentConstraint>(follow);
}

void ForceBasedCharacterController::SetBodyActive(bool active) {
  engine::ParentConstraint* follow = constraint.get();
  if (!follow) return;
  follow->setConstraintActive(active);
  engine::Rigidbody* body = rb.get();
  if (!body) return;
  if (auto* collider = body->GetComponent<engine::Collider>()) collider->setEnabled(active);
  body->setIsKinematic(!active);
}

void ForceBasedCharacterController::OnEnable() { SetBodyActive(true); }
void ForceBasedCharacterController::OnDisable() { SetBodyActive(false); }

void ForceBasedCharacterController::OnDestroy() {
  if (engine::Rigidbody* body = rb.get()) engine::Destroy(&body->sceneObject());
}

void ForceBasedCharacterController::SetMoveDirection(const engine::Vector3& moveVector) {
  targetXZVelocity = Horizontal(moveVector);
}

void ForceBasedCharacterController::SetRotation(const engine::Quaternion& quaternion) {
  engine::Rigidbody* body = rb.get();
  if (!body) return;
  body->setRotation(engine::LookRotation(Horizontal(quaternion * engine::Vector3(0, 0, 1)), kUp));
}

bool ForceBasedCharacterController::OnGround() const {
  const engine::Transform& own = transform();
  engine::RaycastHit hit;
  return engine::Physics::SphereCast(own.position() + own.up() * kGroundLift, kGroundRadius, -own.up(), hit,
                                     kGroundDistance, engine::Physics::kDefaultRaycastLayers);
}

void ForceBasedCharacterController::OnPhysicsStep() {
  engine::Rigidbody* body = rb.get();
  if (!body) return;
  const float dt = engine::Time::fixedDeltaTime();
  const engine::Vector3 h = Horizontal(body->velocity());
  const engine::Vector3 target = targetXZVelocity * speed;
  if (OnGround())
    body->AddForce((target - h) * currentAdaptiveForceMultiplier / dt, engine::ForceMode::Force);
  const engine::Vector3 gap = h - target;
  currentAdaptiveForceMultiplier =
      glm::dot(gap, gap) < kReached
          ? 1
          : std::clamp(dt * adaptiveForceIncreaseSpeed, 1.0f, adaptiveForceMultiplierMax);
  if (glm::length(targetXZVelocity) > kTurnThreshold) {
    const engine::Quaternion facing = engine::LookRotation(targetXZVelocity, kUp);
    body->setRotation(RotateTowards(body->rotation(), facing, rotationSpeed * dt));
  }
  body->setAngularVelocity(engine::Vector3(0));
}

}  // namespace TarnwickGames
