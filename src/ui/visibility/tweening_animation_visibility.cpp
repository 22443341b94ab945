/*
 * Puts a show/hide animation behind the panel contract: calls go straight to the animation, and
 * its events come back through relays. Relay builds each of the four on its first request, so an
 * event nobody asks for costs no subscription.
 */
#include "ui/visibility/tweening_animation_visibility.h"

using TarnwickGames::SubscriptionEvent;

void TweeningAnimationVisibility::Show() { m_TweeningVisibilityAnimation->Show(); }
void TweeningAnimationVisibility::Hide() { m_TweeningVisibilityAnimation->Hide(); }

// The event argument is the member that stores the relay, filled in place; source selects which of
// the animation's events feeds it.
SubscriptionEvent& TweeningAnimationVisibility::Relay(std::unique_ptr<SubscriptionEvent>& event,
                                                      engine::Event<>& (IVisibilityAnimation::*source)()) {
  // A second request must not subscribe again, or each raise of the animation would reach the
  // listeners twice.
  if (event) return *event;
  event = std::make_unique<SubscriptionEvent>();
  SubscriptionEvent* relayed = event.get();  // owned by this component for its whole life
  (m_TweeningVisibilityAnimation.Checked().*source)().Subscribe(this, [relayed] { relayed->Invoke(); });
  return *event;
}

SubscriptionEvent& TweeningAnimationVisibility::GetOnStartShowEvent() {
  return Relay(onStartShow, &IVisibilityAnimation::onStartShowAnimation);
}
SubscriptionEvent& TweeningAnimationVisibility::GetOnEndShowEvent() {
  return Relay(onEndShow, &IVisibilityAnimation::onEndShowAnimation);
}
SubscriptionEvent& TweeningAnimationVisibility::GetOnStartHideEvent() {
  return Relay(onStartHide, &IVisibilityAnimation::onStartHideAnimation);
}
SubscriptionEvent& TweeningAnimationVisibility::GetOnEndHideEvent() {
  return Relay(onEndHide, &IVisibilityAnimation::onEndHideAnimation);
}
