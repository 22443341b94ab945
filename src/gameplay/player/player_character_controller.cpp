/*
 * Connects the player's body to its data, its level and its state machine. OnCreate picks skin and
 * weapon and subscribes to contacts, health and level events; the skin's arrival then supplies the
 * camouflage controller, from which the machine and the weapon are set up. After that, frame and
 * physics steps drive the machine while control is on, and the states call back into AcquireEnemy
 * and the animation methods. Damage travels through the health value: Hit lowers it, and its
 * change event triggers death. The stored target, the controllable flag and the ring are shared by
 * these paths.
 */
#include "gameplay/player/player_character_controller.h"

#include <algorithm>
#include <limits>

#include "economy/items/item_manager_so.h"
#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/renderer.h"
#include "framework/data/range_progress.h"
#include "framework/data/range_progress_so.h"
#include "framework/physics/contact_relays.h"
#include "gameplay/characters/character_movement_controller.h"
#include "gameplay/characters/character_skin.h"
#include "gameplay/characters/character_skin_so.h"
#include "gameplay/characters/circle_line_renderer.h"
#include "gameplay/characters/extension_methods.h"
#include "gameplay/characters/level_lookup.h"
#include "gameplay/characters/template_instance.h"
#include "gameplay/levels/level_controller.h"
#include "gameplay/player/character_camouflage_controller.h"
#include "gameplay/weapons/weapon.h"
#include "gameplay/weapons/weapon_item_so.h"
#include "ui/visibility/canvas_group_visibility.h"

namespace {

namespace Ext = Duskvane::ExtensionMethods;
// Half sizes: the box swept for the line of sight is 0.4 wide, 0.2 high and 1 long.
const engine::Vector3 kSightHalfExtents(0.2f, 0.1f, 0.5f);  // metres

// Null for a missing asset as well as for an asset without a progress, so callers need a single
// check.
std::shared_ptr<RangeProgress<float>> ProgressOf(const engine::Ref<RangeFloatProgressSO>& asset) {
  RangeFloatProgressSO* progress = asset.get();
  return progress ? progress->rangeProgress() : nullptr;
}

}  // namespace

// The base class's fields go first. Control, target and machine are not stored, as they are
// rebuilt at run time.
void PlayerCharacterController::Serialize(engine::Archive& archive) {
  DVCharacterController::Serialize(archive);
  archive.Field("m_ForceUsingWeapon", m_ForceUsingWeapon);
  archive.Field("m_ForceWeaponSO", m_ForceWeaponSO);
  archive.Field("m_WeaponManagerSO", m_WeaponManagerSO);
  archive.Field("m_SkinManagerSO", m_SkinManagerSO);
  archive.Field("m_DetectPerimeterCircularPrefab", m_DetectPerimeterCircularPrefab);
  archive.Field("m_OnTriggerCallback", m_OnTriggerCallback);
  archive.Field("m_OnCollisionCallback", m_OnCollisionCallback);
  archive.Field("m_CharacterHealthSO", m_CharacterHealthSO);
  archive.Field("m_CharacterEnergySO", m_CharacterEnergySO);
  archive.Field("m_HUDGroupUI", m_HUDGroupUI);
}

// The cast relies on InitFSM, which fills the machine with PlayerFSMState objects only.
PlayerStateID PlayerCharacterController::CurrentStateID() const {
  if (!m_CharacterFSM || !m_CharacterFSM->GetCurrentState()) return PlayerStateID::Idle;
  return static_cast<PlayerFSMState*>(m_CharacterFSM->GetCurrentState())->ID();
}

// False until a skin has supplied a camouflage controller, so hits count before then.
bool PlayerCharacterController::IsCamouflage() const {
  CharacterCamouflageController* camouflage = m_CamouflageController.get();
  return camouflage && camouflage->IsCamouflageActivated();
}

CharacterCamouflageController* PlayerCharacterController::CamouflageController() const {
  return m_CamouflageController.get();
}

CircleLineRenderer* PlayerCharacterController::DetectPerimeter() const {
  return m_DetectPerimeterCircular.get();
}

