/*
 * Hides the player at a cover in two steps: AcquireNearestCoverObject searches and keeps the ray
 * hit, the cover and its type, then ActivateCamouflaging uses them to pose the body and switch the
 * look. ExitCamouflage undoes the look, the animation and the layer, and starts a short lock that
 * OnFrame counts down. OnFrame also spends the energy or starts its refill, and OnPhysicsStep
 * holds the pose at a high cover. Init has to run first, as it supplies the body, the animator and
 * the energy.
 */
#include "gameplay/player/character_camouflage_controller.h"

#include <algorithm>
#include <set>

#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "framework/data/range_progress.h"
#include "framework/data/range_progress_so.h"
#include "gameplay/characters/character_movement_controller.h"
#include "gameplay/characters/dv_character_controller.h"
#include "gameplay/characters/extension_methods.h"
#include "gameplay/input/virtual_joystick_shared_data.h"
#include "ui/audio/sound_ids.h"
#include "ui/audio/sound_manager.h"

namespace {
namespace Ext = Duskvane::ExtensionMethods;
// Animator layer whose weight is 0 while hidden and 1 again afterwards. Its index is compared with
// the layer count before use, so an animator without that layer is left alone.
constexpr int kArmedLayer = DVCharacterController::k_ArmedLayer;
}  // namespace

void CharacterCamouflageController::Serialize(engine::Archive& archive) {
  archive.Field("m_Input", m_Input);
  archive.Field("m_CoverObjectDetectRange", m_CoverObjectDetectRange);
  archive.Field("m_CoverObjectLayer", m_CoverObjectLayer);
  archive.Field("m_LowCoverLayer", m_LowCoverLayer);
  archive.Field("m_HighCoverLayer", m_HighCoverLayer);
  archive.Field("m_HighCoverActivateAnimationKey", m_HighCoverActivateAnimationKey);
  archive.Field("m_StealthAnimationKey", m_StealthAnimationKey);
  archive.Field("m_LowCoverActivateAnimationKey", m_LowCoverActivateAnimationKey);
  archive.Field("m_SkinnedMeshRenderes", m_SkinnedMeshRenderes);
}

engine::Transform* CharacterCamouflageController::NearestCoverObject() const {
  return m_NearestCoverObject.get();
}
VirtualJoyStickSharedData* CharacterCamouflageController::Input() const { return m_Input.get(); }
bool CharacterCamouflageController::IsRefilling() const { return CR_RefillRunner.IsRunning(); }

// Null before Init; callers take that as having no energy and do nothing.
std::shared_ptr<RangeProgress<float>> CharacterCamouflageController::Energy() const {
  RangeFloatProgressSO* energy = m_CharacterEnergySO.get();
  return energy ? energy->rangeProgress() : nullptr;
}

bool CharacterCamouflageController::CanCamouflage() const {
  auto energy = Energy();
  return energy && energy->value() > energy->minValue();
}

// The body's present layer is remembered as the one ExitCamouflage restores, so call this while
// the body is not hidden.
void CharacterCamouflageController::Init(engine::Rigidbody& rb, engine::Animator* animator,
                                         RangeFloatProgressSO& energySO) {
  m_Rigidbody = rb;
  m_Animator = animator;
  m_CharacterEnergySO = energySO;
  m_RigidbodyOriginalLayer = rb.sceneObject().layer();
  auto energy = energySO.rangeProgress();
  energy->setValue(energy->maxValue());
}

