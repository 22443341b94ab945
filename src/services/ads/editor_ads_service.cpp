/*
 * Runs one simulated full-screen ad at a time, with m_Showing as the record that one is open. A
 * Show call fills it, raises OnShowAd, opens the panel and subscribes the buttons; a click, the R
 * key, a lost panel or OnDisable then leads to Finish, which empties it and raises OnCloseAd. With
 * simulation off, or with a rewarded video that is not ready, the Show call closes the ad itself
 * before it returns. Banners use neither m_Showing nor the events.
 */
#include "services/ads/editor_ads_service.h"

#include <cmath>

#include "engine/core/input.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "framework/events/game_event_handler.h"

namespace TarnwickGames::Monetization {

namespace {

using Kestrune::Events::GameEventHandler;

void SetPanelActive(const engine::Ref<engine::SceneObject>& panel, bool active) {
  if (panel) panel->SetActive(active);
}

}  // namespace

void EditorAdsService::Serialize(engine::Archive& archive) {
  archive.Field("isSimulateAdsBehaviour", isSimulateAdsBehaviour);
  archive.Field("bannerAdsContainer", bannerAdsContainer);
  archive.Field("interstitialAdContainer", interstitialAdContainer);
  archive.Field("rewardedAdContainer", rewardedAdContainer);
  archive.Field("interstitialAdOkayBtn", interstitialAdOkayBtn);
  archive.Field("rewardedAdSuccessBtn", rewardedAdSuccessBtn);
  archive.Field("rewardedFailBtn", rewardedFailBtn);
  archive.Field("rewardedCountdownText", rewardedCountdownText);
  archive.Field("rewardedVideoLength", rewardedVideoLength);
  archive.Field("rewardedAdsIsReady", rewardedAdsIsReady);
}

void EditorAdsService::OnCreate() {
  // The authored text is kept because ShowCountdown overwrites the label, and with it the
  // "{value}" token that the next update has to find.
  if (rewardedCountdownText) m_CountdownBlueprint = rewardedCountdownText->text();
}

void EditorAdsService::ShowRewardedAd(AdsLocation location, Callback onCompleted, Callback onFailed,
                                      AvailabilityCallback onRVAvailable, Parameters) {
  if (m_Showing) {
    engine::Log::Warning("An ad is already on screen: the rewarded video request is ignored", this);
    return;
  }
  // Held from the start, so that a request made from inside a callback below is ignored too.
  m_Showing = ShowingAd{AdsType::Rewarded, location, std::move(onCompleted), std::move(onFailed)};
  GameEventHandler::Invoke(AdvertisingEventCode::OnShowAd, AdsType::Rewarded, location);
  const auto endUnwatched = [&] {
    m_Showing.reset();
    GameEventHandler::Invoke(AdvertisingEventCode::OnCloseAd, AdsType::Rewarded, location, false);
  };
  // With simulation off no callback runs, not even onRVAvailable; only the two bus events tell
  // that a video was requested.
  if (!isSimulateAdsBehaviour) {
    SetPanelActive(rewardedAdContainer, false);
    endUnwatched();
    return;
  }
  if (onRVAvailable) engine::Guarded(this, [&] { onRVAvailable(rewardedAdsIsReady); });
  // The callback may have disabled this service; Finish has then already cleared m_Showing and
  // raised OnCloseAd, and a second close must not follow. When the video is merely not ready, the
  // caller learns it from onRVAvailable alone, since endUnwatched does not call onFailed.
  if (!rewardedAdsIsReady || !m_Showing) {
    if (m_Showing) endUnwatched();
    return;
  }
  m_Countdown = rewardedVideoLength;
  ShowCountdown();
  SetPanelActive(rewardedAdContainer, true);
  Listen(true);
}

void EditorAdsService::ShowInterstitialAd(AdsLocation location, Callback onCompleted, Parameters) {
  if (m_Showing) {
    engine::Log::Warning("An ad is already on screen: the interstitial request is ignored", this);
    return;
  }
  m_Showing = ShowingAd{AdsType::Interstitial, location, std::move(onCompleted), {}};
  GameEventHandler::Invoke(AdvertisingEventCode::OnShowAd, AdsType::Interstitial, location);
  if (isSimulateAdsBehaviour) {
    SetPanelActive(interstitialAdContainer, true);
    Listen(true);
    return;
  }
  SetPanelActive(interstitialAdContainer, false);
  // Moved out first, because the reset on the next line destroys the stored callback.
  Callback completed = std::move(m_Showing->onCompleted);
  m_Showing.reset();
  if (completed) engine::Guarded(this, completed);
  // The close carries false although onCompleted has run, so listeners on the bus count this ad as
  // unwatched.
  GameEventHandler::Invoke(AdvertisingEventCode::OnCloseAd, AdsType::Interstitial, location, false);
}

void EditorAdsService::ShowBanner() {
  if (isSimulateAdsBehaviour) SetPanelActive(bannerAdsContainer, true);
}

void EditorAdsService::HideBanner() { SetPanelActive(bannerAdsContainer, false); }

void EditorAdsService::OnFrame() {
  if (!m_Showing) return;
  // Without its panel the ad has no buttons left to end it, and the game would stay paused. An
  // interstitial is covered too, which is why this comes before the type check.
  if (!Panel(m_Showing->type)) {
    engine::Log::Warning("The ad's panel is gone: the ad ends unwatched", this);
    Finish(false);
    return;
  }
  if (m_Showing->type != AdsType::Rewarded) return;
  // Works at any point of the countdown, unlike the success button, which stays locked until zero.
  if (engine::Input::GetKeyDown(kWatchedKey)) {
    Finish(true);
    return;
  }
  if (m_Countdown > 0) {
    // The facade holds the time scale at 0 during an ad, so scaled time would never move the
    // countdown. The clamp makes the last step land on zero: 0.01 left minus a frame of 0.02 gives
    // 0, and ShowCountdown then unlocks the button.
    m_Countdown = std::max(0.0f, m_Countdown - engine::Time::unscaledDeltaTime());
    ShowCountdown();
  }
}

void EditorAdsService::OnDisable() {
  if (m_Showing) Finish(false);
}

void EditorAdsService::Finish(bool success) {
  if (!m_Showing) return;
  // The ad is taken out and m_Showing cleared before anything else is called. If the callback
  // disables this service, the nested Finish returns at the check above, so the callback and the
  // close are not repeated.
  const ShowingAd ad = std::move(*m_Showing);
  m_Showing.reset();
  Listen(false);
  if (engine::SceneObject* panel = Panel(ad.type)) panel->SetActive(false);
  // Interstitials are stored with an empty onFailed, so one that ends unwatched calls nothing back
  // and only raises OnCloseAd.
  const Callback& callback = success ? ad.onCompleted : ad.onFailed;
  // A failing reward must not keep the game frozen: the close below always follows.
  if (callback) engine::Guarded(this, callback);
  GameEventHandler::Invoke(AdvertisingEventCode::OnCloseAd, ad.type, ad.location, success);
}

// Attaches or detaches all three buttons, whichever kind of ad is showing; unset buttons are
// skipped. Finish undoes with false what a Show call attached with true.
void EditorAdsService::Listen(bool listen) {
  const auto apply = [&](const engine::Ref<engine::Button>& button, void (EditorAdsService::*handler)()) {
    if (!button) return;
    if (listen) {
      button->onClick.Subscribe(this, handler);
    } else {
      button->onClick.listeners().UnsubscribeAll(this, handler);
    }
  };
  apply(rewardedAdSuccessBtn, &EditorAdsService::OnRewardedSuccess);
  apply(rewardedFailBtn, &EditorAdsService::OnRewardedFail);
  apply(interstitialAdOkayBtn, &EditorAdsService::OnInterstitialOkay);
}

// Brings the success button and the label in line with m_Countdown: locked and visible above zero,
// unlocked and hidden at zero. A video length of 0 therefore offers the reward at once.
void EditorAdsService::ShowCountdown() {
  const bool counting = m_Countdown > 0;
  if (rewardedAdSuccessBtn) rewardedAdSuccessBtn->setInteractable(!counting);
  if (!rewardedCountdownText) return;
  std::string text = m_CountdownBlueprint;
  if (const size_t at = text.find("{value}"); at != std::string::npos) {
    // The 7 is the length of "{value}". Rounding up keeps the label from reading 0 while the
    // button is still locked: 4.2 seconds left shows 5, and 0.3 shows 1.
    text.replace(at, 7, std::to_string(static_cast<int>(std::ceil(m_Countdown))));
  }
  rewardedCountdownText->setText(text);
  rewardedCountdownText->sceneObject().SetActive(counting);
}

// Gives null for a panel that is unset or already being destroyed, so callers need just one check.
// The pointer is borrowed from the Ref and is meant for immediate use.
engine::SceneObject* EditorAdsService::Panel(AdsType type) const {
  const engine::Ref<engine::SceneObject>& panel =
      type == AdsType::Rewarded ? rewardedAdContainer : interstitialAdContainer;
  return panel && !panel->IsDestroying() ? panel.get() : nullptr;
}

}  // namespace TarnwickGames::Monetization
