/*
 * Connects a list of state assets to a StateMachine::Controller and the frame loop. OnCreate
 * prepares each asset, StartStateMachine then hands the first asset's state to the controller, and
 * the isRunning flag decides whether a frame reaches it.
 */
#include "framework/statemachines/editable_state_machine_controller.h"

#include "engine/core/archive.h"
#include "framework/statemachines/state_so.h"

namespace TarnwickGames::EditableStateMachine {

void EditableStateMachineController::OnCreate() {
  const Kestrune::Events::ObjectArray none;
  for (const engine::Ref<StateSO>& state : states) state->SetupState(none);
}

void EditableStateMachineController::StartStateMachine() {
  if (states.empty()) return;
  isRunning = true;
  stateMachineController.Start(states[0]->State());
}

void EditableStateMachineController::OnFrame() {
  if (!isRunning || !stateMachineController.CurrentState()) return;
  stateMachineController.Update();
}

void EditableStateMachineController::StopStateMachine() { isRunning = false; }

void EditableStateMachineController::Serialize(engine::Archive& archive) { archive.Field("states", states); }

}  // namespace TarnwickGames::EditableStateMachine
