#include "framework/statemachines/state_machine.h"

#include <stdexcept>

namespace TarnwickGames::StateMachine {

// --- State ---

State::~State() {
  if (IsStarted()) Disconnect();
}

void State::Start(IEventCallback& callback) {
  for (const auto& transition : transitions) {
    if (!transition) throw std::invalid_argument("A state's transition list holds an empty entry");
  }
  if (m_Started) Disconnect();
  m_Connected = transitions;
  for (const auto& transition : m_Connected)
    transition->EventTriggered.Subscribe(this, &State::OnTransitionTrigger);
  if (behaviour) behaviour->Enable();
  for (const auto& transition : m_Connected) transition->TriggerEvent()->Enable();
  // Connected only now, and the callback stored last: an event that fires while the behaviour or
  // the events are being enabled changes nothing.
  for (const auto& transition : m_Connected) transition->Sub();
  eventCallback = &callback;
  m_Started = true;
  StateStarted.Raise(*this);
}

void State::Update() {
  if (behaviour) behaviour->Update();
  // By index, holding each entry: a transition that fires stops (and may restart) this state.
  for (size_t i = 0; i < m_Connected.size(); ++i) {
    std::shared_ptr<Transition> transition = m_Connected[i];
    transition->TriggerEvent()->Update();
  }
}

void State::Stop() {
  if (behaviour) behaviour->Disable();
  for (const auto& transition : m_Connected) transition->TriggerEvent()->Disable();
  Disconnect();
  StateEnded.Raise(*this);
}

void State::Disconnect() {
  for (const auto& transition : m_Connected) transition->UnSub();
  for (const auto& transition : m_Connected)
    transition->EventTriggered.Unsubscribe(this, &State::OnTransitionTrigger);
  eventCallback = nullptr;
  m_Started = false;
}

void State::OnTransitionTrigger(Transition& transition) {
  if (!eventCallback) return;  // the controller that started this state is gone
  std::shared_ptr<State> target = transition.TargetState();
  if (!target) throw std::logic_error("A transition fired whose target state is gone");
  std::shared_ptr<State> keepAlive = weak_from_this().lock();  // the change may drop the last holder
  eventCallback->StateChanged(std::move(target));
}

// --- Transition ---

State::Transition::Transition(std::shared_ptr<Event> trigger, const std::shared_ptr<State>& target)
    : triggerEvent(std::move(trigger)), targetState(target) {
  if (!triggerEvent) throw std::invalid_argument("A transition needs a trigger event");
}

void State::Transition::Sub() { triggerEvent->Triggered.Subscribe(this, &Transition::OnTriggered); }

void State::Transition::UnSub() { triggerEvent->Triggered.Unsubscribe(this, &Transition::OnTriggered); }

// --- Controller ---

Controller::~Controller() {
  // The state stays started for its other users, but reports to nobody.
  if (currentState && currentState->eventCallback == this) currentState->eventCallback = nullptr;
}

void Controller::Start(std::shared_ptr<State> state) {
  if (!state) throw std::invalid_argument("The state machine was started without a state");
  if (currentState) {
    std::shared_ptr<State> previous = currentState;
    previous->Stop();
  }
  currentState = std::move(state);
  std::shared_ptr<State> current = currentState;
  current->Start(*this);
}

void Controller::Update() {
  if (!currentState) return;
  std::shared_ptr<State> current = currentState;  // a change inside the update replaces it
  current->Update();
}

void Controller::Stop() {
  if (!currentState) return;
  std::shared_ptr<State> current = std::move(currentState);
  currentState.reset();
  current->Stop();
}

void Controller::StateChanged(std::shared_ptr<State> newState) { Start(std::move(newState)); }

}  // namespace TarnwickGames::StateMachine
