/*
 * Prepares a figure's animator and ragdoll for a new animation graph, then tells listeners which
 * two objects to use. Either reference may be null: its setup is skipped, but the announcement
 * still carries it.
 */
#include "gameplay/characters/character_skin.h"

#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "framework/physics/dragdoll_controller.h"

namespace {
constexpr int kArmedLayer = 1;  // the upper body's layer
}

void CharacterSkin::Serialize(engine::Archive& archive) {
  archive.Field("m_RagdollController", m_RagdollController);
  archive.Field("m_Animator", m_Animator);
}

TarnwickGames::DragdollController* CharacterSkin::RagdollController() const {
  return m_RagdollController.get();
}

engine::Animator* CharacterSkin::SkinAnimator() const { return m_Animator.get(); }

void CharacterSkin::InitSkin(engine::AnimatorController* controller) {
  engine::Animator* animator = m_Animator.get();
  if (animator) animator->setRuntimeAnimatorController(controller);
  if (TarnwickGames::DragdollController* ragdoll = m_RagdollController.get()) ragdoll->setEnabled(false);
  if (animator) {
    animator->Rebind();
    // A graph with a single layer has a count of 1 and no layer 1 to weigh.
    if (animator->layerCount() > kArmedLayer) animator->SetLayerWeight(kArmedLayer, 1);
    animator->setEnabled(true);
  }
  // The array is built just when someone listens. Receivers must cast its entries to the Ref
  // types, not to raw pointers.
  if (OnCharacterSkinInitialized.HasListeners()) {
    OnCharacterSkinInitialized.Raise({std::any(m_RagdollController), std::any(m_Animator)});
  }
}