// Skin and weapon are chosen and the events subscribed before the base class's OnCreate runs, so
// whatever that starts already finds them in place.
void PlayerCharacterController::OnCreate() {
  ItemManagerSO* skins = m_SkinManagerSO.get();
  m_CharacterSkinSO = skins ? engine::RefCast<CharacterSkinSO>(skins->currentItemInUse()) : nullptr;
  if (OnTriggerCallback* relay = m_OnTriggerCallback.get()) {
    relay->onTriggerEnter.Subscribe(this, &PlayerCharacterController::TriggerEnter);
    relay->onTriggerExit.Subscribe(this, &PlayerCharacterController::TriggerExit);
  }
  if (auto health = ProgressOf(m_CharacterHealthSO))
    health->onValueChanged.Subscribe(this, &PlayerCharacterController::HandleOnHPChanged);
  if (OnCollisionCallback* relay = m_OnCollisionCallback.get())
    relay->onCollisionEnter.Subscribe(this, &PlayerCharacterController::HandleOnCollisionEnter);
  m_LevelController = gameplay::FindLevelController(&sceneObject());
  // Without a level nothing here turns control on; SetControllable then has to do it.
  if (TarnwickGames::LevelController* level = m_LevelController.get()) {
    level->LevelEnded.Subscribe(this, &PlayerCharacterController::HandleLevelEnded);
    level->LevelStarted.Subscribe(this, &PlayerCharacterController::HandleLevelStarted);
  }
  // A forced weapon replaces the manager's choice even when its reference is empty, which leaves
  // the player unarmed.
  if (m_ForceUsingWeapon) {
    m_WeaponSO = m_ForceWeaponSO;
  } else {
    ItemManagerSO* weapons = m_WeaponManagerSO.get();
    m_WeaponSO = weapons ? engine::RefCast<WeaponItemSO>(weapons->currentItemInUse()) : nullptr;
  }
  // The health value lives in an asset outside this object, so it is refilled here instead of
  // starting from what an earlier player left.
  if (auto health = ProgressOf(m_CharacterHealthSO)) health->setValue(health->maxValue());
  DVCharacterController::OnCreate();
}

// Mirrors the subscriptions made on the level, the relays, the machine and the health. The health
// asset can outlive the player, and a handler left on it would be called on a destroyed object.
void PlayerCharacterController::OnDestroy() {
  DVCharacterController::OnDestroy();
  if (TarnwickGames::LevelController* level = m_LevelController.get()) {
    level->LevelEnded.Unsubscribe(this, &PlayerCharacterController::HandleLevelEnded);
    level->LevelStarted.Unsubscribe(this, &PlayerCharacterController::HandleLevelStarted);
  }
  if (OnTriggerCallback* relay = m_OnTriggerCallback.get()) {
    relay->onTriggerEnter.Unsubscribe(this, &PlayerCharacterController::TriggerEnter);
    relay->onTriggerExit.Unsubscribe(this, &PlayerCharacterController::TriggerExit);
  }
  if (OnCollisionCallback* relay = m_OnCollisionCallback.get())
    relay->onCollisionEnter.Unsubscribe(this, &PlayerCharacterController::HandleOnCollisionEnter);
  if (m_CharacterFSM)
    m_CharacterFSM->OnStateChanged.Unsubscribe(this, &PlayerCharacterController::HandleStateChange);
  if (auto health = ProgressOf(m_CharacterHealthSO))
    health->onValueChanged.Unsubscribe(this, &PlayerCharacterController::HandleOnHPChanged);
}

// Runs for each skin that arrives. The base class goes first because CurrentUsingSkin is read
// right after it, and the camouflage controller is fetched before InitFSM and InitWeapon because
// both use it.
void PlayerCharacterController::HandleOnCharacterSkinInitialized(
    const Kestrune::Events::ObjectArray& parameters) {
  if (parameters.empty()) return;
  DVCharacterController::HandleOnCharacterSkinInitialized(parameters);
  CharacterSkin* skin = CurrentUsingSkin();
  if (!skin) return;
  m_AnimationEventTrigger = skin->GetComponent<AnimationEventTrigger>();
  // The pointer names the base method, but a call through a pointer to a virtual method still
  // reaches this class's override.
  if (AnimationEventTrigger* trigger = m_AnimationEventTrigger.get())
    trigger->OnAnimationEventTriggered.Subscribe(static_cast<DVCharacterController*>(this),
                                                 &DVCharacterController::HandleOnAnimEventTrigger);
  m_CamouflageController = skin->GetComponent<CharacterCamouflageController>();
  ::CharacterMovementController* mover = CharacterMovementController();
  CharacterCamouflageController* camouflage = m_CamouflageController.get();
  // Init takes references, so body and energy asset must both exist; if one is missing, the
  // camouflage controller stays without Init.
  if (camouflage && mover && mover->RB() && m_CharacterEnergySO)
    camouflage->Init(*mover->RB(), ControllerAnimator(), *m_CharacterEnergySO);
  InitFSM();
  InitWeapon();
}

void PlayerCharacterController::HandleOnAnimEventTrigger(
    const AnimationEventTrigger::TriggeredEventData& data) {
  DVCharacterController::HandleOnAnimEventTrigger(data);
}

