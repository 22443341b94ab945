#pragma once
// A small state machine built in code. A state pairs a behaviour with an ordered list of transitions;
// a transition pairs a trigger event with a target state; the controller holds the current state,
// moves to a transition's target when its event fires, and passes its owner's per-frame update on.
//
// Ownership: states, behaviours, transitions and events are shared. A transition refers to its target
// weakly, so that a cyclic graph owns nothing in a circle: whoever builds the machine keeps its states
// (the data-asset machine keeps one in each state asset). The controller keeps its current state.

#include <memory>
#include <vector>

#include "engine/core/event.h"
#include "framework/statemachines/state_machine_behaviour.h"
#include "framework/statemachines/state_machine_event.h"

namespace TarnwickGames::StateMachine {

class State : public std::enable_shared_from_this<State> {
 public:
  /// What a started state reports to when one of its transitions fires.
  class IEventCallback {
   public:
    virtual void StateChanged(std::shared_ptr<State> newState) = 0;

   protected:
    ~IEventCallback() = default;
  };
  class Transition;

  explicit State(std::shared_ptr<StateMachine::Behaviour> work) : behaviour(std::move(work)) {}
  State(const State&) = delete;
  State& operator=(const State&) = delete;
  ~State();

  engine::Event<State&> StateStarted;
  engine::Event<State&> StateEnded;

  const std::shared_ptr<StateMachine::Behaviour>& Behaviour() const { return behaviour; }
  void SetBehaviour(std::shared_ptr<StateMachine::Behaviour> work) { behaviour = std::move(work); }
  /// In evaluation order. Changing the list while the state is started takes effect at its next start.
  std::vector<std::shared_ptr<Transition>>& Transitions() { return transitions; }
  const std::vector<std::shared_ptr<Transition>>& Transitions() const { return transitions; }
  void SetTransitions(std::vector<std::shared_ptr<Transition>> list) { transitions = std::move(list); }
  /// Started and not stopped since: its behaviour and events are enabled and its transitions connected.
  bool IsStarted() const { return m_Started; }

  // Called by the controller. Starting a state that is still started elsewhere (by another
  // controller, or by one that is gone) disconnects it first, so it reports once, to `callback`.
  void Start(IEventCallback& callback);
  void Update();
  void Stop();

 private:
  friend class Controller;
  void OnTransitionTrigger(Transition& transition);
  void Disconnect();

  std::shared_ptr<StateMachine::Behaviour> behaviour;  // none does nothing
  IEventCallback* eventCallback = nullptr;             // while started; cleared by a dying controller
  bool m_Started = false;
  std::vector<std::shared_ptr<Transition>> transitions;
  std::vector<std::shared_ptr<Transition>> m_Connected;  // the transitions this start subscribed to
};

class State::Transition {
 public:
  /// Subscribes to nothing: the state connects it while the state is started.
  Transition(std::shared_ptr<Event> trigger, const std::shared_ptr<State>& target);
  Transition(const Transition&) = delete;
  Transition& operator=(const Transition&) = delete;
  ~Transition() { UnSub(); }

  engine::Event<Transition&> EventTriggered;

  const std::shared_ptr<Event>& TriggerEvent() const { return triggerEvent; }
  /// None once the state it named is gone.
  std::shared_ptr<State> TargetState() const { return targetState.lock(); }

  /// Connects the event to this transition, and disconnects it.
  void Sub();
  void UnSub();

 private:
  void OnTriggered() { EventTriggered.Raise(*this); }

  std::shared_ptr<Event> triggerEvent;
  std::weak_ptr<State> targetState;
};

class Controller : public State::IEventCallback {
 public:
  Controller() = default;
  Controller(const Controller&) = delete;
  Controller& operator=(const Controller&) = delete;
  virtual ~Controller();

  /// Stops the current state, if any, and starts `state`, even when it is the current one.
  void Start(std::shared_ptr<State> state);
  void Update();
  /// Stops the current state, which is then no longer current.
  void Stop();

  /// A started state reports a fired transition here; override to observe or redirect changes.
  void StateChanged(std::shared_ptr<State> newState) override;

  const std::shared_ptr<State>& CurrentState() const { return currentState; }

 private:
  std::shared_ptr<State> currentState;
};

}  // namespace TarnwickGames::StateMachine
