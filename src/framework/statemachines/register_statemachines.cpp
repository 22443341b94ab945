/*
 * Registers the editable state machine: two asset bases, then the controller component with the
 * two methods that content may call by name.
 */
#include "framework/statemachines/register_statemachines.h"

#include "engine/core/type_registry.h"
#include "framework/statemachines/editable_state_machine_controller.h"
#include "framework/statemachines/state_so.h"
#include "framework/statemachines/transition_so.h"

namespace framework {

void RegisterStateMachineTypes() {
  using namespace engine;
  using namespace TarnwickGames::EditableStateMachine;

  // The bases are abstract: content names the concrete states and transitions of the machine's users.
  TypeRegistry::Asset<StateSO>("TarnwickGames.EditableStateMachine.StateSO");
  TypeRegistry::Asset<TransitionSO>("TarnwickGames.EditableStateMachine.TransitionSO");
  // The returned TypeInfo is kept because the methods are attached to it. Both take no argument,
  // as a call wired in an InspectorEvent requires, and are found by these strings.
  TypeInfo& controller = TypeRegistry::Component<EditableStateMachineController>(
      "TarnwickGames.EditableStateMachine.EditableStateMachineController");
  TypeRegistry::Method(controller, "StartStateMachine", &EditableStateMachineController::StartStateMachine);
  TypeRegistry::Method(controller, "StopStateMachine", &EditableStateMachineController::StopStateMachine);
}

}  // namespace framework
