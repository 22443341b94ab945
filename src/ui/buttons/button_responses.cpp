/*
 * Turns pointer events and selection states into visible feedback on buttons. The base response
 * filters each pointer event by the button's state and hands it to a hook, which the scale
 * response answers with a tween. Separately, the multi-image button gathers its graphics anew at
 * each colour transition and fades them all to the colour of the new state.
 */
#include "ui/buttons/button_responses.h"

#include "engine/canvas/graphic.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tween.h"
#include "framework/helpers/animation_config.h"

void ButtonAnimationResponse::Serialize(engine::Archive& archive) { archive.Field("m_Button", m_Button); }

void ButtonAnimationResponse::OnCreate() {
  // A wired button is kept; the lookup is only the fallback.
  if (!m_Button) OnValidate();
}

// Called directly, this replaces even a wired button with the one on the same object; if there is
// none, m_Button stays as it is.
void ButtonAnimationResponse::OnValidate() {
  if (auto* button = GetComponent<engine::Button>()) m_Button = button;
}

// Needs m_Button to be set, by wiring or by OnValidate.
bool ButtonAnimationResponse::isInteractable() const {
  return m_Button->interactable() && m_Button->enabled();
}

// The check sits here so that derived classes override only the _Internal hook and can't skip it.
void ButtonAnimationResponse::OnPointerDown(engine::PointerEventData& event) {
  if (isInteractable()) OnPointerDown_Internal(event);
}

void ButtonAnimationResponse::OnPointerUp(engine::PointerEventData& event) {
  if (isInteractable()) OnPointerUp_Internal(event);
}

void ScaleButtonAnimationResponse::Serialize(engine::Archive& archive) {
  ButtonAnimationResponse::Serialize(archive);
  archive.Field("m_MouseDownScale", m_MouseDownScale);
  archive.Field("m_AnimationConfig", m_AnimationConfig);
}

void ScaleButtonAnimationResponse::OnPointerDown_Internal(engine::PointerEventData&) {
  ScaleTo(m_MouseDownScale);
}

// Returns to a scale of 1, not to the scale before the press, so the element is expected to rest
// at 1.
void ScaleButtonAnimationResponse::OnPointerUp_Internal(engine::PointerEventData&) {
  ScaleTo(engine::Vector3(1));
}

void ScaleButtonAnimationResponse::ScaleTo(const engine::Vector3& scale) {
  // Ends a tween still running from a quick press and release, or two would drive the scale at
  // once.
  engine::Tweens::Kill(&transform());
  engine::DoScale(transform(), scale, m_AnimationConfig->duration());
}

void MultiImageTargetGraphics::Serialize(engine::Archive& archive) {
  archive.Field("targetGraphics", m_TargetGraphics);
}

std::vector<engine::Graphic*> MultiImageTargetGraphics::GetTargetGraphics() const {
  std::vector<engine::Graphic*> graphics;
  for (const auto& graphic : m_TargetGraphics)
    if (graphic) graphics.push_back(graphic.get());
  return graphics;
}

void MultiImageTargetGraphics::GetAllGraphics() {
  // Cleared first, so that a second call doesn't list graphics twice.
  m_TargetGraphics.clear();
  for (engine::Graphic* graphic : sceneObject().GetComponentsInChildren<engine::Graphic>())
    m_TargetGraphics.emplace_back(graphic);
}

void MultiImageButton::Serialize(engine::Archive& archive) {
  Button::Serialize(archive);
  // The same key as in MultiImageTargetGraphics, but here it holds the reference to that
  // component, not the list.
  archive.Field("targetGraphics", m_TargetGraphics);
}

bool MultiImageButton::GetGraphics() {
  // The component is looked up once and kept, while the graphics are copied again on each call, so
  // changes to the list take effect at the next transition.
  if (!m_TargetGraphics) m_TargetGraphics = GetComponent<MultiImageTargetGraphics>();
  m_Graphics.clear();
  if (m_TargetGraphics)
    for (engine::Graphic* graphic : m_TargetGraphics->GetTargetGraphics()) m_Graphics.emplace_back(graphic);
  return !m_Graphics.empty();
}

void MultiImageButton::DoStateTransition(engine::SelectionState state, bool instant) {
  // Only colour tinting is spread over the list; other transition kinds keep the base behaviour.
  if (transition() != engine::SelectableTransition::ColorTint) {
    Button::DoStateTransition(state, instant);
    return;
  }
  if (!GetGraphics()) return;
  const engine::ColorBlock& block = colors();
  // White stands in for a state that matches no case below.
  engine::Color color{1, 1, 1, 1};
  switch (state) {
    case engine::SelectionState::Normal:
      color = block.normalColor;
      break;
    case engine::SelectionState::Highlighted:
      color = block.highlightedColor;
      break;
    case engine::SelectionState::Pressed:
      color = block.pressedColor;
      break;
    case engine::SelectionState::Selected:
      color = block.selectedColor;
      break;
    case engine::SelectionState::Disabled:
      color = block.disabledColor;
      break;
  }
  for (const auto& graphic : m_Graphics)
    if (graphic) graphic->CrossFadeColor(color, instant ? 0.0f : block.fadeDuration, true, true);
}
