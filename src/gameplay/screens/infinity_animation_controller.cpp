/*
 * Shows and hides a single animated hint with its trail and label. The first live instance
 * registers itself in OnCreate and records the authored position, which Show falls back on.
 */
#include "gameplay/screens/infinity_animation_controller.h"

#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/canvas/rect_transform.h"
#include "engine/core/scene_object.h"
#include "engine/render/line_renderer.h"

void InfinityAnimationController::Serialize(engine::Archive& archive) {
  archive.Field("infinityContainerAnimator", infinityContainerAnimator);
  archive.Field("trailRenderer", trailRenderer);
  archive.Field("m_DragText", m_DragText);
}

InfinityAnimationController* InfinityAnimationController::Instance() {
  InfinityAnimationController* live = s_Instance.get();
  // An instance already being destroyed counts as none, so a new one can take its place.
  return live && !live->IsDestroying() ? live : nullptr;
}

void InfinityAnimationController::OnCreate() {
  if (InfinityAnimationController* first = Instance(); first && first != this) {
    // A duplicate returns before it touches s_Instance, leaving the first one registered.
    engine::Destroy(&sceneObject(), true);
    return;
  }
  s_Instance = this;
  m_HintRectangle = dynamic_cast<engine::RectTransform*>(&infinityContainerAnimator->transform());
  if (m_HintRectangle) originalAnchoredPosition = m_HintRectangle->anchoredPosition3D();
}

void InfinityAnimationController::Show(std::optional<engine::Vector3> anchoredPosition) {
  if (trailRenderer) trailRenderer->Clear();
  infinityContainerAnimator->sceneObject().SetActive(true);
  infinityContainerAnimator->setEnabled(true);
  if (m_DragText) m_DragText->SetActive(true);
  // A position passed in is not remembered: a later Show without one returns to the authored
  // place.
  if (m_HintRectangle)
    m_HintRectangle->setAnchoredPosition3D(anchoredPosition.value_or(originalAnchoredPosition));
  // Emission starts only after the move, so the trail does not streak from the old position to the
  // new one.
  if (trailRenderer) trailRenderer->setEmitting(true);
}

void InfinityAnimationController::Hide() {
  if (trailRenderer) trailRenderer->setEmitting(false);
  infinityContainerAnimator->sceneObject().SetActive(false);
  infinityContainerAnimator->setEnabled(false);
  if (m_DragText) m_DragText->SetActive(false);
}