// Replaces the machine and the states with it, so it must not be called from inside a state's own
// step.
void PlayerCharacterController::InitFSM() {
  if (m_CharacterFSM)
    m_CharacterFSM->OnStateChanged.Unsubscribe(this, &PlayerCharacterController::HandleStateChange);
  // Stored before the states are built, because their constructors fetch the machine through
  // CharacterFSM() and would otherwise get null or the old one.
  m_CharacterFSM = std::make_unique<::CharacterFSM>();
  CharacterCamouflageController* camouflage = m_CamouflageController.get();
  m_CharacterFSM->Add(std::make_shared<PlayerFSMState_Idle>(*this, camouflage));
  m_CharacterFSM->Add(std::make_shared<PlayerFSMState_Move>(*this, camouflage));
  m_CharacterFSM->Add(std::make_shared<PlayerFSMState_Attack>(*this, camouflage));
  m_CharacterFSM->Add(std::make_shared<PlayerFSMState_Camouflage>(*this, camouflage));
  // Idle is entered before the subscription below, so this first entry does not reach
  // HandleStateChange.
  m_CharacterFSM->SetCurrentState(PlayerStateID::Idle);
  m_CharacterFSM->OnStateChanged.Subscribe(this, &PlayerCharacterController::HandleStateChange);
}

void PlayerCharacterController::InitWeapon() {
  DVCharacterController::InitWeapon();
  if (!m_WeaponSO) return;
  // A weapon handed over again, or a new skin, draws one ring, not another beside the old.
  if (CircleLineRenderer* old = m_DetectPerimeterCircular.get()) engine::Destroy(&old->sceneObject());
  // The ring is placed beside the player, under the same parent, and is tied to the player through
  // its constraint source.
  CircleLineRenderer* circle = gameplay::InstantiateTemplate<CircleLineRenderer>(
      m_DetectPerimeterCircularPrefab, transform().parent(), this);
  m_DetectPerimeterCircular = circle;
  if (circle) {
    // Radius zero keeps the ring from showing a reach until the level starts or SetWeapon sets
    // one.
    circle->SetRadius(0);
    circle->SetConstraintSource(transform());
  }
  Weapon* weapon = CurrentUsingWeapon();
  CharacterCamouflageController* camouflage = m_CamouflageController.get();
  if (weapon && camouflage) {
    // The weapon's meshes join the camouflaged list, so the weapon does not stay visible on a
    // hidden player.
    for (engine::MeshRenderer* renderer :
         weapon->sceneObject().GetComponentsInChildren<engine::MeshRenderer>(true))
      camouflage->AddMeshToCamouflagedList(*renderer);
  }
}

void PlayerCharacterController::SetWeapon(WeaponItemSO* weapon) {
  m_WeaponSO = weapon;
  InitWeapon();
  // InitWeapon leaves the new ring at radius zero, and a level already running sends no further
  // start event to widen it.
  if (CircleLineRenderer* circle = m_DetectPerimeterCircular.get()) circle->SetRadius(m_DetectRadius);
}

// Leaves the machine in its present state; it merely stops being stepped. The mover is reset
// before it is disabled.
void PlayerCharacterController::SetControllable(bool controllable) {
  m_IsControllable = controllable;
  ::CharacterMovementController* mover = CharacterMovementController();
  if (!controllable) {
    MoveTurnAnimation(0);
    MoveForwardAnimation(0);
    if (mover) mover->ResetMovement();
  }
  if (mover) mover->setEnabled(controllable);
}

// Updates the stored target as well as returning the result. With no weapon it returns false and
// leaves the target as it was; a search that fails clears it.
bool PlayerCharacterController::AcquireEnemy() {
  if (!CurrentUsingWeapon()) return false;
  const engine::Vector3 own = transform().position();
  const std::vector<engine::Collider*> near =
      engine::Physics::OverlapSphere(own, m_DetectRadius, m_opponentLayer);
  if (near.empty()) {
    m_TargetedEnemy.reset();
    MoveTurnAnimation(0);
    return false;
  }
  engine::Collider* nearest = nullptr;
  float best = std::numeric_limits<float>::infinity();
  for (engine::Collider* collider : near) {
    const float distance = glm::length(collider->transform().position() - own);
    // The strict comparison keeps the first of equals: distances 5, 3 and 3 select the second
    // collider. The list is not empty here, so a finite distance sets nearest.
    if (distance < best) {
      best = distance;
      nearest = collider;
    }
  }
  const engine::Vector3 toward = Ext::SafeNormalize(nearest->transform().position() - own);
  engine::RaycastHit sight;
  // An opponent exactly at the player's position gives no direction to cast along and counts as
  // not seen.
  if (toward != engine::Vector3(0) &&
      engine::Physics::BoxCast({own.x, k_CastHeight, own.z}, kSightHalfExtents, toward, sight,
                               transform().rotation(), m_DetectRadius, m_BulletInteractableMask)) {
    engine::Collider* first = sight.collider.get();
    // The target is whatever opponent the box meets first, which may be another one standing in
    // front of the nearest.
    if (first && m_opponentLayer.Contains(first->sceneObject().layer())) {
      if (DVCharacterController* opponent = FromCollider(*first)) {
        m_TargetedEnemy = opponent;
        return true;
      }
    }
  }
  // An obstacle in front of the nearest opponent hides it, even with another one in the open.
  m_TargetedEnemy.reset();
  return false;
}

