/*
 * Dresses a character and runs the fight steps that every kind shares. A skin record leads through
 * SpawnSkin to a skin, whose initialized event delivers the ragdoll and the animator; InitWeapon
 * finds the hand through that animator, so it belongs after the event. Aiming keeps
 * m_TargetedEnemy up to date, and Fire passes the virtual AcquireEnemy before FireWeapon starts
 * the animation and the weapon. Death hands the figure over from mover and animator to the
 * ragdoll. A missing animator, mover or weapon makes the steps that need it do nothing.
 */
#include "gameplay/characters/dv_character_controller.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "framework/events/game_event_handler.h"
#include "framework/physics/dragdoll_controller.h"
#include "gameplay/characters/character_movement_controller.h"
#include "gameplay/characters/character_skin.h"
#include "gameplay/characters/character_skin_so.h"
#include "gameplay/characters/extension_methods.h"
#include "gameplay/characters/template_instance.h"
#include "gameplay/weapons/weapon.h"
#include "gameplay/weapons/weapon_item_so.h"
#include "ui/audio/sound_manager.h"
#include "ui/visibility/canvas_group_visibility.h"

namespace {

using Kestrune::Events::GameEventHandler;
using Kestrune::Events::ObjectArray;
namespace Ext = Duskvane::ExtensionMethods;

const engine::Vector3 kUp(0, 1, 0);
const engine::Vector3 kAimHalfExtents(0.2f, 0.1f, 0.5f);  // metres
constexpr float kParallel = 1e-15f;                       // below it two directions make no angle
constexpr const char* kAttackTrigger = "Attack";
constexpr const char* kHitTrigger = "Hit";
constexpr const char* kArmedBool = "Armed";

/// The item that a payload element holds, whichever handle it came in.
ItemSO* ItemOf(const std::any& element) {
  // any_cast matches the exact stored type and does not convert to a base class, so a handle or
  // pointer to a skin record needs its own test beside the ItemSO ones. An empty element yields
  // null.
  if (const auto* item = std::any_cast<engine::Ref<ItemSO>>(&element)) return item->get();
  if (const auto* skin = std::any_cast<engine::Ref<CharacterSkinSO>>(&element)) return skin->get();
  if (const auto* raw = std::any_cast<ItemSO*>(&element)) return *raw;
  if (const auto* rawSkin = std::any_cast<CharacterSkinSO*>(&element)) return *rawSkin;
  return nullptr;
}

// Accepts a Ref or a raw pointer to exactly T; anything else gives an empty Ref, which the caller
// stores, clearing what it had.
template <typename T>
engine::Ref<T> RefOf(const std::any& element) {
  if (const auto* ref = std::any_cast<engine::Ref<T>>(&element)) return *ref;
  if (const auto* raw = std::any_cast<T*>(&element)) return engine::Ref<T>(*raw);
  return {};
}

// Replaces the height instead of adding to it: a character at (3, 2, 4) casts from (3, 0.5, 4).
engine::Vector3 FlatCastOrigin(const engine::Vector3& position) {
  return {position.x, DVCharacterController::k_CastHeight, position.z};
}

}  // namespace

// The target, the spawned weapon, the move direction and the attacking, dead and hit-animation
// flags are run-time state and are not archived.
void DVCharacterController::Serialize(engine::Archive& archive) {
  archive.Field("m_characterMovementController", m_characterMovementController);
  archive.Field("m_AimingTurnSpeed", m_AimingTurnSpeed);
  archive.Field("m_DetectRadius", m_DetectRadius);
  archive.Field("m_opponentLayer", m_opponentLayer);
  archive.Field("m_ObstacleLayer", m_ObstacleLayer);
  archive.Field("m_BulletInteractableMask", m_BulletInteractableMask);
  archive.Field("m_Animator", m_Animator);
  archive.Field("m_DefaultAnimator", m_DefaultAnimator);
  archive.Field("m_ForwardAnimationKey", m_ForwardAnimationKey);
  archive.Field("m_TurnAnimationKey", m_TurnAnimationKey);
  archive.Field("m_AnimationEventTrigger", m_AnimationEventTrigger);
  archive.Field("m_RagdollHitVelocityMultiplier", m_RagdollHitVelocityMultiplier);
  archive.Field("m_RagdollFallOff", m_RagdollFallOff);
  archive.Field("m_CanvasGroupVisibility", m_CanvasGroupVisibility);
  archive.Field("m_dragdollController", m_dragdollController);
  archive.Field("m_CurrentUsingSkin", m_CurrentUsingSkin);
  archive.Field("m_CharacterSkinSO", m_CharacterSkinSO);
  archive.Field("m_WeaponSO", m_WeaponSO);
}

