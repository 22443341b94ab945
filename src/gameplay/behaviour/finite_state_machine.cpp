/*
 * Keeps states under keys and forwards frame, physics and contact calls to the one current state.
 * Lookup and switching are separate steps: GetFSMState turns a key into a pointer, and SetState
 * takes a pointer without checking that it is registered. While there is no current state, the
 * forwarded calls do nothing.
 */
#include "gameplay/behaviour/finite_state_machine.h"

#include <stdexcept>
#include <string>

namespace DesignPatterns {

void FiniteStateMachine::Add(int key, std::shared_ptr<FSMState> state) {
  // When the key is taken, try_emplace leaves the state registered first in place, and the
  // exception reports the clash.
  if (!m_states.try_emplace(key, std::move(state)).second)
    throw std::invalid_argument("a state is already registered under the key " + std::to_string(key));
}

FSMState* FiniteStateMachine::GetFSMState(int key) const { return m_states.at(key).get(); }

void FiniteStateMachine::SetState(FSMState* state) {
  if (m_currentState) m_currentState->Exit();
  // Assigned between the two calls, so Exit still sees the old state as current and Enter already
  // sees the new one.
  m_currentState = state;
  if (state) state->Enter();
}

void FiniteStateMachine::Update() {
  if (m_currentState) m_currentState->Update();
}

namespace {

/// The current state as the capability, or null.
template <typename Capability>
Capability* As(FSMState* state) {
  // A cross-cast at run time, since the capability interfaces do not derive from FSMState; it
  // gives null both for a null state and for one without the capability.
  return dynamic_cast<Capability*>(state);
}

}  // namespace

void FiniteStateMachine::PhysicsStep() {
  if (auto* state = As<IFSMStateFixedUpdate>(m_currentState)) state->PhysicsStep();
}
void FiniteStateMachine::CollisionEnter(const engine::Collision& collision) {
  if (auto* state = As<IFSMStateOnCollisionEnter>(m_currentState)) state->CollisionEnter(collision);
}
void FiniteStateMachine::CollisionStay(const engine::Collision& collision) {
  if (auto* state = As<IFSMStateOnCollisionStay>(m_currentState)) state->CollisionStay(collision);
}
void FiniteStateMachine::CollisionExit(const engine::Collision& collision) {
  if (auto* state = As<IFSMStateOnCollisionExit>(m_currentState)) state->CollisionExit(collision);
}
void FiniteStateMachine::TriggerEnter(engine::Collider& other) {
  if (auto* state = As<IFSMStateOnTriggerEnter>(m_currentState)) state->TriggerEnter(other);
}
void FiniteStateMachine::TriggerStay(engine::Collider& other) {
  if (auto* state = As<IFSMStateOnTriggerStay>(m_currentState)) state->TriggerStay(other);
}
void FiniteStateMachine::TriggerExit(engine::Collider& other) {
  if (auto* state = As<IFSMStateOnTriggerExit>(m_currentState)) state->TriggerExit(other);
}

}  // namespace DesignPatterns
