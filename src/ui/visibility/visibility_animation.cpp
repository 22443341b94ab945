/*
 * Animates a transform between a hidden and a shown end, or switches its object on and off. The
 * base class picks the config for the direction, turns it into a duration and an ease, and raises
 * the four events. The scaling and moving animations funnel their four operations into one method
 * each, ScaleTo and MoveTo, which kills the running tween, raises the start event, and then either
 * jumps or starts a new tween whose completion raises the end event. The set-active animation uses
 * no tween and works from the stored visibility state.
 */
#include "ui/visibility/visibility_animation.h"

#include <glm/geometric.hpp>

#include "engine/canvas/rect_transform.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/tween/transform_tweens.h"

namespace {

// Equal to a length of 0.00001, the square root of 1e-10.
constexpr float kUnsetPositionTolerance = 1e-10f;  // squared length below which an end counts as unset

}  // namespace

// With GeneralConfig one config serves both directions; any other value selects the one for
// showing. The result is null when that reference is empty, which Duration and Configure both
// accept.
AnimationConfig* AbstractTweeningVisibilityAnimation::showAnimationConfig() const {
  return (m_ConfigPair == AnimationConfigPair::GeneralConfig ? m_GeneralAnimationConfig
                                                             : m_ShowAnimationConfig)
      .get();
}

AnimationConfig* AbstractTweeningVisibilityAnimation::hideAnimationConfig() const {
  return (m_ConfigPair == AnimationConfigPair::GeneralConfig ? m_GeneralAnimationConfig
                                                             : m_HideAnimationConfig)
      .get();
}

void AbstractTweeningVisibilityAnimation::Serialize(engine::Archive& archive) {
  archive.Field("m_DefaultVisibilityState", m_DefaultVisibilityState);
  archive.Field("m_ConfigPair", m_ConfigPair);
  archive.Field("m_ShowAnimationConfig", m_ShowAnimationConfig);
  archive.Field("m_HideAnimationConfig", m_HideAnimationConfig);
  archive.Field("m_GeneralAnimationConfig", m_GeneralAnimationConfig);
}

void AbstractTweeningVisibilityAnimation::RaiseStartShowAnimationEvent() {
  if (m_OnStartShowAnimation.HasListeners()) m_OnStartShowAnimation.Raise();
}
void AbstractTweeningVisibilityAnimation::RaiseStartHideAnimationEvent() {
  if (m_OnStartHideAnimation.HasListeners()) m_OnStartHideAnimation.Raise();
}
void AbstractTweeningVisibilityAnimation::RaiseEndShowAnimationEvent() {
  if (m_OnEndShowAnimation.HasListeners()) m_OnEndShowAnimation.Raise();
}
void AbstractTweeningVisibilityAnimation::RaiseEndHideAnimationEvent() {
  if (m_OnEndHideAnimation.HasListeners()) m_OnEndHideAnimation.Raise();
}

// Without a config the duration of a default-constructed AnimationConfig applies, so the animation
// still plays.
float AbstractTweeningVisibilityAnimation::Duration(const AnimationConfig* config) {
  return config ? config->duration() : AnimationConfig().duration();
}

// A curve takes precedence over the named ease. Without a config the tween keeps the ease it was
// created with.
void AbstractTweeningVisibilityAnimation::Configure(engine::Tween& tween, const AnimationConfig* config) {
  if (!config) return;
  if (config->curve()) {
    tween.SetEase(*config->curve());
  } else {
    tween.SetEase(config->ease());
  }
}

// --- scale ---

void ScaleTweeningVisibilityAnimation::Serialize(engine::Archive& archive) {
  // Needed for the default state and the configs, which would otherwise be neither saved nor
  // loaded.
  AbstractTweeningVisibilityAnimation::Serialize(archive);
  archive.Field("m_OriginalLocalScale", m_OriginalLocalScale);
  archive.Field("m_DestinationLocalScale", m_DestinationLocalScale);
}

// The scale is not put back to the opposite end first, so a call in the middle of an animation
// carries on from the current scale and takes the full duration for what is left.
void ScaleTweeningVisibilityAnimation::ScaleTo(const engine::Vector3& scale, bool show, bool immediately) {
  // Comes before the start event and the new scale, so that an older tween cannot go on writing
  // the scale against this call.
  engine::Tweens::Kill(&transform());
  show ? RaiseStartShowAnimationEvent() : RaiseStartHideAnimationEvent();
  // The jump still raises both events, start and end, before the call returns.
  if (immediately) {
    transform().setLocalScale(scale);
    show ? RaiseEndShowAnimationEvent() : RaiseEndHideAnimationEvent();
    return;
  }
  const AnimationConfig* config = show ? showAnimationConfig() : hideAnimationConfig();
  engine::Tween tween = engine::DoScale(transform(), scale, Duration(config));
  Configure(tween, config);
  // The direction is captured by value because the callback runs after this method has returned.
  tween.SetLink(this).OnComplete(
      [this, show] { show ? RaiseEndShowAnimationEvent() : RaiseEndHideAnimationEvent(); });
}

// The destination is the shown end and the original the hidden one: with 0 as original and 1 as
// destination, Show grows the object and Hide shrinks it.
void ScaleTweeningVisibilityAnimation::Show() { ScaleTo(m_DestinationLocalScale, true, false); }
void ScaleTweeningVisibilityAnimation::ShowImmediately() { ScaleTo(m_DestinationLocalScale, true, true); }
void ScaleTweeningVisibilityAnimation::Hide() { ScaleTo(m_OriginalLocalScale, false, false); }
void ScaleTweeningVisibilityAnimation::HideImmediately() { ScaleTo(m_OriginalLocalScale, false, true); }

