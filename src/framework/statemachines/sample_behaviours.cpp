/*
 * Turns the current state's per-frame update into a move vector for the character controller and a
 * blend value for the animator. Idle sends zero; Patrol and Chasing choose a goal and let Steer
 * work out the direction, on or off the navigation mesh. Each update ends in Move, so the blend
 * value is the length of the vector the controller gets.
 */
#include "framework/statemachines/sample_behaviours.h"

#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/core/archive.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/physics/collider.h"
#include "framework/paths/poly_path.h"
#include "framework/physics/contact_relays.h"
#include "framework/physics/force_based_character_controller.h"

namespace TarnwickGames::StateMachineBehaviour {
namespace {

using engine::Vector3;

constexpr float kMinDirection = 1e-5f;  // metres: closer than this there is no direction to go

/// The move towards `goal` at `speed`: along a path on the mesh while the agent is on it (nothing when
/// no path of two corners or more is found), straight at the goal while it is off.
Vector3 Steer(engine::NavMeshAgent* agent, engine::NavMeshPath& path, const Vector3& position,
              const Vector3& goal, float speed) {
  Vector3 steer = goal;
  if (agent && agent->isOnNavMesh()) {
    // The agent only plans here, while the character controller moves the body, so it is brought
    // to the character's position before the path is computed.
    agent->Warp(position);
    if (!agent->CalculatePath(goal, path) || path.corners().size() < 2) return Vector3(0);
    // Corner 0 is where the path starts, at the character itself; corner 1 is the first point to
    // head for.
    steer = path.corners()[1];
  }
  const Vector3 d = steer - position;
  const float length = glm::length(d);
  // The result has length speed however far the goal is: an offset of (3, 0, 4) at speed 0.2 has
  // length 5 and gives (0.12, 0, 0.16). The threshold also prevents a division by zero.
  return length > kMinDirection ? d / length * speed : Vector3(0);
}

void Move(const engine::Ref<ForceBasedCharacterController>& controller,
          const engine::Ref<engine::Animator>& animator, const std::string& blendKey, const Vector3& move) {
  controller->SetMoveDirection(move);
  if (animator) animator->SetFloat(blendKey, glm::length(move));
}

}  // namespace

// --- Idle ---

void Idle::Serialize(engine::Archive& archive) {
  archive.Field("characterController", characterController);
  archive.Field("animator", animator);
  archive.Field("MovingBlendKey", MovingBlendKey);
}

void Idle::UpdateBehaviour() { Move(characterController, animator, MovingBlendKey, Vector3(0)); }

// --- Patrol ---

void Patrol::Serialize(engine::Archive& archive) {
  archive.Field("patrolRoute", patrolRoute);
  archive.Field("reachCheckPointThreshold", reachCheckPointThreshold);
  archive.Field("navMeshAgent", navMeshAgent);
  archive.Field("characterController", characterController);
  archive.Field("animator", animator);
  archive.Field("MovingBlendKey", MovingBlendKey);
  archive.Field("PatrolSpeed", PatrolSpeed);
}

void Patrol::OnCreate() {
  // Starting with its own position as target makes the first update count as arrived, unless the
  // object has since moved beyond the threshold, and so pick a real route point.
  TargetPosition = transform().position();
  navMeshPath = {};
}

int Patrol::ClosestPointIndex(const std::vector<Vector3>& points) const {
  const Vector3 position = transform().position();
  int closest = -1;
  float best = 0;
  for (size_t i = 0; i < points.size(); ++i) {
    const float distance = glm::distance(points[i], position);
    if (closest < 0 || distance < best) {
      closest = int(i);
      best = distance;
    }
  }
  return closest;
}

void Patrol::UpdateTargetPoint() {
  const Vector3 position = transform().position();
  // Judged against the old target, so the flag stays true for the update that picks the next one.
  m_ReachTarget = glm::distance(position, TargetPosition) <= reachCheckPointThreshold;
  if (!m_ReachTarget) return;
  const std::vector<Vector3> points = patrolRoute->GetWorldPosition();
  const int closest = ClosestPointIndex(points);
  if (closest < 0) return;
  // From the nearest point on round the route to the first one out of reach; the nearest again when
  // every point is within reach.
  const size_t count = points.size();
  Vector3 candidate = points[size_t(closest)];
  // Wraps round the end of the route: with four points and the nearest at index 3, it tries 0, 1,
  // 2 and finally 3 again. The bound on i ends the search when all are within reach.
  for (size_t i = 1; i <= count && glm::distance(candidate, position) <= reachCheckPointThreshold; ++i)
    candidate = points[(size_t(closest) + i) % count];
  TargetPosition = candidate;
}

void Patrol::UpdateBehaviour() {
  UpdateTargetPoint();
  const Vector3 move =
      Steer(navMeshAgent.get(), navMeshPath, transform().position(), TargetPosition, PatrolSpeed);
  Move(characterController, animator, MovingBlendKey, move);
}

// --- Chasing ---

void Chasing::Serialize(engine::Archive& archive) {
  archive.Field("visionTrigger", visionTrigger);
  archive.Field("enemyTag", enemyTag);
  archive.Field("navMeshAgent", navMeshAgent);
  archive.Field("characterController", characterController);
  archive.Field("animator", animator);
  archive.Field("MovingBlendKey", MovingBlendKey);
  archive.Field("ChasingSpeed", ChasingSpeed);
}

void Chasing::OnBehaviourEnable() {
  // Cleared first, so that a fresh entry with no match does not go on chasing the earlier target.
  m_Target.reset();
  for (const engine::Ref<engine::Collider>& seen : visionTrigger->GetEnteredObjects()) {
    if (seen && seen->sceneObject().CompareTag(enemyTag)) {
      m_Target = &seen->transform();
      return;
    }
  }
}

void Chasing::UpdateBehaviour() {
  // Without a target the zero move is still sent, which replaces the last direction and brings the
  // blend value to 0.
  Vector3 move(0);
  if (engine::Transform* chased = m_Target.get())
    move = Steer(navMeshAgent.get(), navMeshPath, transform().position(), chased->position(), ChasingSpeed);
  Move(characterController, animator, MovingBlendKey, move);
}

}  // namespace TarnwickGames::StateMachineBehaviour
