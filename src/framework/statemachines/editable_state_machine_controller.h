#pragma once
// EditableStateMachineController: runs a machine of state assets once per frame between a start and a
// stop. The first listed state is the entry state. Stopping only stops the per-frame running: the
// current state stays current and started, so an event fired from outside its update still moves it.

#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "framework/statemachines/state_machine.h"

namespace TarnwickGames::EditableStateMachine {

class StateSO;

class EditableStateMachineController : public engine::Component {
 public:
  /// Starts at the first listed state, stopping the current one first (also when it is that state).
  /// Nothing happens when no state is listed.
  virtual void StartStateMachine();
  virtual void StopStateMachine();

  void Serialize(engine::Archive& archive) override;

 protected:
  /// Sets up every listed state, in order, with an empty array; subclasses pass their own.
  void OnCreate() override;
  void OnFrame() override;

  std::vector<engine::Ref<StateSO>> states;  // the first is the entry state
  bool isRunning = false;                    // run time, never stored
  StateMachine::Controller stateMachineController;
};

}  // namespace TarnwickGames::EditableStateMachine
