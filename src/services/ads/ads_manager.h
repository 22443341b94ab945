#pragma once
// The ads facade: every ad request goes through it to one configured service, and it freezes the game
// (scaled time, physics, sound, haptics) from an ad's OnShowAd to its OnCloseAd. Interstitials and
// banners are not passed on: the game shows none. A facade that is disabled or destroyed while an ad
// shows releases the game first, so that it never stays frozen.

#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "framework/core/singleton.h"
#include "services/ads/abstract_ads_service.h"
#include "services/ads/advertising.h"

namespace TarnwickGames::Monetization {

class AdsManager : public Singleton<AdsManager>, public IAdvertising {
 public:
  void Serialize(engine::Archive& archive) override;

  /// The service every request goes to; using it when none is set throws.
  AbstractAdsService& adsService() const { return *mobileAdsService; }
  bool isWatchingAd() const { return m_IsWatchingAd; }

  bool HasInitialized() override { return adsService().HasInitialized(); }
  bool IsReadyInterstitial() override { return adsService().IsReadyInterstitial(); }
  bool IsReadyRewarded() override { return adsService().IsReadyRewarded(); }
  bool IsReadyBanner() override { return adsService().IsReadyBanner(); }
  void ShowRewardedAd(AdsLocation location, Callback onCompleted, Callback onFailed,
                      AvailabilityCallback onRVAvailable, Parameters parameters) override;
  /// Passes nothing on: no ad shows and `onCompleted` is never called.
  void ShowInterstitialAd(AdsLocation location, Callback onCompleted, Parameters parameters) override;
  /// Passes nothing on.
  void ShowBanner() override;
  void HideBanner() override;

  engine::Ref<AbstractAdsService> mobileAdsService;
  engine::Ref<AbstractAdsService> editorAdsService;  // kept for content; nothing reads it at run time
  bool isUseBannerAd = false;

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnShowAd() { PauseApp(true); }
  void OnCloseAd() { PauseApp(false); }
  /// A second pause without a resume between changes nothing; one resume releases everything.
  void PauseApp(bool isPause);
  engine::Routine ShowBannerWhenReady();

  bool m_IsWatchingAd = false;
};

}  // namespace TarnwickGames::Monetization