// A cover must pass two tests: its collider overlaps the sphere around the player, and it is the
// first thing the ray along the drag meets. The sphere is centred at the player's own height, the
// ray starts at the fixed cast height. A failed search leaves the previous cover and type in
// place, so callers must go by the return value.
bool CharacterCamouflageController::AcquireNearestCoverObject() {
  if (m_PreventInstantlyReCamouflageThreshold > 0) return false;
  const engine::Vector3 at = transform().position();
  const std::vector<engine::Collider*> near =
      engine::Physics::OverlapSphere(at, m_CoverObjectDetectRange, m_CoverObjectLayer);
  if (near.empty()) return false;
  const engine::Vector3 drag = m_Input ? m_Input->NormalizedDrag() : engine::Vector3(0);
  // The drag is a screen vector: its y becomes z on the ground plane, so (0, 1) looks along +z.
  const engine::Vector3 direction = Ext::SafeNormalize({drag.x, 0, drag.y});
  // Clears the earlier hit, so that after a search without a drag ActivateCamouflaging finds no
  // collider and stops.
  hit = {};
  // Without a drag the ray has no direction: standing still finds no cover.
  if (direction == engine::Vector3(0)) return false;
  if (!engine::Physics::Raycast({at.x, DVCharacterController::k_CastHeight, at.z}, direction, hit,
                                m_CoverObjectDetectRange, m_CoverObjectLayer))
    return false;
  engine::Collider* collider = hit.collider.get();
  if (!collider || std::find(near.begin(), near.end(), collider) == near.end()) return false;
  m_NearestCoverObject = collider->transform();
  const int layer = collider->sceneObject().layer();
  // The low test runs last, so a layer in both masks counts as low. A layer in neither keeps the
  // type of the earlier search.
  if (m_HighCoverLayer.Contains(layer)) coverObjectType_ = CoverObjectType::High;
  if (m_LowCoverLayer.Contains(layer)) coverObjectType_ = CoverObjectType::Low;
  return true;
}

// Clears both flags whatever the cover type, so leaving needs no knowledge of how the hiding
// began.
void CharacterCamouflageController::SetCoverBools(bool value) {
  engine::Animator* animator = m_Animator.get();
  if (!animator) return;
  animator->SetBool(m_HighCoverActivateAnimationKey, value);
  animator->SetBool(m_LowCoverActivateAnimationKey, value);
}

// Does nothing without energy above the minimum, without a cover, or when already hidden. Past
// these checks the body is stopped at once, even if the stored hit then turns out to be unusable.
void CharacterCamouflageController::ActivateCamouflaging() {
  auto energy = Energy();
  if (!energy || energy->value() <= energy->minValue() || !m_NearestCoverObject || m_IsCamouflageActivated)
    return;
  engine::Rigidbody* body = m_Rigidbody.get();
  if (body) body->setVelocity(engine::Vector3(0));
  engine::Collider* collider = hit.collider.get();
  if (!collider) return;
  // The hit and the remembered cover can come from different searches; the pose below is built
  // from the hit, so they have to agree.
  if (&collider->transform() != m_NearestCoverObject.get()) {
    m_CoverHorizontalDirection = engine::Vector3(0);
    return;
  }
  engine::Animator* animator = m_Animator.get();
  if (animator && animator->layerCount() > kArmedLayer) animator->SetLayerWeight(kArmedLayer, 0);
  if (coverObjectType_ == CoverObjectType::High) {
    // The surface normal points away from the wall, so facing along it puts the back to the cover.
    // Turning towards the movement is switched off first, as it would work against this pose. The
    // snap takes x and z from the hit and keeps the body's own height.
    const engine::Vector3 n = hit.normal;
    m_CoverSurfaceDirection = n;
    if (auto* mover = GetComponentInParent<CharacterMovementController>())
      mover->SetLookAtMoveDirection(false);
    if (body) {
      body->MoveRotation(engine::LookRotation(n, transform().up()));
      body->MovePosition({hit.point.x, body->position().y, hit.point.z});
    }
    // The slide direction along the wall: the normal turned 90 degrees about the cover's up axis.
    // With up (0, 1, 0), a normal of (0, 0, 1) gives (1, 0, 0).
    m_CoverHorizontalDirection = glm::angleAxis(glm::radians(90.0f), collider->transform().up()) * n;
    if (animator) animator->SetBool(m_HighCoverActivateAnimationKey, true);
    // Only a high cover changes the body's layer; at a low one the body keeps its layer and its
    // free movement.
    if (body) body->sceneObject().setLayer(engine::LayerMask::NameToLayer(k_HiddenLayerName));
  } else if (coverObjectType_ == CoverObjectType::Low) {
    if (animator) animator->SetBool(m_LowCoverActivateAnimationKey, true);
  }
  m_IsCamouflageActivated = true;
  ActivateCamouflage(true);
  if (auto* sounds = TarnwickGames::Template::SoundManager::Instance()) sounds->PlaySFX(SFX::BeCamoflage, 1);
}

