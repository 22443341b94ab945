/*
 * Keeps the guard on the spot and turns it to random directions until a randomly drawn time is up.
 * The first step of a search draws its length and first direction; later steps turn, and on nearly
 * facing the direction draw another with a rest before it. When time is up, both shared positions
 * are cleared and the result is Success; a position that vanishes earlier gives Failure and resets
 * the search.
 */
#include "gameplay/guards/task_searching.h"

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "gameplay/characters/character_movement_controller.h"
#include "gameplay/characters/extension_methods.h"
#include "gameplay/guards/guard_blackboard.h"
#include "gameplay/guards/npc_character_controller.h"

using DesignPatterns::BehaviorTree::NodeState;

namespace {

engine::Vector3 Turned(const engine::Vector3& direction, const engine::Vector3& axis, float degrees) {
  return glm::angleAxis(glm::radians(degrees), Duskvane::ExtensionMethods::SafeNormalize(axis)) * direction;
}

}  // namespace

TaskSearching::TaskSearching(NPCCharacterController& controller) : m_Controller(&controller) {}

NodeState TaskSearching::Evaluate() {
  NPCCharacterController& controller = *m_Controller;
  const std::optional<engine::Vector3> lastKnown =
      GuardBlackboard::Position(FindSharedData(GuardBlackboard::k_LastKnownPosition));
  if (!lastKnown) {
    controller.ShowHUDMarker(false, MarkerType::Investigate);
    m_CurrentActionTimeCounter = 0;
    m_RandomizedRotation = false;
    return NodeState::Failure;
  }
  // Tested before a new length is drawn, so it compares against the length of the search now
  // running.
  if (m_CurrentActionTimeCounter >= m_CurrentActionWaitTime) {
    ClearSharedData(GuardBlackboard::k_LastKnownPosition);
    ClearSharedData(GuardBlackboard::k_DetectedPosition);
    controller.ShowHUDMarker(false, MarkerType::Investigate);
    m_RandomizedRotation = false;
    m_CurrentActionTimeCounter = 0;
    return NodeState::Success;
  }
  const float dt = engine::Time::fixedDeltaTime();
  const engine::Transform& own = controller.transform();
  m_LastKnownPosition = *lastKnown;
  const engine::Vector3 u = Duskvane::ExtensionMethods::SafeNormalize(m_LastKnownPosition - own.position());
  if (!m_RandomizedRotation) {
    m_LastPosLookDir = Turned(u, own.up(), engine::Random::Range(k_FirstTurnMin, k_FirstTurnMax));
    m_RandomizedRotation = true;
    m_CurrentActionWaitTime = engine::Random::Range(k_MinWait, k_MaxWait);
  } else if (glm::dot(own.forward(), m_LastPosLookDir) >= k_Facing) {
    // The angle is measured from the direction to the last known position, not from where the
    // guard now looks.
    m_LastPosLookDir = Turned(u, own.up(), engine::Random::Range(k_TurnMin, k_TurnMax));
    // Half of the shortest search is 0.5 s, so the upper bound stays above the lower one of 0.1 s.
    m_RestTime = engine::Random::Range(k_MinRest, m_CurrentActionWaitTime * 0.5f);
    m_RestTimeCounter = 0;
  }
  ::CharacterMovementController* mover = controller.CharacterMovementController();
  if (m_RestTimeCounter < m_RestTime) {
    m_RestTimeCounter += dt;
  } else if (mover) {
    mover->SetRotationGradually(engine::LookRotation(m_LastPosLookDir), k_TurnSpeed * dt);
  }
  if (mover) mover->ResetMovement();
  controller.MoveForwardAnimation(0);
  controller.MoveTurnAnimation(0);
  // Rests count too, so they use up search time.
  m_CurrentActionTimeCounter += dt;
  return NodeState::Running;
}