engine::Animator* DVCharacterController::ControllerAnimator() const { return m_Animator.get(); }
::CharacterMovementController* DVCharacterController::CharacterMovementController() const {
  return m_characterMovementController.get();
}
Weapon* DVCharacterController::CurrentUsingWeapon() const { return m_CurrentUsingWeapon.get(); }
CharacterSkin* DVCharacterController::CurrentUsingSkin() const { return m_CurrentUsingSkin.get(); }
CharacterSkinSO* DVCharacterController::CharacterSkinRecord() const { return m_CharacterSkinSO.get(); }
WeaponItemSO* DVCharacterController::WeaponRecord() const { return m_WeaponSO.get(); }
TarnwickGames::DragdollController* DVCharacterController::RagdollController() const {
  return m_dragdollController.get();
}

void DVCharacterController::ArmedAnimation(bool value) {
  if (engine::Animator* animator = m_Animator.get()) animator->SetBool(kArmedBool, value);
}
void DVCharacterController::MoveForwardAnimation(float value) {
  if (engine::Animator* animator = m_Animator.get()) animator->SetFloat(m_ForwardAnimationKey, value);
}
void DVCharacterController::MoveTurnAnimation(float value) {
  if (engine::Animator* animator = m_Animator.get()) animator->SetFloat(m_TurnAnimationKey, value);
}

// The weapon record decides as soon as there is one: if its WeaponAnimator is empty, the result is
// null and not the default animator.
engine::AnimatorController* DVCharacterController::SkinController() const {
  WeaponItemSO* weapon = m_WeaponSO.get();
  return weapon ? weapon->WeaponAnimator.get() : m_DefaultAnimator.get();
}

void DVCharacterController::SetLayerOneWeight(float weight) {
  engine::Animator* animator = m_Animator.get();
  // An animator with a single layer has a count of 1 and no index 1, so it is left alone.
  if (animator && animator->layerCount() > k_ArmedLayer) animator->SetLayerWeight(k_ArmedLayer, weight);
}

void DVCharacterController::SpawnSkin(bool atOrigin) {
  CharacterSkinSO* record = m_CharacterSkinSO.get();
  if (!record) return;
  CharacterSkin* skin = record->InstantiateSkin(transform());
  m_CurrentUsingSkin = skin;
  if (!skin) return;
  if (atOrigin) {
    skin->transform().setLocalPosition(engine::Vector3(0));
    skin->transform().setLocalRotation(engine::Quaternion(1, 0, 0, 0));
  }
  // Subscribed before InitSkin, so that an event raised during that call already reaches the
  // handler.
  skin->OnCharacterSkinInitialized.Subscribe(this, &DVCharacterController::HandleOnCharacterSkinInitialized);
  skin->InitSkin(SkinController());
}

void DVCharacterController::OnCreate() {
  GameEventHandler::AddActionEvent(CharacterSkinEventCode::OnCharacterSkinUsed, this,
                                   &DVCharacterController::HandleOnCharacterSkinUsed);
  SpawnSkin(false);
}

void DVCharacterController::OnDestroy() {
  if (AnimationEventTrigger* trigger = m_AnimationEventTrigger.get())
    trigger->OnAnimationEventTriggered.Unsubscribe(this, &DVCharacterController::HandleOnAnimEventTrigger);
  GameEventHandler::RemoveActionEvent(CharacterSkinEventCode::OnCharacterSkinUsed, this,
                                      &DVCharacterController::HandleOnCharacterSkinUsed);
}

// Only element 1 is read. The old weapon is destroyed along with the skin, and this method does
// not call InitWeapon itself, so m_CurrentUsingWeapon stays empty until something does.
void DVCharacterController::HandleOnCharacterSkinUsed(const ObjectArray& parameters) {
  if (parameters.size() < 2) return;
  // The skin manager sends skin records only; anything else leaves the character as it is.
  auto* record = dynamic_cast<CharacterSkinSO*>(ItemOf(parameters[1]));
  if (!record) return;
  if (CharacterSkin* skin = m_CurrentUsingSkin.get()) {
    skin->OnCharacterSkinInitialized.Unsubscribe(this,
                                                 &DVCharacterController::HandleOnCharacterSkinInitialized);
    engine::Destroy(&skin->sceneObject());
  }
  if (Weapon* weapon = m_CurrentUsingWeapon.get()) engine::Destroy(&weapon->sceneObject());
  // Cleared before SpawnSkin, because the initialized handler may fill in the new animator and
  // ragdoll during that call; clearing afterwards would drop them.
  m_Animator.reset();
  m_dragdollController.reset();
  m_CurrentUsingWeapon.reset();
  m_CurrentUsingSkin.reset();
  m_CharacterSkinSO = record;
  SpawnSkin(true);
}

