/*
 * Leads a click through the connection check and then either the R shortcut or the service's
 * callbacks to the button's two events. OnStartWatchAds is raised once a video is reported
 * available, OnRewardGranted once it was watched; a missing connection or video gives a popup
 * instead. The interstitial button sends its clicks to the facade.
 */
#include "services/ads/rv_button_behavior.h"

#include "engine/core/input.h"
#include "engine/platform/network.h"
#include "services/ads/ads_manager.h"
#include "ui/feedback/i2l_helper.h"
#include "ui/feedback/message_manager.h"

namespace TarnwickGames::Monetization {

namespace {

void ShowPopup(I2LTerm title, I2LTerm message) {
  UI::MessageManager::SetTitle(I2LHelper::TranslateTerm(title));
  UI::MessageManager::SetMessage(I2LHelper::TranslateTerm(message));
  UI::MessageManager::Show(true, false, true);
}

}  // namespace

void RVButtonBehavior::Serialize(engine::Archive& archive) {
  archive.Field("button", button);
  archive.Field("location", location);
  archive.Field("parameters", parameters);
}

// The button reference must be set before creation, as it is used here without a check.
void RVButtonBehavior::OnCreate() { button->onClick.Subscribe(this, &RVButtonBehavior::HandleButtonClicked); }

void RVButtonBehavior::HandleButtonClicked() {
  // Tested before the R shortcut, so even a reward without an ad needs a reachable network.
  if (!engine::Network::IsReachable()) {
    ShowPopup(I2LTerm::RVButtonBehavior_Title_NoConnection, I2LTerm::RVButtonBehavior_Desc_NoConnection);
    return;
  }
  if (engine::Input::GetKey(kFreeRewardKey)) {
    // Start comes before reward, the same order that listeners see with a real video.
    OnStartWatchAds.Raise();
    GrantReward();
    return;
  }
  AdsManager* manager = AdsManager::Instance();
  if (!manager) return;
  // The video may outlive the button: its callbacks then do nothing.
  const engine::Ref<RVButtonBehavior> self(this);
  // The nullptr is onFailed: a video closed early raises no reward and shows no popup.
  manager->adsService().ShowRewardedAd(
      location,
      [self] {
        if (self) self->GrantReward();
      },
      nullptr,
      [self](bool available) {
        if (self) self->OnVideoAvailable(available);
      },
      parameters);
}

void RVButtonBehavior::GrantReward() { OnRewardGranted.Raise(RewardGrantedEventData{}); }

void RVButtonBehavior::OnVideoAvailable(bool available) {
  if (!available) {
    ShowPopup(I2LTerm::RVButtonBehavior_Title_Oops, I2LTerm::RVButtonBehavior_Desc_Oops);
    return;
  }
  OnStartWatchAds.Raise();
}

}  // namespace TarnwickGames::Monetization

void InterstitialAdButton::OnStart() {
  // Without a Button nothing is subscribed and the component stays idle.
  if (auto* button = GetComponent<engine::Button>())
    button->onClick.Subscribe(this, &InterstitialAdButton::OnClicked);
}

void InterstitialAdButton::OnClicked() {
  using TarnwickGames::Monetization::AdsManager;
  if (AdsManager* manager = AdsManager::Instance())
    manager->ShowInterstitialAd(AdsLocation::None, nullptr, {});
}
