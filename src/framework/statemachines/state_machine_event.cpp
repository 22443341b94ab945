/*
 * Polls the predicate on each Update and raises Triggered when it holds.
 */
#include "framework/statemachines/state_machine_event.h"

namespace TarnwickGames::StateMachine {

void PredicateEvent::Update() {
  if (predicate && predicate()) Trigger();
}

}  // namespace TarnwickGames::StateMachine
