/*
 * Drives a state machine made of scene components. Each state listens to its transitions' events
 * from creation on; a firing goes through the transition's stored callback to the state's
 * ChangeState event, which the controller hears only for the state it is in. The controller then
 * leaves the old state, moves its subscription and enters the new one.
 */
#include "framework/statemachines/component_state_machine.h"

#include "engine/core/archive.h"

namespace TarnwickGames::StateMachineBehaviour {

// --- State ---

void State::EventTriggerTransition::Serialize(engine::Archive& archive) {
  archive.Field("Event", Event);
  archive.Field("NewState", NewState);
}

void State::EventTriggerTransition::Subscribe(State& owner, size_t index,
                                              std::function<void(State&)> onTriggered) {
  callback = std::move(onTriggered);
  // Owned by the state, so that a firing after the state is gone reaches nobody; found again by its
  // index, since the list may move in memory.
  State* state = &owner;
  if (Event) {
    Event->Triggered.Subscribe(state, [state, index] {
      if (index < state->TriggerTransitions.size()) state->TriggerTransitions[index].OnTriggered();
    });
  }
}

void State::EventTriggerTransition::UnSub(State& owner) {
  if (Event) Event->Triggered.UnsubscribeTarget(&owner);
}

void State::EventTriggerTransition::OnTriggered() {
  // A transition without a target state fires into nothing: the machine stays where it is.
  if (callback && NewState) callback(*NewState);
}

void State::Serialize(engine::Archive& archive) {
  archive.Field("Behaviour", Behaviour);
  archive.Field("TriggerTransitions", TriggerTransitions);
}

void State::OnCreate() {
  for (size_t i = 0; i < TriggerTransitions.size(); ++i)
    TriggerTransitions[i].Subscribe(*this, i, [this](State& newState) { OnEventCallback(newState); });
}

void State::OnDestroy() {
  for (EventTriggerTransition& transition : TriggerTransitions) transition.UnSub(*this);
}

// The behaviour is enabled before the triggers, so a trigger that fires while it is being enabled
// finds the behaviour already on.
void State::EnterState() {
  if (Behaviour) Behaviour->OnBehaviourEnable();
  for (EventTriggerTransition& transition : TriggerTransitions) {
    if (transition.Event) transition.Event->EnableTrigger();
  }
}

void State::LeaveState() {
  if (Behaviour) Behaviour->OnBehaviourDisable();
  for (EventTriggerTransition& transition : TriggerTransitions) {
    if (transition.Event) transition.Event->DisableTrigger();
  }
}

// --- StateMachineController ---

void StateMachineController::Serialize(engine::Archive& archive) { archive.Field("entryState", entryState); }

void StateMachineController::OnStart() {
  // Without an entry state nothing is subscribed, so currentState stays empty and OnFrame does
  // nothing.
  if (!entryState) return;
  currentState = entryState;
  currentState->ChangeState.Subscribe(this, &StateMachineController::HandleTransitionEventTriggered);
  currentState->EnterState();
}

// Leaving comes before entering, which also holds when a state leads back to itself: it is
// disabled, unsubscribed, subscribed again and enabled afresh. Subscribing before the removal
// would let the removal cut the new link.
void StateMachineController::HandleTransitionEventTriggered(State& newState) {
  if (State* leaving = currentState.get()) {
    leaving->LeaveState();
    leaving->ChangeState.Unsubscribe(this, &StateMachineController::HandleTransitionEventTriggered);
  }
  currentState = &newState;
  newState.ChangeState.Subscribe(this, &StateMachineController::HandleTransitionEventTriggered);
  newState.EnterState();
}

void StateMachineController::OnFrame() {
  State* state = currentState.get();
  if (state && state->Behaviour) state->Behaviour->UpdateBehaviour();
}

void StateMachineController::OnDestroy() {
  if (State* state = currentState.get()) {
    state->LeaveState();
    state->ChangeState.Unsubscribe(this, &StateMachineController::HandleTransitionEventTriggered);
  }
}

}  // namespace TarnwickGames::StateMachineBehaviour
