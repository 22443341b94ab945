/*
 * Chooses how the player moves, aims and hides in each physics step, with one state object in
 * charge at a time. A state reads the joystick drag, asks the controller for a target and the
 * camouflage controller for a cover, then drives the mover and the animations or calls
 * SetCurrentState. The states hold only references, so target, cover and movement live in the
 * controllers they share. A switch does not end the method that makes it: the code after it still
 * runs unless it returns, and a later switch in the same step wins.
 */
#include "gameplay/player/character_fsm.h"

#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/physics.h"
#include "gameplay/characters/character_movement_controller.h"
#include "gameplay/characters/extension_methods.h"
#include "gameplay/input/virtual_joystick_shared_data.h"
#include "gameplay/player/character_camouflage_controller.h"
#include "gameplay/player/player_character_controller.h"

namespace {

namespace Ext = Duskvane::ExtensionMethods;

constexpr const char* kEnemyTag = "Enemy";

/// The cover check: a cover within reach along the joystick, of the kind asked for.
bool FindsCover(CharacterCamouflageController* camouflage, CoverObjectType type) {
  // The search has to run before the type is read, or the type could describe an earlier cover. A
  // null controller counts as no cover.
  return camouflage && camouflage->AcquireNearestCoverObject() && camouflage->coverObjectType() == type;
}

}  // namespace

// --- the machine ---

void CharacterFSM::Add(std::shared_ptr<PlayerFSMState> state) {
  // The key is read before the pointer is moved. Inside one call the arguments may be evaluated in
  // either order, and ID() could then run on an emptied pointer.
  const int key = int(state->ID());
  FiniteStateMachine::Add(key, std::move(state));
}

PlayerFSMState* CharacterFSM::GetState(PlayerStateID stateID) const {
  return static_cast<PlayerFSMState*>(GetFSMState(int(stateID)));
}

void CharacterFSM::SetCurrentState(PlayerStateID stateID) {
  PlayerFSMState* state = GetState(stateID);
  if (!state) return;
  SetState(state);
  if (OnStateChanged.HasListeners()) OnStateChanged.Raise(*state);
}

// --- what the states share ---

PlayerFSMState::PlayerFSMState(CharacterFSM* machine, DVCharacterController& controller, PlayerStateID id)
    : FSMState(machine), controller(controller), _id(id) {}

PlayerCharacterController& PlayerFSMState::player() const {
  return static_cast<PlayerCharacterController&>(*controller);
}

// Dereferences without a check, so a state needs its machine before it can switch.
CharacterFSM& PlayerFSMState::machine() const { return *static_cast<CharacterFSM*>(m_fsm); }

engine::Vector3 PlayerFSMState::WorldInput() const {
  const engine::Vector3& drag = controller->MoveDirection();
  return {drag.x, 0, drag.y};
}

// Compares with exact zero, so there is no dead zone here: a drag of (0.01, 0) already counts as
// moving.
bool PlayerFSMState::Moving() const {
  const engine::Vector3& drag = controller->MoveDirection();
  return drag.x != 0 || drag.y != 0;
}

// Relies on the target stored by the last AcquireEnemy and does no search of its own.
void PlayerFSMState::SwitchAfterLeaving() {
  if (controller->TargetedEnemy()) {
    machine().SetCurrentState(PlayerStateID::Attack);
  } else {
    machine().SetCurrentState(Moving() ? PlayerStateID::Move : PlayerStateID::Idle);
  }
}

namespace {

// Null when the controller is not a player or has no machine yet, which is why InitFSM stores the
// machine before it builds the states.
CharacterFSM* MachineOf(DVCharacterController& controller) {
  auto* player = dynamic_cast<PlayerCharacterController*>(&controller);
  return player ? player->CharacterFSM() : nullptr;
}

}  // namespace

template <PlayerStateID Id>
PlayerCoverFSMState<Id>::PlayerCoverFSMState(DVCharacterController& controller,
                                             CharacterCamouflageController* camouflage)
    : PlayerCoverFSMState(MachineOf(controller), controller, camouflage) {}

template <PlayerStateID Id>
PlayerCoverFSMState<Id>::PlayerCoverFSMState(CharacterFSM* machine, DVCharacterController& controller,
                                             CharacterCamouflageController* camouflage)
    : PlayerFSMState(machine, controller, Id), m_CamouflageController(camouflage) {}

// The touched collider must sit on the very scene object of the nearest cover, compared by
// address, so other triggers do not start hiding.
template <PlayerStateID Id>
void PlayerCoverFSMState<Id>::EnterLowCover(engine::Collider& other) {
  CharacterCamouflageController* camouflage = m_CamouflageController.get();
  if (!FindsCover(camouflage, CoverObjectType::Low)) return;
  engine::Transform* cover = camouflage->NearestCoverObject();
  if (cover && &other.sceneObject() == &cover->sceneObject())
    machine().SetCurrentState(PlayerStateID::Camouflage);
}

