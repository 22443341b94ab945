#pragma once
// Show and hide animations that a controller or a selection response plays, apart from the panels'
// visibility contract: each kind animates one property of its own object between two authored ends.

#include "engine/core/archive.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/core/type_registry.h"
#include "engine/tween/tween.h"
#include "framework/helpers/animation_config.h"

namespace engine {
class RectTransform;
}

ENGINE_ENUM(VisibilityState, uint8_t, Visible = 0, Hidden = 1)

namespace visibility_animation_detail {
ENGINE_ENUM(AnimationConfigPair, uint8_t, SeparateConfig = 0, GeneralConfig = 1)
ENGINE_ENUM(PositionProperty, uint8_t, LocalPosition = 0, WoldPosition = 1, AnchoredPosition = 2)
}  // namespace visibility_animation_detail

class IVisibilityAnimation {
 public:
  virtual ~IVisibilityAnimation() = default;
  // Listeners subscribe and unsubscribe through these.
  virtual engine::Event<>& onStartShowAnimation() = 0;
  virtual engine::Event<>& onStartHideAnimation() = 0;
  virtual engine::Event<>& onEndShowAnimation() = 0;
  virtual engine::Event<>& onEndHideAnimation() = 0;
  virtual AnimationConfig* showAnimationConfig() const = 0;
  virtual AnimationConfig* hideAnimationConfig() const = 0;
  virtual void Show() = 0;
  virtual void ShowImmediately() = 0;
  virtual void Hide() = 0;
  virtual void HideImmediately() = 0;
};

class AbstractTweeningVisibilityAnimation : public engine::Component, public IVisibilityAnimation {
 public:
  using AnimationConfigPair = visibility_animation_detail::AnimationConfigPair;

  engine::Event<>& onStartShowAnimation() override { return m_OnStartShowAnimation; }
  engine::Event<>& onStartHideAnimation() override { return m_OnStartHideAnimation; }
  engine::Event<>& onEndShowAnimation() override { return m_OnEndShowAnimation; }
  engine::Event<>& onEndHideAnimation() override { return m_OnEndHideAnimation; }
  /// The general configuration when the pair says so, else the separate one.
  AnimationConfig* showAnimationConfig() const override;
  AnimationConfig* hideAnimationConfig() const override;

  void Serialize(engine::Archive& archive) override;

  VisibilityState m_DefaultVisibilityState = VisibilityState::Visible;
  AnimationConfigPair m_ConfigPair = AnimationConfigPair::SeparateConfig;
  engine::Ref<AnimationConfig> m_ShowAnimationConfig;
  engine::Ref<AnimationConfig> m_HideAnimationConfig;
  engine::Ref<AnimationConfig> m_GeneralAnimationConfig;

 protected:
  virtual void RaiseStartShowAnimationEvent();
  virtual void RaiseStartHideAnimationEvent();
  virtual void RaiseEndShowAnimationEvent();
  virtual void RaiseEndHideAnimationEvent();

  /// The configuration's duration, or that of one made without values when there is none.
  static float Duration(const AnimationConfig* config);
  /// Eases a tween as the configuration says: its curve when it has one, else its ease.
  static void Configure(engine::Tween& tween, const AnimationConfig* config);

 private:
  engine::Event<> m_OnStartShowAnimation;
  engine::Event<> m_OnStartHideAnimation;
  engine::Event<> m_OnEndShowAnimation;
  engine::Event<> m_OnEndHideAnimation;
};

/// Scales its object's local scale to the destination on show and back to the original on hide, from
/// wherever the scale stands, with the show or hide configuration.
class ScaleTweeningVisibilityAnimation : public AbstractTweeningVisibilityAnimation {
 public:
  void Show() override;
  void ShowImmediately() override;
  void Hide() override;
  void HideImmediately() override;

  void Serialize(engine::Archive& archive) override;

 private:
  void ScaleTo(const engine::Vector3& scale, bool show, bool immediately);

  engine::Vector3 m_OriginalLocalScale{0, 0, 0};
  engine::Vector3 m_DestinationLocalScale{1, 1, 1};
};

/// Activates its object on show and deactivates it on hide; a repeated call in the same direction does
/// nothing. No event is raised.
class SetActiveVisibilityAnimation : public AbstractTweeningVisibilityAnimation {
 public:
  void Show() override;
  void ShowImmediately() override { Show(); }
  void Hide() override;
  void HideImmediately() override { Hide(); }
};

/// Moves its object to the destination on show and back to the original on hide, in local, world or
/// anchored coordinates.
class TranslateTweeningVisibilityAnimation : public AbstractTweeningVisibilityAnimation {
 public:
  using PositionProperty = visibility_animation_detail::PositionProperty;

  void Show() override;
  void ShowImmediately() override;
  void Hide() override;
  void HideImmediately() override;
  /// The editor's check: two unset ends both take the object's current position of the chosen kind.
  virtual void OnValidate();

  /// Its transform as an interface rectangle; null for a plain transform.
  engine::RectTransform* rectTransform() const;

  void Serialize(engine::Archive& archive) override;

 private:
  engine::Vector3 CurrentPosition() const;
  void SetPosition(const engine::Vector3& position);
  void MoveTo(const engine::Vector3& position, bool show, bool immediately);

  PositionProperty m_PositionProperty = PositionProperty::LocalPosition;
  engine::Vector3 m_OriginalPosition{0, 0, 0};
  engine::Vector3 m_DestinationPosition{0, 0, 0};
};
