#pragma once
// The ads simulator that the desktop game runs on: every kind of ad is ready, and each shows as one of
// its own interface panels. A rewarded video counts down on real time before its reward can be claimed;
// its close button ends it unwatched, and the R key ends it watched. Every ad that starts ends with one
// OnCloseAd, also when its panel or the simulator goes away while it shows.

#include <optional>

#include "engine/canvas/selectable.h"
#include "engine/canvas/text.h"
#include "engine/core/ref.h"
#include "engine/core/scene_object.h"
#include "services/ad_codes.h"
#include "services/ads/abstract_ads_service.h"

namespace TarnwickGames::Monetization {

class EditorAdsService : public AbstractAdsService {
 public:
  static constexpr const char* kWatchedKey = "R";  // ends a showing video as watched

  void Serialize(engine::Archive& archive) override;

  bool HasInitialized() override { return true; }
  bool IsReadyInterstitial() override { return true; }
  bool IsReadyRewarded() override { return true; }
  bool IsReadyBanner() override { return true; }
  /// Ignored while another simulated ad is on screen, so that one video grants at most one reward.
  void ShowRewardedAd(AdsLocation location, Callback onCompleted, Callback onFailed,
                      AvailabilityCallback onRVAvailable, Parameters parameters) override;
  void ShowInterstitialAd(AdsLocation location, Callback onCompleted, Parameters parameters) override;
  void ShowBanner() override;
  void HideBanner() override;

  /// Seconds of real time before the showing video's reward can be claimed.
  float rewardedCountdown() const { return m_Countdown; }

  bool isSimulateAdsBehaviour = false;  // off: every ad ends at once, unwatched
  engine::Ref<engine::SceneObject> bannerAdsContainer;
  engine::Ref<engine::SceneObject> interstitialAdContainer;
  engine::Ref<engine::SceneObject> rewardedAdContainer;
  engine::Ref<engine::Button> interstitialAdOkayBtn;
  engine::Ref<engine::Button> rewardedAdSuccessBtn;
  engine::Ref<engine::Button> rewardedFailBtn;
  engine::Ref<engine::RichText> rewardedCountdownText;  // its authored "{value}" becomes the seconds left
  float rewardedVideoLength = 5;                        // seconds of real time
  bool rewardedAdsIsReady = true;

 protected:
  void OnCreate() override;
  void OnFrame() override;
  void OnDisable() override;

 private:
  struct ShowingAd {
    AdsType type;
    AdsLocation location;
    Callback onCompleted;
    Callback onFailed;
  };

  void OnRewardedSuccess() { Finish(true); }
  void OnRewardedFail() { Finish(false); }
  void OnInterstitialOkay() { Finish(true); }
  /// Ends the ad on screen: hides its panel, stops listening, calls back and raises OnCloseAd.
  void Finish(bool success);
  void Listen(bool listen);
  void ShowCountdown();
  engine::SceneObject* Panel(AdsType type) const;

  std::optional<ShowingAd> m_Showing;
  float m_Countdown = 0;  // seconds of real time
  std::string m_CountdownBlueprint;
};

}  // namespace TarnwickGames::Monetization
