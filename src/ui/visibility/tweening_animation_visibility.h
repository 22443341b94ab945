#pragma once
// A panel whose show and hide are those of a show/hide animation: both Show calls play the animation's
// show and both Hide calls its hide. Each contract event is made on first request and passes on the
// animation's matching event.

#include <memory>

#include "engine/core/archive.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "ui/visibility/ui_visibility_controller.h"
#include "ui/visibility/visibility_animation.h"

class TweeningAnimationVisibility : public engine::Component, public TarnwickGames::IUIVisibilityController {
 public:
  void Serialize(engine::Archive& archive) override {
    archive.Field("m_TweeningVisibilityAnimation", m_TweeningVisibilityAnimation);
  }

  void Show() override;
  void ShowImmediately() override { Show(); }
  void Hide() override;
  void HideImmediately() override { Hide(); }

  TarnwickGames::SubscriptionEvent& GetOnStartShowEvent() override;
  TarnwickGames::SubscriptionEvent& GetOnEndShowEvent() override;
  TarnwickGames::SubscriptionEvent& GetOnStartHideEvent() override;
  TarnwickGames::SubscriptionEvent& GetOnEndHideEvent() override;

  engine::Ref<AbstractTweeningVisibilityAnimation> m_TweeningVisibilityAnimation;

 private:
  TarnwickGames::SubscriptionEvent& Relay(std::unique_ptr<TarnwickGames::SubscriptionEvent>& event,
                                          engine::Event<>& (IVisibilityAnimation::*source)());

  std::unique_ptr<TarnwickGames::SubscriptionEvent> onStartShow;
  std::unique_ptr<TarnwickGames::SubscriptionEvent> onEndShow;
  std::unique_ptr<TarnwickGames::SubscriptionEvent> onStartHide;
  std::unique_ptr<TarnwickGames::SubscriptionEvent> onEndHide;
};