void CharacterCamouflageController::ExitCamouflage() {
  SetCoverBools(false);
  // One frame's length serves as the lock. After an exit in a 16 ms frame, an update of 16 ms
  // clears it, while one of 10 ms leaves 6 ms for the next. Until then AcquireNearestCoverObject
  // refuses, and the activated flag stays set.
  m_PreventInstantlyReCamouflageThreshold = engine::Time::deltaTime();
  engine::Animator* animator = m_Animator.get();
  if (animator && animator->layerCount() > kArmedLayer) animator->SetLayerWeight(kArmedLayer, 1);
  ActivateCamouflage(false);
  if (engine::Rigidbody* body = m_Rigidbody.get()) body->sceneObject().setLayer(m_RigidbodyOriginalLayer);
}

// Changes only the look; the activated flag and the energy are not touched.
void CharacterCamouflageController::ActivateCamouflage(bool activated) {
  for (const engine::Ref<engine::Renderer>& renderer : m_SkinnedMeshRenderes) {
    engine::Renderer* drawn = renderer.get();
    if (!drawn) continue;
    for (const std::shared_ptr<engine::Material>& material : drawn->materials())
      if (material) material->SetFloat(k_CamouflageProperty, activated ? 1.0f : 0.0f);
  }
}

void CharacterCamouflageController::AddMeshToCamouflagedList(engine::Renderer& renderer) {
  m_SkinnedMeshRenderes.emplace_back(renderer);
}

void CharacterCamouflageController::StealthMoveAnimation(float value) {
  if (engine::Animator* animator = m_Animator.get()) animator->SetFloat(m_StealthAnimationKey, value);
}

// The lock is handled first, so the frame that clears the activated flag can already start the
// refill. Energy running out does not end the hiding here: CanCamouflage turns false, and leaving
// takes a call to ExitCamouflage.
void CharacterCamouflageController::OnFrame() {
  const float frame = engine::Time::deltaTime();
  if (m_PreventInstantlyReCamouflageThreshold > 0) {
    m_PreventInstantlyReCamouflageThreshold = std::max(m_PreventInstantlyReCamouflageThreshold - frame, 0.0f);
    if (m_PreventInstantlyReCamouflageThreshold == 0 && m_IsCamouflageActivated)
      m_IsCamouflageActivated = false;
  }
  auto energy = Energy();
  if (!energy) return;
  if (m_IsCamouflageActivated) {
    // One unit per second: a 20 ms frame costs 0.02.
    if (energy->value() > 0) energy->setValue(energy->value() - frame);
  } else if (energy->value() < energy->maxValue() && !CR_RefillRunner.IsRunning()) {
    // The handle check keeps a second refill from starting while one is under way.
    CR_RefillRunner = StartRoutine(CR_RefillCamouflageTime());
  }
}

// Works on the fraction of the range rather than on units, so the speed does not depend on the
// size of the range. From 4 in a range of 0 to 10, t starts at 0.4 and needs 1.2 seconds to reach
// 1. The last step usually overshoots, for example 0.995 + 0.008, hence the clamp.
engine::Routine CharacterCamouflageController::CR_RefillCamouflageTime() {
  std::shared_ptr<RangeProgress<float>> energy = Energy();
  if (!energy) co_return;
  float t = energy->CalcInverseLerpValue(energy->value());
  while (t < 1) {
    t += engine::Time::deltaTime() * k_RefillPerSecond;
    energy->setValue(energy->CalcInterpolatedValue(std::clamp(t, 0.0f, 1.0f)));
    YIELD(nullptr);
  }
  energy->setValue(std::min(energy->maxValue(), energy->value()));
}

void CharacterCamouflageController::OnPhysicsStep() {
  if (!m_IsCamouflageActivated || coverObjectType_ != CoverObjectType::High) return;
  // For unit vectors the dot product is 1 only when they point the same way; at 10 degrees off it
  // is about 0.985. Any turn away from the wall's normal is thus corrected on the next physics
  // step.
  if (glm::dot(transform().forward(), m_CoverSurfaceDirection) < 1) {
    if (engine::Rigidbody* body = m_Rigidbody.get())
      body->MoveRotation(engine::LookRotation(m_CoverSurfaceDirection, transform().up()));
  }
}
