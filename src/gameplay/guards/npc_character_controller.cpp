/*
 * Gives the behaviour tree's nodes a guard they can command: walking, aiming, firing, the marker
 * and damage. Movement asks the navigation mesh for a path and steers along its first leg, reusing
 * one path member for every query. Damage flows from Hit into the health value, whose change event
 * leads to death. Marker requests are applied at once or, between HoldMarker and ReleaseMarker,
 * collected so that only the last one takes effect.
 */
#include "gameplay/guards/npc_character_controller.h"

#include <algorithm>

#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/sprite.h"
#include "framework/data/range_progress.h"
#include "framework/data/range_progress_so.h"
#include "framework/data/range_value.h"
#include "gameplay/characters/character_movement_controller.h"
#include "gameplay/characters/character_skin.h"
#include "gameplay/characters/character_skin_so.h"
#include "gameplay/characters/extension_methods.h"
#include "gameplay/player/character_camouflage_controller.h"
#include "gameplay/screens/hud_bar_ui.h"
#include "gameplay/weapons/weapon.h"
#include "gameplay/weapons/weapon_item_so.h"

namespace {

namespace Ext = Duskvane::ExtensionMethods;
constexpr float kReachedShare = 0.5f;  // of the detect radius: near enough to a destination

}  // namespace

void NPCCharacterController::Serialize(engine::Archive& archive) {
  DVCharacterController::Serialize(archive);
  archive.Field("m_WalkSpeed", m_WalkSpeed);
  archive.Field("m_RunSpeed", m_RunSpeed);
  archive.Field("m_AvoidancePriority", m_AvoidancePriority);
  archive.Field("m_WalkForceMultiplierMax", m_WalkForceMultiplierMax);
  archive.Field("m_RunForceMultiplierMax", m_RunForceMultiplierMax);
  archive.Field("m_WalkIncreaseSpeed", m_WalkIncreaseSpeed);
  archive.Field("m_RunIncreaseSpeed", m_RunIncreaseSpeed);
  archive.Field("m_Agent", m_Agent);
  archive.Field("m_CharacterHealthSO", m_CharacterHealthSO);
  archive.Field("m_HealthBar", m_HealthBar);
  archive.Field("m_MarkerHUD", m_MarkerHUD);
  archive.Field("m_DetectedSprite", m_DetectedSprite);
  archive.Field("m_InvestigateSprite", m_InvestigateSprite);
  archive.Field("m_CharacterWeaponSO", m_CharacterWeaponSO);
  archive.Field("m_EnemySkinSO", m_EnemySkinSO);
  archive.Field("m_RecentHitVelocity", m_RecentHitVelocity);
}

engine::SpriteRenderer* NPCCharacterController::MarkerHUD() const { return m_MarkerHUD.get(); }

void NPCCharacterController::OnCreate() {
  // The base's creation hook is not run: a guard does not follow the skin in use.
  m_CharacterSkinSO = m_EnemySkinSO;
  // Both records are in place before the skin is initialised below, because the handler for that
  // event goes on to InitWeapon.
  m_WeaponSO = m_CharacterWeaponSO;

  float minimum = 0, maximum = 0;
  if (RangeFloatProgressSO* health = m_CharacterHealthSO.get()) {
    minimum = health->rangeProgress()->minValue();
    maximum = health->rangeProgress()->maxValue();
  }
  // The health record supplies only the limits. Each guard gets its own progress, starting full,
  // so guards that share a record do not share damage.
  m_HealthProgress =
      std::make_shared<RangeProgress<float>>(std::make_shared<RangeFloatValue>(minimum, maximum), maximum);
  m_HealthProgress->onValueChanged.Subscribe(this, &NPCCharacterController::HandleHPChanged);
  if (HUDBarUI* bar = m_HealthBar.get()) bar->InitHUD(m_HealthProgress);

  CharacterSkinSO* record = m_CharacterSkinSO.get();
  // Health is set up before the early returns, so a guard without a skin can still be hurt.
  if (!record) return;
  CharacterSkin* skin = record->InstantiateSkin(transform());
  m_CurrentUsingSkin = skin;
  if (!skin) return;
  // Guards never hide.
  if (auto* camouflage = skin->GetComponentInChildren<CharacterCamouflageController>(true))
    engine::Destroy(camouflage, true);
  // Subscribing comes before InitSkin, so an event raised during that call is not missed.
  skin->OnCharacterSkinInitialized.Subscribe(this, &NPCCharacterController::HandleOnCharacterSkinInitialized);
  skin->InitSkin(SkinController());
}

