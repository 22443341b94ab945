#pragma once
// The one contract by which panels, popups, pages and overlays are shown and hidden, animated or at
// once. Each getter hands back the same event object for the controller's whole life.

#include "ui/visibility/subscription_event.h"

namespace TarnwickGames {

class IUIVisibilityController {
 public:
  virtual ~IUIVisibilityController() = default;
  virtual void Show() = 0;
  virtual void Hide() = 0;
  virtual void ShowImmediately() = 0;
  virtual void HideImmediately() = 0;
  virtual SubscriptionEvent& GetOnStartShowEvent() = 0;
  virtual SubscriptionEvent& GetOnEndShowEvent() = 0;
  virtual SubscriptionEvent& GetOnStartHideEvent() = 0;
  virtual SubscriptionEvent& GetOnEndHideEvent() = 0;
};

/// A controller that owns its four events (rather than passing on those of others).
class OwnVisibilityEvents : public IUIVisibilityController {
 public:
  SubscriptionEvent onStartShow;
  SubscriptionEvent onEndShow;
  SubscriptionEvent onStartHide;
  SubscriptionEvent onEndHide;

  SubscriptionEvent& GetOnStartShowEvent() override { return onStartShow; }
  SubscriptionEvent& GetOnEndShowEvent() override { return onEndShow; }
  SubscriptionEvent& GetOnStartHideEvent() override { return onStartHide; }
  SubscriptionEvent& GetOnEndHideEvent() override { return onEndHide; }
};

}  // namespace TarnwickGames
