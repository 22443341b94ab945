#pragma once
// The player's state machine: Idle, Move, Attack and Camouflage under their PlayerStateID, each deciding
// in the physics step or a contact. Nothing switches to Die.

#include <memory>

#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/core/type_registry.h"
#include "gameplay/behaviour/finite_state_machine.h"

class CharacterCamouflageController;
class DVCharacterController;
class PlayerCharacterController;
class PlayerFSMState;

ENGINE_ENUM(PlayerStateID, int, Idle = 0, Move = 1, Attack = 2, Die = 3, Camouflage = 4)

class CharacterFSM : public DesignPatterns::FiniteStateMachine {
 public:
  /// The state that was asked for; after a switch made inside an entry, the outer one comes last.
  engine::Event<PlayerFSMState&> OnStateChanged;

  /// An ID can be added once.
  void Add(std::shared_ptr<PlayerFSMState> state);
  /// Throws std::out_of_range for an ID that was never added.
  PlayerFSMState* GetState(PlayerStateID stateID) const;
  /// Exits the current state and enters the one asked for, also when it is the current one.
  void SetCurrentState(PlayerStateID stateID);
};

class PlayerFSMState : public DesignPatterns::FSMState {
 public:
  PlayerFSMState(CharacterFSM* machine, DVCharacterController& controller, PlayerStateID id);

  PlayerStateID ID() const { return _id; }

 protected:
  PlayerCharacterController& player() const;
  CharacterFSM& machine() const;
  /// The player's move direction as a world direction: screen (x, y) to (x, 0, y).
  engine::Vector3 WorldInput() const;
  bool Moving() const;
  /// Attack with a target, else Move when moving, else Idle.
  void SwitchAfterLeaving();

  engine::Ref<DVCharacterController> controller;
  PlayerStateID _id;
};

/// What the four states share: the camouflage controller, and the two ways to make one of them.
template <PlayerStateID Id>
class PlayerCoverFSMState : public PlayerFSMState {
 public:
  /// Takes the machine from the player's CharacterFSM.
  PlayerCoverFSMState(DVCharacterController& controller, CharacterCamouflageController* camouflage);
  PlayerCoverFSMState(CharacterFSM* machine, DVCharacterController& controller,
                      CharacterCamouflageController* camouflage);

 protected:
  /// A low cover's trigger underfoot: the state that hears it starts hiding.
  void EnterLowCover(engine::Collider& other);

  engine::Ref<CharacterCamouflageController> m_CamouflageController;
};

class PlayerFSMState_Idle : public PlayerCoverFSMState<PlayerStateID::Idle>,
                            public IFSMStateFixedUpdate,
                            public DesignPatterns::IFSMStateOnTriggerEnter,
                            public DesignPatterns::IFSMStateOnTriggerExit,
                            public DesignPatterns::IFSMStateOnTriggerStay {
 public:
  using PlayerCoverFSMState::PlayerCoverFSMState;
  void Enter() override;
  void PhysicsStep() override;
  void TriggerEnter(engine::Collider& other) override { EnterLowCover(other); }
  void TriggerExit(engine::Collider&) override {}
  void TriggerStay(engine::Collider&) override {}
};

class PlayerFSMState_Move : public PlayerCoverFSMState<PlayerStateID::Move>,
                            public IFSMStateFixedUpdate,
                            public DesignPatterns::IFSMStateOnTriggerEnter,
                            public DesignPatterns::IFSMStateOnTriggerExit,
                            public DesignPatterns::IFSMStateOnTriggerStay {
 public:
  using PlayerCoverFSMState::PlayerCoverFSMState;
  void Enter() override;
  void PhysicsStep() override;
  void TriggerEnter(engine::Collider& other) override { EnterLowCover(other); }
  void TriggerExit(engine::Collider&) override {}
  void TriggerStay(engine::Collider&) override {}
};

class PlayerFSMState_Attack : public PlayerCoverFSMState<PlayerStateID::Attack>,
                              public IFSMStateFixedUpdate,
                              public DesignPatterns::IFSMStateOnTriggerEnter {
 public:
  using PlayerCoverFSMState::PlayerCoverFSMState;
  void PhysicsStep() override;
  void TriggerEnter(engine::Collider& other) override { EnterLowCover(other); }
};

class PlayerFSMState_Camouflage : public PlayerCoverFSMState<PlayerStateID::Camouflage>,
                                  public IFSMStateFixedUpdate,
                                  public DesignPatterns::IFSMStateOnTriggerEnter,
                                  public DesignPatterns::IFSMStateOnTriggerExit,
                                  public DesignPatterns::IFSMStateOnTriggerStay,
                                  public DesignPatterns::IFSMStateOnCollisionEnter {
 public:
  static constexpr float k_LeaveCoverDot = 0.55f;  // input along the wall's normal that leaves it
  static constexpr float k_WallProbeLength = 1;    // metres behind the player

  using PlayerCoverFSMState::PlayerCoverFSMState;
  void Enter() override;
  void Update() override {}
  void PhysicsStep() override;
  void TriggerEnter(engine::Collider&) override {}
  void TriggerExit(engine::Collider& other) override;
  void TriggerStay(engine::Collider& other) override;
  void CollisionEnter(const engine::Collision& collision) override;

  /// Leaving or sliding along a high cover; false when the wall ends behind the player.
  bool HighCoverMovementHandle(const engine::Vector3& input, engine::Vector3& coverMovementVector);
};
