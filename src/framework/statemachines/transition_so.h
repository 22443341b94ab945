#pragma once
// TransitionSO: a transition of the code state machine authored as a data asset, naming its target
// state asset. Concrete transitions (written by the machine's users) own their trigger event, build
// their transition on first read of Transition, and take what the event needs in SetupTransition.

#include <memory>

#include "engine/content/data_asset.h"
#include "engine/core/ref.h"
#include "framework/events/object_array.h"
#include "framework/statemachines/state_machine.h"

namespace TarnwickGames::EditableStateMachine {

class StateSO;

class TransitionSO : public engine::DataAsset {
 public:
  /// The base answers the stored transition unchanged: none until a subclass builds it.
  virtual std::shared_ptr<StateMachine::State::Transition> Transition() { return transition; }

  /// Hands the asset the run-time objects its trigger event needs; the machine never calls it.
  virtual void SetupTransition(const Kestrune::Events::ObjectArray& parameters) = 0;

  void Serialize(engine::Archive& archive) override;

 protected:
  TransitionSO() = default;

  /// For overrides of Transition: builds the transition from `triggerEvent` to the target state's
  /// state on the first call and keeps it; later calls answer the kept one.
  const std::shared_ptr<StateMachine::State::Transition>& BuildTransition(
      std::shared_ptr<StateMachine::Event> triggerEvent);

  engine::Ref<StateSO> targetState;
  std::shared_ptr<StateMachine::State::Transition> transition;  // run time, never stored
};

}  // namespace TarnwickGames::EditableStateMachine