// The template's members are defined in this file, so an ID whose state is built elsewhere needs
// its instantiation here or the link fails.
template class PlayerCoverFSMState<PlayerStateID::Idle>;
template class PlayerCoverFSMState<PlayerStateID::Move>;
template class PlayerCoverFSMState<PlayerStateID::Attack>;
template class PlayerCoverFSMState<PlayerStateID::Camouflage>;

// --- Idle ---

void PlayerFSMState_Idle::Enter() {
  controller->MoveForwardAnimation(0);
  // Hands over the present input, which is zero once the stick is released and so leaves the mover
  // no direction.
  if (auto* mover = controller->CharacterMovementController()) mover->SetMoveDirection(WorldInput());
}

void PlayerFSMState_Idle::PhysicsStep() {
  controller->AcquireEnemy();
  if (FindsCover(m_CamouflageController.get(), CoverObjectType::High)) {
    machine().SetCurrentState(PlayerStateID::Camouflage);
    return;
  }
  if (controller->TargetedEnemy()) machine().SetCurrentState(PlayerStateID::Attack);
  // Not an else: with a target and input together the step passes through Attack and ends in Move,
  // whose own step returns to Attack when AcquireEnemy succeeds.
  if (Moving()) machine().SetCurrentState(PlayerStateID::Move);
}

// --- Move ---

void PlayerFSMState_Move::Enter() {
  // Restores the facing that Attack or a high cover may have switched off.
  if (auto* mover = controller->CharacterMovementController()) mover->SetLookAtMoveDirection(true);
}

void PlayerFSMState_Move::PhysicsStep() {
  if (FindsCover(m_CamouflageController.get(), CoverObjectType::High)) {
    machine().SetCurrentState(PlayerStateID::Camouflage);
    // Without this return the checks below could replace the hiding state with Idle or Attack in
    // the same step.
    return;
  }
  if (!Moving()) {
    machine().SetCurrentState(PlayerStateID::Idle);
  } else {
    if (auto* mover = controller->CharacterMovementController()) mover->SetMoveDirection(WorldInput());
    // The drag's length sets the forward animation: (0.3, 0.4, 0) gives 0.5.
    controller->MoveForwardAnimation(glm::length(controller->MoveDirection()));
  }
  // Also reached after the switch to Idle above, so an enemy in sight wins over both standing and
  // walking.
  if (controller->AcquireEnemy()) machine().SetCurrentState(PlayerStateID::Attack);
}

// --- Attack ---

void PlayerFSMState_Attack::PhysicsStep() {
  const bool hidden = FindsCover(m_CamouflageController.get(), CoverObjectType::High);
  if (hidden) machine().SetCurrentState(PlayerStateID::Camouflage);
  ::CharacterMovementController* mover = controller->CharacterMovementController();
  if (mover) mover->SetMoveDirection(WorldInput());
  controller->MoveForwardAnimation(glm::length(controller->MoveDirection()));
  // With a target the body stops facing its path and the facing is left to AimingAtTarget.
  if (mover) mover->SetLookAtMoveDirection(!controller->AcquireEnemy());
  if (controller->AcquireEnemy()) {
    controller->AimingAtTarget();
    return;
  }
  // Having just hidden, the step must not walk the player back out into the open.
  if (hidden) return;
  if (!controller->TargetedEnemy())
    machine().SetCurrentState(Moving() ? PlayerStateID::Move : PlayerStateID::Idle);
}

// --- Camouflage ---

void PlayerFSMState_Camouflage::Enter() {
  CharacterCamouflageController* camouflage = m_CamouflageController.get();
  if (camouflage && camouflage->CanCamouflage()) {
    ::CharacterMovementController* mover = controller->CharacterMovementController();
    // A high cover pins the player: movement and facing are cleared before hiding starts. A low
    // cover leaves the player walking and facing the path.
    if (camouflage->coverObjectType() == CoverObjectType::High) {
      controller->MoveForwardAnimation(0);
      if (mover) {
        mover->ResetMovement();
        mover->SetLookAtMoveDirection(false);
        mover->SetMoveDirection(engine::Vector3(0));
      }
    } else if (mover) {
      mover->SetLookAtMoveDirection(true);
    }
    camouflage->ActivateCamouflaging();
    return;
  }
  // A refused entry cleans up and moves on to Idle from within Enter, while the switch to this
  // state is still under way.
  if (camouflage) camouflage->ExitCamouflage();
  machine().SetCurrentState(PlayerStateID::Idle);
}

