#include "framework/statemachines/transition_so.h"

#include "engine/core/archive.h"
#include "framework/statemachines/state_so.h"

namespace TarnwickGames::EditableStateMachine {

const std::shared_ptr<StateMachine::State::Transition>& TransitionSO::BuildTransition(
    std::shared_ptr<StateMachine::Event> triggerEvent) {
  if (transition) return transition;
  std::shared_ptr<StateMachine::State> target = targetState->State();
  // Building the target may have come back here through a cycle and built this transition already.
  if (!transition)
    transition = std::make_shared<StateMachine::State::Transition>(std::move(triggerEvent), target);
  return transition;
}

void TransitionSO::Serialize(engine::Archive& archive) { archive.Field("targetState", targetState); }

}  // namespace TarnwickGames::EditableStateMachine
