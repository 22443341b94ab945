#pragma once
// StateSO: a state of the code state machine authored as a data asset. It lists its outgoing
// transition assets in evaluation order; concrete states (written by the machine's users) supply the
// entry, per-frame and exit work, and take the run-time objects they need in SetupState.

#include <memory>
#include <vector>

#include "engine/core/ref.h"
#include "framework/data/serializable_scriptable_object.h"
#include "framework/events/object_array.h"
#include "framework/statemachines/state_machine.h"

namespace TarnwickGames::EditableStateMachine {

class TransitionSO;

class StateSO : public SerializableScriptableObject {
 public:
  /// The asset's state, built on first read. It is stored before its transitions are built, so a
  /// graph that leads back to this asset resolves to this same state object. The transition list is
  /// read once: a later change to `transitions` is not seen.
  virtual const std::shared_ptr<StateMachine::State>& State();

  /// Hands the asset the run-time objects it needs; the machine passes an empty array. Concrete
  /// states pass what their transitions need on through TransitionSO::SetupTransition.
  virtual void SetupState(const Kestrune::Events::ObjectArray& parameters) = 0;

  void Serialize(engine::Archive& archive) override;

 protected:
  StateSO() = default;

  virtual void StateEnable() = 0;
  virtual void StateUpdate() = 0;
  virtual void StateDisable() = 0;

  std::vector<engine::Ref<TransitionSO>> transitions;  // in evaluation order
  std::shared_ptr<StateMachine::State> state;          // run time, never stored

 private:
  bool m_Building = false;  // the transitions are being built: a cycle has come back here
  bool m_Built = false;
};

}  // namespace TarnwickGames::EditableStateMachine
