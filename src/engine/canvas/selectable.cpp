/*
 * Keeps each control's look in step with the pointer, the selection and the canvas groups above
 * it. Event handlers set flags and call EvaluateAndTransition, which caches the groups' answer,
 * derives one SelectionState from the flags and hands it to DoStateTransition to tint the target
 * graphic or swap its sprite. Enabled controls sit in a shared list, which RefreshAll walks to
 * catch group changes that arrive without a pointer event. Button adds a click event on top,
 * raised while the control is active and interactable.
 */
#include "engine/canvas/selectable.h"

#include <algorithm>
#include <vector>

#include "engine/canvas/canvas_group.h"
#include "engine/canvas/event_system.h"
#include "engine/canvas/graphic.h"
#include "engine/canvas/image.h"
#include "engine/core/archive.h"
#include "engine/core/log.h"
#include "engine/render/sprite.h"

namespace engine {
namespace {

std::vector<Ref<Selectable>>& Registered() {
  // Created on first use, so it does not depend on the initialization order of statics in other
  // source files.
  static std::vector<Ref<Selectable>> selectables;
  return selectables;
}

}  // namespace

void ColorBlock::Serialize(Archive& archive) {
  archive.Field("m_NormalColor", normalColor);
  archive.Field("m_HighlightedColor", highlightedColor);
  archive.Field("m_PressedColor", pressedColor);
  archive.Field("m_SelectedColor", selectedColor);
  archive.Field("m_DisabledColor", disabledColor);
  archive.Field("m_ColorMultiplier", colorMultiplier);
  archive.Field("m_FadeDuration", fadeDuration);
}

void SpriteState::Serialize(Archive& archive) {
  archive.Field("m_HighlightedSprite", highlightedSprite);
  archive.Field("m_PressedSprite", pressedSprite);
  archive.Field("m_SelectedSprite", selectedSprite);
  archive.Field("m_DisabledSprite", disabledSprite);
}

void AnimationTriggers::Serialize(Archive& archive) {
  archive.Field("m_NormalTrigger", normalTrigger);
  archive.Field("m_HighlightedTrigger", highlightedTrigger);
  archive.Field("m_PressedTrigger", pressedTrigger);
  archive.Field("m_SelectedTrigger", selectedTrigger);
  archive.Field("m_DisabledTrigger", disabledTrigger);
}

void Selectable::Serialize(Archive& archive) {
  archive.Field("m_Interactable", m_Interactable);
  archive.Field("m_Transition", m_Transition);
  archive.Field("m_Colors", m_Colors);
  archive.Field("m_SpriteState", m_SpriteState);
  archive.Field("m_AnimationTriggers", m_AnimationTriggers);
  archive.Field("m_TargetGraphic", m_TargetGraphic);
}

Graphic* Selectable::targetGraphic() const { return m_TargetGraphic.get(); }
void Selectable::setTargetGraphic(Graphic* graphic) { m_TargetGraphic = Ref<Graphic>(graphic); }
// Null when the target is another kind of graphic, in which case a sprite swap does nothing.
Image* Selectable::image() const { return dynamic_cast<Image*>(m_TargetGraphic.get()); }

void Selectable::setInteractable(bool value) {
  if (m_Interactable == value) return;
  m_Interactable = value;
  // A control that stops being interactable gives up the selection if it holds it.
  if (!value && EventSystem::currentSelected() == &sceneObject()) EventSystem::SetSelected(nullptr);
  EvaluateAndTransition();
}

void Selectable::setColors(const ColorBlock& colors) {
  m_Colors = colors;
  EvaluateAndTransition(true);
}

// Asks the groups afresh, whereas currentSelectionState relies on the answer cached by the last
// EvaluateAndTransition.
bool Selectable::IsInteractable() const {
  return m_Interactable && CanvasGroup::EffectOn(transform()).interactable;
}

// The order of the tests is the precedence: a control that is selected and held down shows as
// pressed, and a disabled one ignores all three flags.
SelectionState Selectable::currentSelectionState() const {
  if (!m_Interactable || !m_GroupsAllow) return SelectionState::Disabled;
  if (m_PointerDown) return SelectionState::Pressed;
  if (m_HasSelection) return SelectionState::Selected;
  if (m_PointerInside) return SelectionState::Highlighted;
  return SelectionState::Normal;
}

void Selectable::EvaluateAndTransition(bool instant) {
  // Recorded even for an inactive control, so that RefreshAll skips it until the groups change
  // again.
  m_GroupVersion = CanvasGroup::version();
  m_GroupsAllow = CanvasGroup::EffectOn(transform()).interactable;
  if (!isActiveAndEnabled()) return;
  DoStateTransition(currentSelectionState(), instant);
}

void Selectable::DoStateTransition(SelectionState state, bool instant) {
  switch (m_Transition) {
    case SelectableTransition::ColorTint: {
      Graphic* graphic = targetGraphic();
      if (!graphic) return;
      // Indexed by the state's number, so the order must match SelectionState; the sprite table
      // below follows the same order.
      const Color* colors[] = {&m_Colors.normalColor, &m_Colors.highlightedColor, &m_Colors.pressedColor,
                               &m_Colors.selectedColor, &m_Colors.disabledColor};
      const Color& chosen = *colors[int(state)];
      const float m = m_Colors.colorMultiplier;
      // The multiplier scales alpha along with the color channels.
      graphic->CrossFadeColor({chosen.r * m, chosen.g * m, chosen.b * m, chosen.a * m},
                              instant ? 0 : m_Colors.fadeDuration, true, true);
      break;
    }
    case SelectableTransition::SpriteSwap: {
      Image* target = image();
      if (!target) return;
      const Ref<Sprite>* sprites[] = {nullptr, &m_SpriteState.highlightedSprite, &m_SpriteState.pressedSprite,
                                      &m_SpriteState.selectedSprite, &m_SpriteState.disabledSprite};
      // The normal state has no sprite of its own: null clears the override.
      target->setOverrideSprite(sprites[int(state)] ? sprites[int(state)]->get() : nullptr);
      break;
    }
    case SelectableTransition::Animation:  // the animator reads the trigger names; nothing to draw here
    case SelectableTransition::None:
      break;
  }
}

void Selectable::Select() {
  if (!isActiveAndEnabled() || !IsInteractable()) return;
  EventSystem::SetSelected(&sceneObject());
}

void Selectable::OnPointerDown(PointerEventData& event) {
  if (event.button != 0) return;
  if (IsInteractable()) Select();
  // Set even when the control is not interactable. It still shows as disabled, but turns to
  // pressed if it becomes interactable while held.
  m_PointerDown = true;
  EvaluateAndTransition();
}

void Selectable::OnPointerUp(PointerEventData& event) {
  if (event.button != 0) return;
  m_PointerDown = false;
  EvaluateAndTransition();
}

void Selectable::OnPointerEnter(PointerEventData&) {
  m_PointerInside = true;
  EvaluateAndTransition();
}

void Selectable::OnPointerExit(PointerEventData&) {
  m_PointerInside = false;
  EvaluateAndTransition();
}

void Selectable::OnSelect() {
  m_HasSelection = true;
  EvaluateAndTransition();
}

void Selectable::OnDeselect() {
  m_HasSelection = false;
  EvaluateAndTransition();
}

void Selectable::OnEnable() {
  Registered().emplace_back(this);
  // A graphic that was assigned explicitly wins over the one found on the object.
  if (!m_TargetGraphic) m_TargetGraphic = Ref<Graphic>(GetComponent<Graphic>());
  // Instant, so the control appears in its current state without a fade.
  EvaluateAndTransition(true);
}

void Selectable::OnDisable() {
  // Also sweeps out references whose control no longer exists.
  std::erase_if(Registered(), [this](const Ref<Selectable>& ref) { return !ref || ref.get() == this; });
  // Clearing the flags keeps an old press or hover from showing when the control is enabled again.
  m_PointerDown = m_PointerInside = m_HasSelection = false;
  if (Graphic* graphic = targetGraphic(); graphic && m_Transition == SelectableTransition::ColorTint) {
    // White takes the state's tint off the graphic, which may stay visible without the control.
    graphic->CrossFadeColor(Color::White(), 0, true, true);
  }
}

void Selectable::RefreshAll() {
  const uint64_t version = CanvasGroup::version();
  // Works on a copy, because a control enabled or disabled during the refresh changes the
  // registered list and would invalidate the iteration.
  std::vector<Ref<Selectable>> list = Registered();
  for (const Ref<Selectable>& ref : list) {
    Selectable* selectable = ref.get();
    // Controls already evaluated at this version are skipped, so a frame without group changes
    // costs one comparison per control.
    if (!selectable || selectable->m_GroupVersion == version) continue;
    Guarded(selectable, [selectable] { selectable->EvaluateAndTransition(); });
  }
}

void Button::Serialize(Archive& archive) {
  Selectable::Serialize(archive);
  archive.Field("m_OnClick", onClick);
}

void Button::OnPointerClick(PointerEventData& event) {
  if (event.button != 0) return;
  Press();
}

// Clicks and calls from content both come through here, so the check holds for either path.
void Button::Press() {
  if (!isActiveAndEnabled() || !IsInteractable()) return;
  onClick.Invoke();
}

}  // namespace engine