// --- set active ---

void SetActiveVisibilityAnimation::Show() {
  // The default state doubles as the current one, so a repeated Show does nothing. It starts from
  // the serialized value, which therefore has to match whether the object is really active: stored
  // as Visible on an inactive object, Show returns here.
  if (m_DefaultVisibilityState == VisibilityState::Visible) return;
  // Written before the object is switched, so a Show called in the course of the activation
  // returns at once.
  m_DefaultVisibilityState = VisibilityState::Visible;
  sceneObject().SetActive(true);
}

void SetActiveVisibilityAnimation::Hide() {
  if (m_DefaultVisibilityState == VisibilityState::Hidden) return;
  m_DefaultVisibilityState = VisibilityState::Hidden;
  sceneObject().SetActive(false);
}

// --- translate ---

void TranslateTweeningVisibilityAnimation::Serialize(engine::Archive& archive) {
  AbstractTweeningVisibilityAnimation::Serialize(archive);
  archive.Field("m_PositionProperty", m_PositionProperty);
  archive.Field("m_OriginalPosition", m_OriginalPosition);
  archive.Field("m_DestinationPosition", m_DestinationPosition);
}

// Null when the object has a plain transform; the anchored cases below then fall back to the local
// position.
engine::RectTransform* TranslateTweeningVisibilityAnimation::rectTransform() const {
  return dynamic_cast<engine::RectTransform*>(&transform());
}

// Has to choose the same space as SetPosition for each property, fallback included: the tween
// reads its start here and writes its steps there, and a mismatch would make the object jump.
engine::Vector3 TranslateTweeningVisibilityAnimation::CurrentPosition() const {
  switch (m_PositionProperty) {
    case PositionProperty::WoldPosition:
      return transform().position();
    case PositionProperty::AnchoredPosition:
      if (engine::RectTransform* rect = rectTransform()) return rect->anchoredPosition3D();
      return transform().localPosition();
    case PositionProperty::LocalPosition:
    default:
      return transform().localPosition();
  }
}

void TranslateTweeningVisibilityAnimation::SetPosition(const engine::Vector3& position) {
  switch (m_PositionProperty) {
    case PositionProperty::WoldPosition:
      transform().setPosition(position);
      return;
    case PositionProperty::AnchoredPosition:
      // The same fallback as in CurrentPosition, so that what is read and what is written stay in
      // one space.
      if (engine::RectTransform* rect = rectTransform()) {
        rect->setAnchoredPosition3D(position);
        return;
      }
      transform().setLocalPosition(position);
      return;
    case PositionProperty::LocalPosition:
    default:
      transform().setLocalPosition(position);
  }
}

// Fills in both ends from the current place, but only while both are still unset. With both at
// zero and the object at (100, 50, 0), both become (100, 50, 0); with one end at (0, 100, 0) the
// squared length is 10000 and nothing is touched, so authored ends survive.
void TranslateTweeningVisibilityAnimation::OnValidate() {
  if (glm::dot(m_OriginalPosition, m_OriginalPosition) >= kUnsetPositionTolerance ||
      glm::dot(m_DestinationPosition, m_DestinationPosition) >= kUnsetPositionTolerance)
    return;
  m_OriginalPosition = m_DestinationPosition = CurrentPosition();
}

// The position is meant in the space that m_PositionProperty selects. The flow is that of ScaleTo,
// with the start event raised before anything moves.
void TranslateTweeningVisibilityAnimation::MoveTo(const engine::Vector3& position, bool show,
                                                  bool immediately) {
  engine::Tweens::Kill(&transform());
  show ? RaiseStartShowAnimationEvent() : RaiseStartHideAnimationEvent();
  if (immediately) {
    SetPosition(position);
    show ? RaiseEndShowAnimationEvent() : RaiseEndHideAnimationEvent();
    return;
  }
  const AnimationConfig* config = show ? showAnimationConfig() : hideAnimationConfig();
  // Built from a getter and a setter, so one tween serves all three kinds of position and sets out
  // from wherever the object stands.
  engine::Tween tween = engine::Tweens::To<engine::Vector3>([this] { return CurrentPosition(); },
                                                            [this](engine::Vector3 at) { SetPosition(at); },
                                                            position, Duration(config));
  Configure(tween, config);
  // The target is named explicitly so that the Kill at the top of the next MoveTo, which looks for
  // this transform, finds the tween.
  tween.SetTarget(&transform()).SetLink(this).OnComplete([this, show] {
    show ? RaiseEndShowAnimationEvent() : RaiseEndHideAnimationEvent();
  });
}

// As with the scale, the destination is the shown end and the original the hidden one. OnValidate
// makes the two equal on a fresh component, so nothing moves until one of them is changed.
void TranslateTweeningVisibilityAnimation::Show() { MoveTo(m_DestinationPosition, true, false); }
void TranslateTweeningVisibilityAnimation::ShowImmediately() { MoveTo(m_DestinationPosition, true, true); }
void TranslateTweeningVisibilityAnimation::Hide() { MoveTo(m_OriginalPosition, false, false); }
void TranslateTweeningVisibilityAnimation::HideImmediately() { MoveTo(m_OriginalPosition, false, true); }
