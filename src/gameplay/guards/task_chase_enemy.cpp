/*
 * Turns the detected position from the shared data into one step of movement. The position is
 * followed with some slack, and the straight distance to it then decides: close in, pause while
 * turning toward it, or run. That the pause is over is noted twice, in the task and as a flag on
 * the alert selector; the arrival check at the end clears both.
 */
#include "gameplay/guards/task_chase_enemy.h"

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "gameplay/characters/character_movement_controller.h"
#include "gameplay/characters/extension_methods.h"
#include "gameplay/guards/guard_blackboard.h"
#include "gameplay/guards/npc_character_controller.h"

using DesignPatterns::BehaviorTree::NodeState;

TaskaskChaseEnemy::TaskaskChaseEnemy(NPCCharacterController& controller) : m_Controller(&controller) {}

void TaskaskChaseEnemy::SetAlertSurprised(bool surprised) {
  // The alert selector is the parent of this task's sequence.
  if (Parent && Parent->Parent) Parent->Parent->SetLocalData(GuardBlackboard::k_Surprised, surprised);
}

// The pause length is drawn anew here, so the next far sighting gets its own wait.
void TaskaskChaseEnemy::Reset() {
  m_Surprised = false;
  m_SurprisedDuration = engine::Random::Range(k_MinSurprise, k_MaxSurprise);
  m_SurprisedTimeCounter = 0;
}

NodeState TaskaskChaseEnemy::Running() {
  m_State = NodeState::Running;
  return m_State;
}

NodeState TaskaskChaseEnemy::Evaluate() {
  NPCCharacterController& controller = *m_Controller;
  const std::optional<engine::Vector3> detected =
      GuardBlackboard::Position(FindSharedData(GuardBlackboard::k_DetectedPosition));
  if (!detected) {
    SetAlertSurprised(false);
    Reset();
    return Running();
  }
  const engine::Vector3 dp = *detected;
  const engine::Vector3 own = controller.transform().position();
  if (glm::length(dp - own) > k_HoldDistance) return Running();
  // Small shifts are ignored: a position 0.6 m from the stored one leaves it in place, one 1.2 m
  // away replaces it.
  if (glm::length(dp - m_LastKnownPosition) > k_FollowDistance) m_LastKnownPosition = dp;
  const float d = glm::length(m_LastKnownPosition - own);

  if (d < controller.DetectRadius()) {
    if (d <= k_CloseDistance) {
      SetAlertSurprised(false);
      controller.SetNavMeshDestination(m_LastKnownPosition, NPCMovementType::Run);
    }
  } else if (m_Surprised) {
    controller.SetNavMeshDestination(m_LastKnownPosition, NPCMovementType::Run);
  } else if (m_SurprisedTimeCounter < m_SurprisedDuration) {
    m_SurprisedTimeCounter += engine::Time::fixedDeltaTime();
    controller.ResetMovement();
    if (::CharacterMovementController* mover = controller.CharacterMovementController())
      mover->SetRotation(engine::LookRotation(Duskvane::ExtensionMethods::SafeNormalize(dp - own)));
    // Leaving here skips the arrival check, which for an unreachable point would zero the counter
    // in each step, so that the pause would never end.
    return Running();
  } else {
    SetAlertSurprised(true);
    m_Surprised = true;
    controller.SetNavMeshDestination(m_LastKnownPosition, NPCMovementType::Run);
  }

  if (controller.IsReachedDestination(m_LastKnownPosition) ||
      !controller.IsReachableDestination(m_LastKnownPosition)) {
    SetAlertSurprised(false);
    controller.ResetMovement();
    Reset();
  }
  return Running();
}
