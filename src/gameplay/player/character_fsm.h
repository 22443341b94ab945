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

class PlayerFSMState_Idle : public PlayerFSMState,
                            public IFSMStateFixedUpdate,
                            public DesignPatterns::IFSMStateOnTriggerEnter,
                            public DesignPatterns::IFSMStateOnTriggerExit,
                            public DesignPatterns::IFSMStateOnTriggerStay {
 public:
  PlayerFSMState_Idle(DVCharacterController& controller, CharacterCamouflageController* camouflage);
  PlayerFSMState_Idle(CharacterFSM* machine, DVCharacterController& controller,
                      CharacterCamouflageController* camouflage);
  void Enter() override;
  void PhysicsStep() override;
  void TriggerEnter(engine::Collider& other) override;
  void TriggerExit(engine::Collider&) override {}
  void TriggerStay(engine::Collider&) override {}

 protected:
  engine::Ref<CharacterCamouflageController> m_CamouflageController;
};

class PlayerFSMState_Move : public PlayerFSMState,
                            public IFSMStateFixedUpdate,
                            public DesignPatterns::IFSMStateOnTriggerEnter,
                            public DesignPatterns::IFSMStateOnTriggerExit,
                            public DesignPatterns::IFSMStateOnTriggerStay {
 public:
  PlayerFSMState_Move(DVCharacterController& controller, CharacterCamouflageController* camouflage);
  PlayerFSMState_Move(CharacterFSM* machine, DVCharacterController& controller,
                      CharacterCamouflageController* camouflage);
  void Enter() override;
  void PhysicsStep() override;
  void TriggerEnter(engine::Collider& other) override;
  void TriggerExit(engine::Collider&) override {}
  void TriggerStay(engine::Collider&) override {}

 protected:
  engine::Ref<CharacterCamouflageController> m_CamouflageController;
};

class PlayerFSMState_Attack : public PlayerFSMState,
                              public IFSMStateFixedUpdate,
                              public DesignPatterns::IFSMStateOnTriggerEnter {
 public:
  PlayerFSMState_Attack(DVCharacterController& controller, CharacterCamouflageController* camouflage);
  PlayerFSMState_Attack(CharacterFSM* machine, DVCharacterController& controller,
                        CharacterCamouflageController* camouflage);
  void PhysicsStep() override;
  void TriggerEnter(engine::Collider& other) override;

 protected:
  engine::Ref<CharacterCamouflageController> m_CamouflageController;
};

class PlayerFSMState_Camouflage : public PlayerFSMState,
                                  public IFSMStateFixedUpdate,
                                  public DesignPatterns::IFSMStateOnTriggerEnter,
                                  public DesignPatterns::IFSMStateOnTriggerExit,
                                  public DesignPatterns::IFSMStateOnTriggerStay,
                                  public DesignPatterns::IFSMStateOnCollisionEnter {
 public:
  static constexpr float k_LeaveCoverDot = 0.55f;  // input along the wall's normal that leaves it
  static constexpr float k_WallProbeLength = 1;    // metres behind the player

  PlayerFSMState_Camouflage(DVCharacterController& controller, CharacterCamouflageController* camouflage);
  PlayerFSMState_Camouflage(CharacterFSM* machine, DVCharacterController& controller,
                            CharacterCamouflageController* camouflage);
  void Enter() override;
  void Update() override {}
  void PhysicsStep() override;
  void TriggerEnter(engine::Collider&) override {}
  void TriggerExit(engine::Collider& other) override;
  void TriggerStay(engine::Collider& other) override;
  void CollisionEnter(const engine::Collision& collision) override;

  /// Leaving or sliding along a high cover; false when the wall ends behind the player.
  bool HighCoverMovementHandle(const engine::Vector3& input, engine::Vector3& coverMovementVector);

 protected:
  engine::Ref<CharacterCamouflageController> m_CamouflageController;
};
