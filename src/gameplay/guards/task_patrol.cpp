/*
 * Stores the route entries and walks a guard through them. A step first serves a pending wait,
 * then looks up the current entry and steers to its point. Only arrival, or at an Idle point
 * facing the look direction, starts the next wait and moves the index on, so an interrupted patrol
 * resumes at the same entry.
 */
#include "gameplay/guards/task_patrol.h"

#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics/rigidbody.h"
#include "gameplay/characters/character_movement_controller.h"
#include "gameplay/characters/extension_methods.h"
#include "gameplay/guards/npc_character_controller.h"

using DesignPatterns::BehaviorTree::NodeState;

void PatrolBehavior::Serialize(engine::Archive& archive) {
  archive.Field("patrolMovementType", patrolMovementType);
  archive.Field("patrolPoint", patrolPoint);
  archive.Field("waitAfterCompletion", waitAfterCompletion);
  archive.Field("lookToAngle", lookToAngle);
  archive.Field("lookRotateSpeed", lookRotateSpeed);
}

bool PatrolBehavior::MovementVisibility() const {
  return patrolMovementType == NPCMovementType::Walk || patrolMovementType == NPCMovementType::Run;
}

bool PatrolBehavior::IdleVisibility() const { return patrolMovementType == NPCMovementType::Idle; }

TaskPatrol::TaskPatrol(NPCCharacterController& controller, const std::vector<PatrolBehavior>& patrolBehaviors)
    : m_Controller(&controller), m_PatrolBehaviors(patrolBehaviors) {}

NodeState TaskPatrol::Running() {
  m_State = NodeState::Running;
  return m_State;
}

void TaskPatrol::StartWaiting(float seconds) {
  m_WaitTime = seconds;
  m_WaitCounter = 0;
  m_IsWaiting = true;
}

// Wraps at the end: with 3 entries, index 2 goes to 0. The list must not be empty, which Evaluate
// checks before it gets here.
void TaskPatrol::Advance() {
  m_CurrentWayPointIndex = (m_CurrentWayPointIndex + 1) % int(m_PatrolBehaviors.size());
}

NodeState TaskPatrol::Evaluate() {
  NPCCharacterController& controller = *m_Controller;
  const float dt = engine::Time::fixedDeltaTime();
  controller.ArmedAnimation(false);
  if (m_IsWaiting) {
    m_WaitCounter += dt;
    // Even a wait of 0 seconds takes up one step, since the guard does not move in the step that
    // ends it.
    if (m_WaitCounter >= m_WaitTime) {
      m_IsWaiting = false;
      // Without this the next Idle point would reuse the look direction of the one before.
      m_IsRandomizedLookingRot = false;
    }
    return Running();
  }
  // A route without points, or whose point is gone, leaves the guard standing.
  if (m_PatrolBehaviors.empty()) {
    controller.ResetMovement();
    return Running();
  }
  // The list belongs to the tree and may have shrunk since the last step: index 4 with 3 entries
  // left becomes 1.
  m_CurrentWayPointIndex %= int(m_PatrolBehaviors.size());
  const PatrolBehavior& behavior = m_PatrolBehaviors[size_t(m_CurrentWayPointIndex)];
  const engine::Transform* point = behavior.patrolPoint.get();
  if (!point) {
    controller.ResetMovement();
    return Running();
  }
  const engine::Vector3 target = point->position();
  ::CharacterMovementController* mover = controller.CharacterMovementController();

  if (behavior.patrolMovementType == NPCMovementType::Idle) {
    controller.SetNavMeshDestination(target, NPCMovementType::Walk);
    if (!controller.IsReachedDestination(target, k_ArriveDistance)) return Running();
    controller.ResetMovement();
    if (!m_IsRandomizedLookingRot) {
      // The default of 330 degrees is the same direction as 30 degrees the other way round. The
      // axis is normalised because angleAxis needs a unit vector.
      m_RandomLookRot = glm::angleAxis(glm::radians(behavior.lookToAngle),
                                       Duskvane::ExtensionMethods::SafeNormalize(point->up())) *
                        point->forward();
      m_IsRandomizedLookingRot = true;
    }
    // A dot of 0.99999 is about a quarter of a degree. At 3 degrees per second, a turn of 30
    // degrees takes some 10 seconds.
    if (glm::dot(controller.transform().forward(), m_RandomLookRot) <= k_Facing) {
      if (mover)
        mover->SetRotationGradually(engine::LookRotation(m_RandomLookRot), behavior.lookRotateSpeed * dt);
    } else {
      StartWaiting(behavior.waitAfterCompletion);
      Advance();
    }
    return Running();
  }

  controller.SetNavMeshDestination(target, behavior.patrolMovementType);
  if (controller.IsReachedDestination(target, k_ArriveDistance)) {
    StartWaiting(behavior.waitAfterCompletion);
    // Set down exactly on the point.
    if (engine::Rigidbody* body = mover ? mover->RB() : nullptr) body->setPosition(target);
    // Set as well as the body, so that the guard is also placed when there is no mover or body.
    controller.transform().setPosition(target);
    controller.ResetMovement();
    Advance();
  }
  return Running();
}
