/*
 * Registers the component state machine's classes with TypeRegistry, each under its
 * namespace-qualified name. The order runs from the controller and the state through the two bases
 * to the concrete triggers and behaviours.
 */
#include "framework/statemachines/register_component_state_machine.h"

#include "engine/core/type_registry.h"
#include "framework/statemachines/component_state_machine.h"
#include "framework/statemachines/sample_behaviours.h"
#include "framework/statemachines/state_events.h"

namespace framework {

void RegisterComponentStateMachineTypes() {
  using engine::TypeRegistry;
  using namespace TarnwickGames::StateMachineBehaviour;

  TypeRegistry::Component<StateMachineController>(
      "TarnwickGames.StateMachineBehaviour.StateMachineController");
  TypeRegistry::Component<State>("TarnwickGames.StateMachineBehaviour.State");
  // The bases are abstract or do nothing: content places the events and behaviours below.
  TypeRegistry::Component<StateEvent>("TarnwickGames.StateMachineBehaviour.StateEvent");
  TypeRegistry::Component<StateBehaviour>("TarnwickGames.StateMachineBehaviour.StateBehaviour");
  // EnterTrigger and ExitTrigger derive from ContactTrigger, an abstract class that gets no entry
  // of its own here; what it stores, the relay and the tag, is handled by the Serialize they
  // inherit.
  TypeRegistry::Component<EnterTrigger>("TarnwickGames.StateMachineBehaviour.EnterTrigger");
  TypeRegistry::Component<ExitTrigger>("TarnwickGames.StateMachineBehaviour.ExitTrigger");
  TypeRegistry::Component<WaitTrigger>("TarnwickGames.StateMachineBehaviour.WaitTrigger");
  TypeRegistry::Component<Idle>("TarnwickGames.StateMachineBehaviour.Idle");
  TypeRegistry::Component<Patrol>("TarnwickGames.StateMachineBehaviour.Patrol");
  TypeRegistry::Component<Chasing>("TarnwickGames.StateMachineBehaviour.Chasing");
}

}  // namespace framework
