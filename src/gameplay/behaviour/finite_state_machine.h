#pragma once
// A finite state machine of states under integer keys. Changing the state exits the current one and
// enters the new one; the owner forwards the frame, the physics step and its contacts, which reach the
// current state only when it implements the matching capability.

#include <map>
#include <memory>

namespace engine {
class Collider;
struct Collision;
}  // namespace engine

namespace DesignPatterns {

class FiniteStateMachine;

class FSMState {
 public:
  FSMState() = default;
  explicit FSMState(FiniteStateMachine* finiteStateMachine) : m_fsm(finiteStateMachine) {}
  virtual ~FSMState() = default;

  virtual void Enter() {}
  virtual void Exit() {}
  virtual void Update() {}

 protected:
  FiniteStateMachine* m_fsm = nullptr;  // the machine that owns the state
};

class IFSMStateOnCollisionEnter {
 public:
  virtual ~IFSMStateOnCollisionEnter() = default;
  virtual void CollisionEnter(const engine::Collision& collision) = 0;
};
class IFSMStateOnCollisionStay {
 public:
  virtual ~IFSMStateOnCollisionStay() = default;
  virtual void CollisionStay(const engine::Collision& collision) = 0;
};
class IFSMStateOnCollisionExit {
 public:
  virtual ~IFSMStateOnCollisionExit() = default;
  virtual void CollisionExit(const engine::Collision& collision) = 0;
};
class IFSMStateOnTriggerEnter {
 public:
  virtual ~IFSMStateOnTriggerEnter() = default;
  virtual void TriggerEnter(engine::Collider& other) = 0;
};
class IFSMStateOnTriggerStay {
 public:
  virtual ~IFSMStateOnTriggerStay() = default;
  virtual void TriggerStay(engine::Collider& other) = 0;
};
class IFSMStateOnTriggerExit {
 public:
  virtual ~IFSMStateOnTriggerExit() = default;
  virtual void TriggerExit(engine::Collider& other) = 0;
};

class FiniteStateMachine {
 public:
  virtual ~FiniteStateMachine() = default;

  /// A key can be registered once; a second registration throws std::invalid_argument.
  void Add(int key, std::shared_ptr<FSMState> state);
  /// Throws std::out_of_range for a key that was never registered.
  FSMState* GetFSMState(int key) const;
  FSMState* GetCurrentState() const { return m_currentState; }
  /// Exits the current state, then enters `state` (none is allowed); the same state exits and enters.
  void SetState(FSMState* state);

  void Update();
  void PhysicsStep();
  void CollisionEnter(const engine::Collision& collision);
  void CollisionStay(const engine::Collision& collision);
  void CollisionExit(const engine::Collision& collision);
  void TriggerEnter(engine::Collider& other);
  void TriggerStay(engine::Collider& other);
  void TriggerExit(engine::Collider& other);

 protected:
  std::map<int, std::shared_ptr<FSMState>> m_states;
  FSMState* m_currentState = nullptr;  // one of the states the caller keeps alive
};

}  // namespace DesignPatterns

/// The physics-step capability of a state.
class IFSMStateFixedUpdate {
 public:
  virtual ~IFSMStateFixedUpdate() = default;
  virtual void PhysicsStep() = 0;
};
