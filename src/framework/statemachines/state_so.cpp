#include "framework/statemachines/state_so.h"

#include <fmt/format.h>

#include <stdexcept>

#include "engine/core/archive.h"
#include "framework/statemachines/transition_so.h"

namespace TarnwickGames::EditableStateMachine {

const std::shared_ptr<StateMachine::State>& StateSO::State() {
  if (state && (m_Built || m_Building)) return state;
  if (!state) {
    // The actions go through a handle, so a state that outlives its asset reports the missing asset.
    engine::Ref<StateSO> self(this);
    auto behaviour = std::make_shared<StateMachine::ActionBehaviour>(
        [self] { self->StateEnable(); }, [self] { self->StateDisable(); }, [self] { self->StateUpdate(); });
    state = std::make_shared<StateMachine::State>(std::move(behaviour));
  }
  // A failure leaves the list unbuilt, so that the next read tries again and reports it again.
  m_Building = true;
  try {
    std::vector<std::shared_ptr<StateMachine::State::Transition>> built;
    built.reserve(transitions.size());
    for (size_t i = 0; i < transitions.size(); ++i) {
      TransitionSO* asset = transitions[i].get();
      if (!asset) throw engine::MissingReferenceError(fmt::format("{}: transition {} is not set", Path(), i));
      std::shared_ptr<StateMachine::State::Transition> transition = asset->Transition();
      if (!transition)
        throw std::logic_error(fmt::format("{}: {} builds no transition", Path(), asset->Path()));
      built.push_back(std::move(transition));
    }
    state->SetTransitions(std::move(built));
  } catch (...) {
    m_Building = false;
    throw;
  }
  m_Building = false;
  m_Built = true;
  return state;
}

void StateSO::Serialize(engine::Archive& archive) {
  SerializableScriptableObject::Serialize(archive);
  archive.Field("transitions", transitions);
}

}  // namespace TarnwickGames::EditableStateMachine
