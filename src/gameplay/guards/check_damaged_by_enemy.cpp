/*
 * Latches a hit when the guard's event fires and consumes it at the next evaluation, so several
 * hits between two evaluations count as one and the last velocity wins. The subscription runs from
 * constructor to destructor, and evaluation turns the stored velocity into blackboard positions
 * and a new facing.
 */
#include "gameplay/guards/check_damaged_by_enemy.h"

#include "engine/core/transform.h"
#include "gameplay/characters/character_movement_controller.h"
#include "gameplay/characters/extension_methods.h"
#include "gameplay/guards/guard_blackboard.h"
#include "gameplay/guards/npc_character_controller.h"

using DesignPatterns::BehaviorTree::NodeState;

CheckDamagedByEnemy::CheckDamagedByEnemy(NPCCharacterController& controller) : m_Controller(&controller) {
  controller.OnCharacterHit.Subscribe(this, &CheckDamagedByEnemy::HandleHit);
}

CheckDamagedByEnemy::~CheckDamagedByEnemy() {
  // A tree may go before its guard: the guard's event must not keep a dead listener.
  if (NPCCharacterController* controller = m_Controller.get())
    controller->OnCharacterHit.Unsubscribe(this, &CheckDamagedByEnemy::HandleHit);
}

void CheckDamagedByEnemy::HandleHit(float /*damage*/, engine::Vector3 velocity) {
  m_HitDirection = velocity;
  m_GettingHit = true;
}

NodeState CheckDamagedByEnemy::Evaluate() {
  if (!m_GettingHit) return NodeState::Failure;
  NPCCharacterController& controller = *m_Controller;
  // The velocity points away from the shooter, so minus d points back at him. For a guard at the
  // origin hit with velocity (0, 0, 20) and a radius of 5, d is (0, 0, 1), the last known position
  // becomes (0, 0, -5) and the detected position (0, 0, -1).
  const engine::Vector3 d = Duskvane::ExtensionMethods::SafeNormalize(m_HitDirection);
  const engine::Vector3 p = controller.transform().position();
  SetSharedValue(GuardBlackboard::k_LastKnownPosition, p - d * controller.DetectRadius());
  SetSharedValue(GuardBlackboard::k_DetectedPosition, p - d);
  if (::CharacterMovementController* mover = controller.CharacterMovementController())
    mover->SetRotation(engine::LookRotation(-d));
  m_GettingHit = false;
  return NodeState::Success;
}