void NPCCharacterController::OnDestroy() {
  DVCharacterController::OnDestroy();
  if (m_HealthProgress)
    m_HealthProgress->onValueChanged.Unsubscribe(this, &NPCCharacterController::HandleHPChanged);
}

void NPCCharacterController::HandleOnCharacterSkinInitialized(
    const Kestrune::Events::ObjectArray& parameters) {
  DVCharacterController::HandleOnCharacterSkinInitialized(parameters);
  if (CharacterSkin* skin = m_CurrentUsingSkin.get()) {
    m_AnimationEventTrigger = skin->GetComponentInChildren<AnimationEventTrigger>(true);
    // The listener is passed as the base class because the handler is a member of that class.
    if (AnimationEventTrigger* trigger = m_AnimationEventTrigger.get())
      trigger->OnAnimationEventTriggered.Subscribe(static_cast<DVCharacterController*>(this),
                                                   &DVCharacterController::HandleOnAnimEventTrigger);
  }
  InitWeapon();
}

void NPCCharacterController::InitWeapon() { DVCharacterController::InitWeapon(); }

bool NPCCharacterController::PathTo(const engine::Vector3& from, const engine::Vector3& target) {
  // Each query writes to the same m_Path, so its corners or length must be read before the next
  // one.
  return engine::NavMesh::CalculatePath(from, target, engine::NavMesh::kAllAreas, m_Path);
}

// Sets the direction for the first leg only; later corners are followed by calling this again as
// the guard moves.
void NPCCharacterController::SetNavMeshDestination(engine::Vector3 targetPosition, NPCMovementType moveType) {
  ::CharacterMovementController* mover = m_characterMovementController.get();
  if (!mover) return;
  const bool walking = moveType == NPCMovementType::Walk;
  mover->SetMovementSpeed(walking ? m_WalkSpeed : m_RunSpeed);
  mover->SetAdaptiveForceMultiplierMax(walking ? m_WalkForceMultiplierMax : m_RunForceMultiplierMax);
  mover->SetAdaptiveForceIncreaseSpeed(walking ? m_WalkIncreaseSpeed : m_RunIncreaseSpeed);
  engine::Rigidbody* body = mover->RB();
  // The path starts at the body's position when there is one, and the direction below is measured
  // from that same point.
  const engine::Vector3 from = body ? body->position() : transform().position();
  if (!PathTo(from, targetPosition)) {
    ResetMovement();
    return;
  }
  MoveForwardAnimation(walking ? k_WalkForward : 1.0f);
  const auto& corners = m_Path.corners();
  // Corner 0 is the start and corner 1 the next turn: from the origin with corner 1 at (3, 0, 4)
  // the direction is (0.6, 0, 0.8). With fewer corners there is nowhere to head, and the reset
  // also undoes the animation set just above.
  if (corners.size() >= 2) {
    mover->SetMoveDirection(Ext::SafeNormalize(corners[1] - from));
  } else {
    ResetMovement();
  }
}

void NPCCharacterController::ResetMovement() {
  if (::CharacterMovementController* mover = m_characterMovementController.get()) mover->ResetMovement();
  MoveForwardAnimation(0);
}

bool NPCCharacterController::IsReachedDestination(engine::Vector3 targetPosition) {
  // A detect radius of 5 counts as reached within 2.5 metres of path.
  return IsReachedDestination(targetPosition, m_DetectRadius * kReachedShare);
}

bool NPCCharacterController::IsReachedDestination(engine::Vector3 targetPosition, float stopDistance) {
  // The distance is the length of the walk, not the straight line: a point 1 metre away behind a
  // wall, but 12 metres on foot, is not reached at 2.5.
  return PathTo(transform().position(), targetPosition) && Ext::GetPathLength(m_Path) <= stopDistance;
}

// Tests only that the navigation mesh comes within k_OnMeshDistance of the point; it does not look
// for a route from the guard.
bool NPCCharacterController::IsReachableDestination(engine::Vector3 targetPosition) const {
  engine::NavMeshHit hit;
  return engine::NavMesh::SamplePosition(targetPosition, hit, k_OnMeshDistance, engine::NavMesh::kAllAreas);
}

bool NPCCharacterController::IsReachableDestination() const {
  const engine::NavMeshAgent* agent = m_Agent.get();
  // This overload asks about the path the agent already holds, and answers false without an agent.
  return agent && agent->hasPath();
}

// No path and a path that is too long both give -1, while 0 is a valid length, so callers must
// test for a negative. A walk of 8 metres returns 8 for a stop distance of 10 and -1 for 5.
float NPCCharacterController::GetPathDistance(engine::Vector3 targetPosition, float stopDistance) {
  if (!PathTo(transform().position(), targetPosition)) return -1;
  const float length = Ext::GetPathLength(m_Path);
  return length <= stopDistance ? length : -1;
}