// An empty payload keeps the current references, while a payload of one element sets the ragdoll
// and clears the animator.
void DVCharacterController::HandleOnCharacterSkinInitialized(const ObjectArray& parameters) {
  if (parameters.empty()) return;
  m_dragdollController = RefOf<TarnwickGames::DragdollController>(parameters[0]);
  m_Animator =
      parameters.size() > 1 ? RefOf<engine::Animator>(parameters[1]) : engine::Ref<engine::Animator>();
}

// The event's text opens and closes two windows: AttackStart to AttackEnd marks a melee attack,
// and HitStart to HitEnd keeps Hit from setting its trigger again. Other texts change nothing, and
// a window stays open until its end text arrives.
void DVCharacterController::HandleOnAnimEventTrigger(const AnimationEventTrigger::TriggeredEventData& data) {
  if (data.stringParam == "AttackStart") m_IsMeleeAttacking = true;
  if (data.stringParam == "AttackEnd") m_IsMeleeAttacking = false;
  if (data.stringParam == "HitStart") m_CanTriggerHitAnim = false;
  if (data.stringParam == "HitEnd") m_CanTriggerHitAnim = true;
}

void DVCharacterController::InitWeapon() {
  WeaponItemSO* record = m_WeaponSO.get();
  if (!record) return;
  // A weapon handed over again replaces the one in hand rather than joining it.
  if (Weapon* held = m_CurrentUsingWeapon.get()) engine::Destroy(&held->sceneObject());
  engine::Animator* animator = m_Animator.get();
  // Without an animator or a right-hand bone the weapon hangs on the character itself, with the
  // same offsets from the record.
  engine::Transform* hand =
      animator ? animator->GetBoneTransform(engine::HumanBodyBones::RightHand) : nullptr;
  Weapon* weapon =
      gameplay::InstantiateTemplate<Weapon>(record->WeaponPrefab, hand ? hand : &transform(), this);
  m_CurrentUsingWeapon = weapon;
  if (!weapon) return;
  weapon->transform().setLocalPosition(record->WeaponHandlePosition);
  weapon->transform().setLocalEulerAngles(record->WeaponHandleEuler);
  weapon->InitWeapon(*record, transform(), m_BulletInteractableMask, m_opponentLayer,
                     m_AnimationEventTrigger.get());
  // Reached only when a weapon was spawned; it overwrites the archived radius, which is also the
  // length of the aiming cast.
  m_DetectRadius = record->WeaponAttackRange;
}

// The link is looked for on the collider's own object first, then on the object of its rigidbody.
// The character must sit beside the mover that the link names; a break anywhere in this chain
// gives null.
DVCharacterController* DVCharacterController::FromCollider(const engine::Collider& collider) {
  auto* link = collider.sceneObject().GetComponent<::CharacterMovementController::Link>();
  if (!link) {
    if (engine::Rigidbody* body = collider.attachedRigidbody())
      link = body->sceneObject().GetComponent<::CharacterMovementController::Link>();
  }
  if (!link) return nullptr;
  ::CharacterMovementController* mover = link->Controller.get();
  return mover ? mover->GetComponent<DVCharacterController>() : nullptr;
}

void DVCharacterController::AimAtTarget() {
  DVCharacterController* target = m_TargetedEnemy.get();
  if (!target) return;
  ::CharacterMovementController* mover = m_characterMovementController.get();
  const engine::Vector3 own = transform().position();
  const engine::Vector3 d = Ext::SafeNormalize(target->transform().position() - own);
  if (mover) {
    mover->SetRotationGradually(engine::LookRotation(d, kUp),
                                m_AimingTurnSpeed * engine::Time::fixedDeltaTime());
    const engine::Vector3 v = Ext::SafeNormalize(mover->TargetXZVelocity());
    float angle = 0;
    // A character that stands still, or stands on its target, has a zero vector here. The test
    // avoids the division by zero and leaves the angle at 0; the clamp below keeps rounding from
    // pushing acos out of its range.
    if (std::sqrt(glm::dot(d, d) * glm::dot(v, v)) >= kParallel) {
      const float cosine =
          std::clamp(glm::dot(d, v) / std::sqrt(glm::dot(d, d) * glm::dot(v, v)), -1.0f, 1.0f);
      angle = glm::degrees(std::acos(cosine));
    }
    // The sign tells the side of the movement as seen when facing the target: target along +z and
    // movement along +x give 0 * 0 - 1 * 1 = -1, so -90; movement along -x gives +90.
    MoveTurnAnimation(d.x * v.z - d.z * v.x < 0 ? -angle : angle);
  }
  engine::RaycastHit hit;
  if (engine::Physics::BoxCast(FlatCastOrigin(own), kAimHalfExtents, transform().forward(), hit,
                               transform().rotation(), m_DetectRadius)) {
    engine::Collider* collider = hit.collider.get();
    // The cast is given no layer argument, so the layer is tested on its hit; a hit on another
    // layer keeps the old target.
    if (collider && m_opponentLayer.Contains(collider->sceneObject().layer())) {
      if (DVCharacterController* locked = FromCollider(*collider)) {
        m_TargetedEnemy = locked;
        // A new lock faces the opponent at once, overriding the gradual turn requested above.
        if (mover) {
          const engine::Vector3 toTarget = Ext::SafeNormalize(locked->transform().position() - own);
          mover->SetRotation(engine::LookRotation(toTarget, kUp));
        }
      }
    }
  }
}

