#pragma once
// The older state machine made of scene components: each state and each trigger event is a component,
// and a state lists its transitions (an event and the state it leads to). The controller enters its
// entry state before its first frame, moves to the target of any transition of the current state that
// fires, and runs the current state's behaviour once per frame.
//
// Kept for scenes that still use it; the game's player and guards run other machines.

#include <functional>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"

namespace TarnwickGames::StateMachineBehaviour {

class State;

/// Fires Triggered; a state enables it while the state is current.
class StateEvent : public engine::Component {
 public:
  engine::Event<> Triggered;

  virtual void EnableTrigger() {}
  virtual void DisableTrigger() {}

 protected:
  void Trigger() { Triggered.Raise(); }
};

/// The work a state does while it is current.
class StateBehaviour : public engine::Component {
 public:
  virtual void UpdateBehaviour() = 0;
  virtual void OnBehaviourEnable() {}
  virtual void OnBehaviourDisable() {}
};

class State : public engine::Component {
 public:
  /// An event and the state that its firing leads to. Subscribed to its event from the state's creation
  /// to its destruction, whether or not the state is current.
  struct EventTriggerTransition {
    engine::Ref<StateEvent> Event;
    engine::Ref<State> NewState;

    void Serialize(engine::Archive& archive);
    /// Connects the event to entry `index` of `owner`'s list.
    void Subscribe(State& owner, size_t index, std::function<void(State&)> callback);
    void UnSub(State& owner);
    void OnTriggered();

   private:
    std::function<void(State&)> callback;  // run time only
  };

  /// The state to change to; only the current state's reaches the controller.
  engine::Event<State&> ChangeState;
  engine::Ref<StateBehaviour> Behaviour;  // none: the state does nothing
  std::vector<EventTriggerTransition> TriggerTransitions;

  void Serialize(engine::Archive& archive) override;

  void EnterState();
  void LeaveState();

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  void OnEventCallback(State& newState) { ChangeState.Raise(newState); }
};

class StateMachineController : public engine::Component {
 public:
  void Serialize(engine::Archive& archive) override;

  /// None until the start, and none for good without an entry state.
  State* CurrentState() const { return currentState.get(); }

  engine::Ref<State> entryState;

 protected:
  void OnStart() override;
  void OnFrame() override;
  void OnDestroy() override;

 private:
  void HandleTransitionEventTriggered(State& newState);

  engine::Ref<State> currentState;
};

}  // namespace TarnwickGames::StateMachineBehaviour
