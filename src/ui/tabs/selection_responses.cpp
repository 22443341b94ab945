/*
 * Carries out the reactions to Select and Deselect; the outline is optional, while the animation
 * reference must be set before either call.
 */
#include "ui/tabs/selection_responses.h"

#include "engine/core/scene_object.h"

void AnimationSelectionResponse::Select(bool /*isForceSelect*/) { m_TweeningVisibilityAnimation->Show(); }
void AnimationSelectionResponse::Deselect() { m_TweeningVisibilityAnimation->Hide(); }

void HapticSelectionResponse::Select(bool isForceSelect) {
  if (isForceSelect) return;
  if (HapticManager* haptics = HapticManager::Instance()) haptics->PlayFlashHaptic(hapticType);
}

void OutlineImageSelectionResponse::Select(bool /*isForceSelect*/) { Apply(true); }
void OutlineImageSelectionResponse::Deselect() { Apply(false); }

// Each behaviour touches one property: in colour mode the object's active state is left alone, so
// an outline authored inactive stays hidden.
void OutlineImageSelectionResponse::Apply(bool selected) {
  engine::Image* outline = m_OutlineImage.get();
  if (!outline) return;
  if (m_Behaviour == OutlineSelectionBehaviour::SetActive) {
    outline->sceneObject().SetActive(selected);
  } else {
    outline->setColor(selected ? m_SelectColor : m_DeselectColor);
  }
}