void DVCharacterController::AimingAtTarget() {
  if (!m_TargetedEnemy) return;
  AimAtTarget();
  if (m_TargetedEnemy) Fire();
}

void DVCharacterController::Fire() {
  Weapon* weapon = m_CurrentUsingWeapon.get();
  // AcquireEnemy is asked before the weapon's readiness, so an override that searches for an
  // opponent runs even while the weapon cannot attack yet.
  if (!weapon || !AcquireEnemy() || !weapon->IsAttackable()) return;
  FireWeapon();
}

// Tests neither the enemy nor the weapon's readiness, so a caller must settle both first, as Fire
// does. Only a melee weapon turns the character here; for others the direction is whatever aiming
// left.
void DVCharacterController::FireWeapon() {
  Weapon* weapon = m_CurrentUsingWeapon.get();
  if (!weapon) return;
  WeaponItemSO* record = m_WeaponSO.get();
  DVCharacterController* target = m_TargetedEnemy.get();
  ::CharacterMovementController* mover = m_characterMovementController.get();
  if (record && record->WeaponItemType == WeaponType::Melee && target && mover) {
    const engine::Vector3 toTarget =
        Ext::SafeNormalize(target->transform().position() - transform().position());
    mover->SetRotation(engine::LookRotation(toTarget, transform().up()));
  }
  if (engine::Animator* animator = m_Animator.get()) animator->SetTrigger(kAttackTrigger);
  weapon->Attack();
}

// Subtracts no health: the damage only goes to the listeners. They hear of hits between HitStart
// and HitEnd too, when the animation trigger is withheld.
void DVCharacterController::Hit(float hitDamage, engine::Vector3 hitVelocity) {
  if (OnCharacterHit.HasListeners()) OnCharacterHit.Raise(hitDamage, hitVelocity);
  if (m_CanTriggerHitAnim) {
    if (engine::Animator* animator = m_Animator.get()) animator->SetTrigger(kHitTrigger);
  }
}

// The order matters. Listeners are told first, while IsDead is still false and the mover has not
// yet been stopped; the mover is disabled before the ragdoll is enabled, and the animator goes off
// only after the spine has been read from it.
void DVCharacterController::SetCharacterDie(engine::Vector3 hitVelocity) {
  SetLayerOneWeight(0);
  if (OnCharacterDefeated.HasListeners()) OnCharacterDefeated.Raise(*this);
  m_IsDead = true;
  ::CharacterMovementController* mover = m_characterMovementController.get();
  if (mover) {
    mover->ResetMovement();
    mover->setEnabled(false);
  }
  engine::Animator* animator = m_Animator.get();
  if (TarnwickGames::DragdollController* ragdoll = m_dragdollController.get()) {
    // Asking for a bone poses the whole figure, so the ragdoll starts from the pose of the last frame.
    engine::Transform* spine = animator ? animator->GetBoneTransform(engine::HumanBodyBones::Spine) : nullptr;
    ragdoll->setEnabled(true);
    // The push is centred on the spine, or on the character's own position when there is no
    // animator or no such bone.
    ragdoll->AddForce(hitVelocity * m_RagdollHitVelocityMultiplier,
                      spine ? spine->position() : transform().position(), m_RagdollFallOff,
                      engine::ForceMode::Impulse);
  }
  if (animator) animator->setEnabled(false);
  if (TarnwickGames::CanvasGroupVisibility* panel = m_CanvasGroupVisibility.get()) panel->HideImmediately();
  for (engine::Rigidbody* body : sceneObject().GetComponentsInChildren<engine::Rigidbody>(true))
    body->setMass(k_DeadBodyMass);
  if (auto* sounds = TarnwickGames::Template::SoundManager::Instance())
    sounds->PlaySFX(SFX::EliminateTarget, 1);
  if (mover) mover->ResetMovement();
}

// Stops the base Fire before it attacks; a subclass that is to fire through it must override this.
bool DVCharacterController::AcquireEnemy() { return false; }