void PlayerFSMState_Camouflage::PhysicsStep() {
  CharacterCamouflageController* camouflage = m_CamouflageController.get();
  if (!camouflage || !camouflage->IsCamouflageActivated()) return;
  ::CharacterMovementController* mover = controller->CharacterMovementController();
  VirtualJoyStickSharedData* joystick = camouflage->Input();
  const engine::Vector3 drag = joystick ? joystick->NormalizedDrag() : engine::Vector3(0);
  const engine::Vector3 input(drag.x, 0, drag.y);
  // The result is dropped on purpose; the call refreshes the stored target that SwitchAfterLeaving
  // reads.
  controller->AcquireEnemy();
  if (camouflage->coverObjectType() == CoverObjectType::High) {
    engine::Vector3 movement(0);
    // True covers two cases: sliding along the wall, and having just left it with the raw input as
    // movement.
    if (HighCoverMovementHandle(input, movement)) {
      if (mover) mover->SetMoveDirection(movement);
      // The sign gives the side: with the cover running along (1, 0, 0), input (-0.5, 0, 0) yields
      // -1 and (0.5, 0, 0) yields 1.
      camouflage->StealthMoveAnimation(
          glm::dot(Ext::SafeNormalize(input), Ext::SafeNormalize(camouflage->CoverHorizontalDirection())));
    } else {
      // This class has no Exit override, so its ways out call ExitCamouflage themselves before
      // they switch.
      camouflage->ExitCamouflage();
      SwitchAfterLeaving();
    }
  }
  if (camouflage->coverObjectType() == CoverObjectType::Low) {
    if (mover) mover->SetMoveDirection(input);
    camouflage->StealthMoveAnimation(glm::length(input));
  }
  if (!camouflage->CanCamouflage()) {
    camouflage->ExitCamouflage();
    if (mover) mover->ResetMovement();
    SwitchAfterLeaving();
  }
}

bool PlayerFSMState_Camouflage::HighCoverMovementHandle(const engine::Vector3& input,
                                                        engine::Vector3& coverMovementVector) {
  CharacterCamouflageController* camouflage = m_CamouflageController.get();
  ::CharacterMovementController* mover = controller->CharacterMovementController();
  const engine::Vector3 flat = mover ? mover->ConvertToMoveDirection(input) : input;
  // For unit vectors the limit lies near 57 degrees from the surface direction: at 45 degrees the
  // dot is 0.71 and the player leaves, at 60 it is 0.5 and the player stays.
  if (camouflage && glm::dot(flat, camouflage->CoverSurfaceDirection()) >= k_LeaveCoverDot) {
    camouflage->ExitCamouflage();
    machine().SetCurrentState(glm::length(input) > 0 ? PlayerStateID::Move : PlayerStateID::Idle);
    coverMovementVector = input;
    return true;
  }
  const engine::Transform& own = controller->transform();
  const engine::Vector3 at = own.position();
  engine::RaycastHit wall;
  // The ray goes backwards from the player, whose back is to the wall. It must hit the cover being
  // used; another object behind the player counts as the wall's end.
  if (camouflage &&
      engine::Physics::Raycast({at.x, DVCharacterController::k_CastHeight, at.z},
                               -Ext::SafeNormalize(own.forward()), wall, k_WallProbeLength,
                               camouflage->CoverObjectLayer()) &&
      wall.collider && wall.transform() == camouflage->NearestCoverObject()) {
    const engine::Vector3 along = Ext::SafeNormalize(camouflage->CoverHorizontalDirection());
    // Keeps only the part of the input along the wall. With along (1, 0, 0), input (0.3, 0, 0.4)
    // has length 0.5 and a normalized dot of 0.6, giving (0.3, 0, 0).
    coverMovementVector = glm::length(input) * (glm::dot(Ext::SafeNormalize(input), along) * along);
    return true;
  }
  coverMovementVector = engine::Vector3(0);
  return false;
}

void PlayerFSMState_Camouflage::TriggerExit(engine::Collider& other) {
  CharacterCamouflageController* camouflage = m_CamouflageController.get();
  engine::Transform* cover = camouflage ? camouflage->NearestCoverObject() : nullptr;
  if (!cover || &other.sceneObject() != &cover->sceneObject()) return;
  camouflage->ExitCamouflage();
  machine().SetCurrentState(PlayerStateID::Idle);
}

void PlayerFSMState_Camouflage::TriggerStay(engine::Collider&) {
  CharacterCamouflageController* camouflage = m_CamouflageController.get();
  if (!camouflage) return;
  // The collider is ignored: contact with a trigger only serves as the moment to check that the
  // cover still exists and has a type.
  if (camouflage->NearestCoverObject() && camouflage->coverObjectType() != CoverObjectType::None) return;
  camouflage->ExitCamouflage();
  machine().SetCurrentState(PlayerStateID::Idle);
}

void PlayerFSMState_Camouflage::CollisionEnter(const engine::Collision& collision) {
  engine::SceneObject* other = collision.sceneObject();
  if (!other || !other->CompareTag(kEnemyTag)) return;
  // Touching an enemy ends the hiding even without a camouflage controller; the next state depends
  // on the target from the last search.
  if (CharacterCamouflageController* camouflage = m_CamouflageController.get()) camouflage->ExitCamouflage();
  SwitchAfterLeaving();
}