void PlayerCharacterController::Hit(float hitDamage, engine::Vector3 hitVelocity) {
  if (IsCamouflage()) return;
  DVCharacterController::Hit(hitDamage, hitVelocity);
  // Stored before the health changes, because setValue can lead straight to HandleOnHPChanged,
  // which passes this velocity on to the death.
  m_RecentHitVelocity = hitVelocity;
  if (auto health = ProgressOf(m_CharacterHealthSO))
    health->setValue(std::clamp(health->value() - hitDamage, 0.0f, health->maxValue()));
}

// Reacts to the value and not to the hit, so health set to zero from elsewhere kills too, with the
// last stored velocity.
void PlayerCharacterController::HandleOnHPChanged(Kestrune::Events::ValueDataChanged<float> change) {
  if (change.newValue <= 0) SetCharacterDie(m_RecentHitVelocity);
}

void PlayerCharacterController::SetCharacterDie(engine::Vector3 hitVelocity) {
  DVCharacterController::SetCharacterDie(hitVelocity);
  if (m_WeaponSO) {
    if (CircleLineRenderer* circle = m_DetectPerimeterCircular.get()) circle->sceneObject().SetActive(false);
  }
}

// The ring disappears while the player hides and returns with the next state.
void PlayerCharacterController::HandleStateChange(PlayerFSMState& state) {
  if (!m_WeaponSO) return;
  if (CircleLineRenderer* circle = m_DetectPerimeterCircular.get())
    circle->SetVisual(state.ID() != PlayerStateID::Camouflage);
}

void PlayerCharacterController::HandleLevelStarted(TarnwickGames::LevelController&) {
  m_IsControllable = true;
  if (!m_WeaponSO) return;
  if (CircleLineRenderer* circle = m_DetectPerimeterCircular.get()) circle->SetRadius(m_DetectRadius);
}

// The order matters: Idle's Enter still writes the input to the mover, so the mover is disabled
// only after the switch. Control goes off first, which ends the stepping of the machine.
void PlayerCharacterController::HandleLevelEnded(TarnwickGames::LevelController&) {
  m_IsControllable = false;
  ::CharacterMovementController* mover = CharacterMovementController();
  if (mover) mover->ResetMovement();
  if (m_CharacterFSM) m_CharacterFSM->SetCurrentState(PlayerStateID::Idle);
  MoveTurnAnimation(0);
  MoveForwardAnimation(0);
  if (mover) mover->setEnabled(false);
  if (m_WeaponSO) {
    if (CircleLineRenderer* circle = m_DetectPerimeterCircular.get()) circle->SetRadius(0);
  }
  if (TarnwickGames::CanvasGroupVisibility* hud = m_HUDGroupUI.get()) hud->HideImmediately();
}

void PlayerCharacterController::OnFrame() {
  if (m_IsControllable && m_CharacterFSM) m_CharacterFSM->Update();
}

void PlayerCharacterController::OnPhysicsStep() {
  if (!m_IsControllable) return;
  if (m_CharacterFSM) m_CharacterFSM->PhysicsStep();
  // Runs after the machine's step, so during a melee attack the player keeps aiming whichever
  // state that step chose, at the target it stored.
  if (m_IsMeleeAttacking && m_WeaponSO && m_WeaponSO->WeaponItemType == WeaponType::Melee) AimingAtTarget();
}

// Contacts are passed on without a look at m_IsControllable, here and in the trigger methods
// below, so they can switch states while control is off. Before the first skin there is no machine
// and they are dropped.
void PlayerCharacterController::HandleOnCollisionEnter(const engine::Collision& collision) {
  if (m_CharacterFSM) m_CharacterFSM->CollisionEnter(collision);
}

void PlayerCharacterController::TriggerEnter(engine::Collider& other) {
  if (m_CharacterFSM) m_CharacterFSM->TriggerEnter(other);
}

void PlayerCharacterController::TriggerStay(engine::Collider& other) {
  if (m_CharacterFSM) m_CharacterFSM->TriggerStay(other);
}

void PlayerCharacterController::TriggerExit(engine::Collider& other) {
  if (m_CharacterFSM) m_CharacterFSM->TriggerExit(other);
}
