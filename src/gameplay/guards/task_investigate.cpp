/*
 * Steers the guard to the last known position and tells the tree by its result how that went.
 * Failure means there is no position or the guard has arrived, Success that it holds, Running that
 * it is under way. A guard that holds leaves its marker as it was. A static helper, apart from
 * this flow, picks random points on the mesh.
 */
#include "gameplay/guards/task_investigate.h"

#include <cmath>

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/navigation/nav_mesh.h"
#include "gameplay/characters/character_movement_controller.h"
#include "gameplay/guards/guard_blackboard.h"
#include "gameplay/guards/npc_character_controller.h"

using DesignPatterns::BehaviorTree::NodeState;

TaskInvestigate::TaskInvestigate(NPCCharacterController& controller) : m_Controller(&controller) {}

NodeState TaskInvestigate::Evaluate() {
  NPCCharacterController& controller = *m_Controller;
  const std::optional<engine::Vector3> lastKnown =
      GuardBlackboard::Position(FindSharedData(GuardBlackboard::k_LastKnownPosition));
  if (!lastKnown) {
    controller.ShowHUDMarker(false, MarkerType::Investigate);
    return NodeState::Failure;
  }
  m_Destination = *lastKnown;
  const engine::Vector3 own = controller.transform().position();
  const float d = glm::length(m_Destination - own);
  // Kept on purpose: a guard far away, or with the position off the mesh, holds and takes no part.
  if (d >= k_GiveUpDistance || !controller.IsReachableDestination(m_Destination)) return NodeState::Success;
  // At 10 m the guard walks; at 9.9 m it runs and turns, by 7.2 degrees in a step of 0.02 s.
  if (d >= k_WalkDistance) {
    controller.SetNavMeshDestination(m_Destination, NPCMovementType::Walk);
  } else {
    if (::CharacterMovementController* mover = controller.CharacterMovementController())
      mover->SetRotationGradually(engine::LookRotation(m_Destination - own),
                                  k_TurnSpeed * engine::Time::fixedDeltaTime());
    controller.SetNavMeshDestination(m_Destination, NPCMovementType::Run);
  }
  controller.ShowHUDMarker(true, MarkerType::Investigate);
  // The length of the path counts: with a radius of 8, a spot 5 m off through a wall but 12 m by
  // path is not reached yet.
  if (controller.IsReachedDestination(m_Destination, controller.DetectRadius())) {
    controller.ResetMovement();
    return NodeState::Failure;  // the search takes over in the same step
  }
  return NodeState::Running;
}

bool TaskInvestigate::NavMeshRandomPoint(engine::Vector3 center, float range, engine::Vector3& result) {
  for (int i = 0; i < k_RandomPointTries; ++i) {
    // A point inside the unit ball by rejection, scaled to the range.
    engine::Vector3 offset;
    // The corner (1, 1, 1) has a squared length of 3 and is drawn again.
    do {
      offset = {engine::Random::Range(-1.0f, 1.0f), engine::Random::Range(-1.0f, 1.0f),
                engine::Random::Range(-1.0f, 1.0f)};
    } while (glm::dot(offset, offset) > 1);
    engine::NavMeshHit hit;
    if (engine::NavMesh::SamplePosition(center + offset * range, hit, k_RandomPointSnap)) {
      result = hit.position;
      return true;
    }
  }
  // Zero can also be a real point, so callers must go by the returned flag.
  result = engine::Vector3(0);
  return false;
}