void NPCCharacterController::ShowHUDMarker(bool show, MarkerType markerType) {
  engine::SpriteRenderer* marker = m_MarkerHUD.get();
  if (!marker) return;
  // Points at the member rather than copying the shared pointer; the member lives as long as the
  // controller, so the address can be kept until release.
  const std::shared_ptr<engine::Sprite>* sprite =
      markerType == MarkerType::Detected ? &m_DetectedSprite : &m_InvestigateSprite;
  // While held, each call overwrites the one before it.
  if (m_MarkerHeld) {
    m_MarkerWanted = show;
    m_SpriteWanted = sprite;
  } else {
    SetMarker(*marker, sprite, show);
  }
}

void NPCCharacterController::HoldMarker() {
  const engine::SpriteRenderer* marker = m_MarkerHUD.get();
  m_MarkerHeld = marker != nullptr;
  if (!marker) return;
  // The object's real state is read once and tracked in m_MarkerShown afterwards, so code that
  // switches the marker elsewhere would leave this record stale.
  if (!m_MarkerShown) m_MarkerShown = marker->sceneObject().activeSelf();
  // Starting from the current state with no sprite means a step without any request changes
  // nothing.
  m_MarkerWanted = *m_MarkerShown;
  m_SpriteWanted = nullptr;
}

void NPCCharacterController::ReleaseMarker() {
  if (!m_MarkerHeld) return;
  // The hold ends even if the marker has gone during the step, so later requests are not merely
  // recorded.
  m_MarkerHeld = false;
  if (engine::SpriteRenderer* marker = m_MarkerHUD.get()) SetMarker(*marker, m_SpriteWanted, m_MarkerWanted);
}

void NPCCharacterController::SetMarker(engine::SpriteRenderer& marker,
                                       const std::shared_ptr<engine::Sprite>* sprite, bool show) {
  // The raw pointer is kept only to recognise the sprite last set; a null argument leaves the
  // picture as it is.
  if (sprite && m_MarkerSprite != sprite->get()) {
    marker.setSprite(*sprite);
    m_MarkerSprite = sprite->get();
  }
  // Switching an object on or off wakes or stops its components: only a real change does it.
  if (m_MarkerShown == show) return;
  marker.sceneObject().SetActive(show);
  m_MarkerShown = show;
}

void NPCCharacterController::SetTargeted(DVCharacterController* targeted) {
  if (m_TargetedEnemy.get() != targeted) m_TargetedEnemy = targeted;
}

void NPCCharacterController::AttackPlayer() {
  // Firing needs a target here and a weapon ready to attack in Fire; if either is missing the call
  // does nothing.
  if (m_TargetedEnemy) Fire();
}

void NPCCharacterController::AimingAtTarget() { AimAtTarget(); }

void NPCCharacterController::Fire() {
  Weapon* weapon = m_CurrentUsingWeapon.get();
  if (weapon && weapon->IsAttackable()) FireWeapon();
}

bool NPCCharacterController::AcquireEnemy() { return bool(m_TargetedEnemy); }

void NPCCharacterController::Hit(float hitDamage, engine::Vector3 hitVelocity) {
  m_IsHit = true;
  DVCharacterController::Hit(hitDamage, hitVelocity);
  // The velocity is stored before the health changes, because setValue can lead through
  // HandleHPChanged to SetCharacterDie, which is given this value. The hit flag stays set
  // throughout that chain.
  m_RecentHitVelocity = hitVelocity;
  if (m_HealthProgress) {
    // Not std::clamp: a range authored upside down must not be undefined behaviour.
    const float value = m_HealthProgress->value() - hitDamage;
    // With a range of 0 to 100, a hit of 25 at health 10 gives -15, which is raised to 0; the
    // handler sees that 0 and the guard dies.
    m_HealthProgress->setValue(
        std::min(std::max(value, m_HealthProgress->minValue()), m_HealthProgress->maxValue()));
  }
  m_IsHit = false;
}

void NPCCharacterController::HandleHPChanged(Kestrune::Events::ValueDataChanged<float> changed) {
  if (changed.newValue <= 0) SetCharacterDie(m_RecentHitVelocity);
}

void NPCCharacterController::SetCharacterDie(engine::Vector3 hitVelocity) {
  DVCharacterController::SetCharacterDie(hitVelocity);
  // With the marker hidden, the type given here only decides which sprite it is left with.
  ShowHUDMarker(false, MarkerType::Investigate);
}
