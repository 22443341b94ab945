#include "framework/physics/force_drive.h"

#include <algorithm>
#include <cmath>

#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "engine/physics/constraints.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"

namespace TarnwickGames {
namespace {

const engine::Vector3 kUp(0, 1, 0);
const engine::Vector3 kForward(0, 0, 1);
constexpr float kGroundLift = 0.3f;      // metres above the character's position where the check starts
constexpr float kGroundRadius = 0.2f;    // metres
constexpr float kGroundDistance = 0.2f;  // metres
constexpr float kTurnThreshold = 0.01f;  // a shorter move vector does not turn the body
constexpr float kReached = 1e-10f;       // squared speed difference that counts as the target speed

}  // namespace

engine::Quaternion RotateTowards(const engine::Quaternion& from, const engine::Quaternion& to,
                                 float maxDegrees) {
  const float k = std::min(std::abs(glm::dot(from, to)), 1.0f);
  if (k > 0.999999f) return to;
  const float angle = glm::degrees(2 * std::acos(k));
  if (angle == 0) return to;
  return glm::slerp(from, to, std::min(1.0f, maxDegrees / angle));
}

namespace ForceDrive {

engine::Vector3 Horizontal(const engine::Vector3& v) { return v - kUp * glm::dot(v, kUp); }

engine::Ref<engine::ParentConstraint> Detach(engine::SceneObject& character, engine::Rigidbody& body) {
  body.transform().SetParent(character.transform().parent(), true);
  engine::SceneObject& bodyObject = body.sceneObject();
  bodyObject.setName(character.name() + "_" + bodyObject.name());
  engine::ParentConstraint& follow = character.AddComponent<engine::ParentConstraint>();
  follow.AddSource({engine::Ref<engine::Transform>(body.transform()), 1});
  return engine::Ref<engine::ParentConstraint>(follow);
}

void SetBodyActive(engine::ParentConstraint* follow, engine::Rigidbody* body, bool active) {
  if (!follow) return;
  follow->setConstraintActive(active);
  if (!body) return;
  if (auto* collider = body->GetComponent<engine::Collider>()) collider->setEnabled(active);
  body->setIsKinematic(!active);
}

bool OnGround(const engine::Transform& character) {
  return engine::Physics::SphereCast(character.position() + character.up() * kGroundLift, kGroundRadius,
                                     -character.up(), kGroundDistance,
                                     engine::Physics::kDefaultRaycastLayers);
}

void Face(engine::Rigidbody& body, const engine::Quaternion& rotation) {
  body.setRotation(engine::LookRotation(Horizontal(rotation * kForward), kUp));
}

float Step(engine::Rigidbody& body, const engine::Transform& character,
           const engine::Vector3& targetXZVelocity, const Tuning& tuning, float multiplier, bool turn) {
  const float dt = engine::Time::fixedDeltaTime();
  const engine::Vector3 h = Horizontal(body.velocity());
  const engine::Vector3 target = targetXZVelocity * tuning.speed;
  if (OnGround(character)) body.AddForce((target - h) * multiplier / dt, engine::ForceMode::Force);
  // Computed afresh from the settings each step; it does not grow. Not std::clamp: a maximum below 1
  // must not be undefined behaviour.
  const engine::Vector3 gap = h - target;
  float next = 1;
  if (glm::dot(gap, gap) >= kReached) {
    const float m = dt * tuning.adaptiveForceIncreaseSpeed;
    next = m < 1 ? 1 : std::min(m, tuning.adaptiveForceMultiplierMax);
  }
  if (turn && glm::length(targetXZVelocity) > kTurnThreshold) {
    const engine::Quaternion now = body.rotation();
    const engine::Quaternion facing =
        RotateTowards(now, engine::LookRotation(targetXZVelocity, kUp), tuning.rotationSpeed * dt);
    // A body that already faces its motion is not placed again: placing it costs a move in the world.
    if (facing != now) body.setRotation(facing);
  }
  body.setAngularVelocity(engine::Vector3(0));
  return next;
}

}  // namespace ForceDrive
}  // namespace TarnwickGames
