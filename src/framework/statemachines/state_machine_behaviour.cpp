/*
 * Switches the base class's enabled flag first and then runs the optional action, so the action
 * already sees the new Enabled value.
 */
#include "framework/statemachines/state_machine_behaviour.h"

namespace TarnwickGames::StateMachine {

void ActionBehaviour::Enable() {
  Behaviour::Enable();
  if (m_OnEnable) m_OnEnable();
}

void ActionBehaviour::Disable() {
  Behaviour::Disable();
  if (m_OnDisable) m_OnDisable();
}

void ActionBehaviour::Update() {
  if (m_OnUpdate) m_OnUpdate();
}

}  // namespace TarnwickGames::StateMachine
