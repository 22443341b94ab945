/*
 * Supplies the fallback behaviour of an ads service and archives the mobile services' settings.
 * The Show and Hide defaults write a log line and do nothing else: no callback runs and neither
 * OnShowAd nor OnCloseAd is raised, so a caller must not wait for an answer from them.
 */
#include "services/ads/abstract_ads_service.h"

#include "engine/core/log.h"

namespace TarnwickGames::Monetization {

void AbstractAdsService::ShowRewardedAd(AdsLocation, Callback, Callback, AvailabilityCallback, Parameters) {
  engine::Log::Info("Show Rewarded Ad (default)", this);
}

void AbstractAdsService::ShowInterstitialAd(AdsLocation, Callback, Parameters) {
  engine::Log::Info("Show Interstitial Ad (default)", this);
}

void AbstractAdsService::ShowBanner() { engine::Log::Info("Show Banner (default)", this); }

void AbstractAdsService::HideBanner() { engine::Log::Info("Hide Banner (default)", this); }

void Placements::Serialize(engine::Archive& archive) {
  archive.Field("LoadInterstitial", LoadInterstitial);
  archive.Field("Interstitial", Interstitial);
  archive.Field("LoadRewarded", LoadRewarded);
  archive.Field("Rewarded", Rewarded);
  archive.Field("LoadBanner", LoadBanner);
  archive.Field("Banner", Banner);
}

// Both platforms' keys and placements are archived, though Key() and Placements() hand out the
// Android pair only.
void AbstractMobileAdsService::Serialize(engine::Archive& archive) {
  archive.Field("isTestMode", isTestMode);
  archive.Field("AndroidKey", AndroidKey);
  archive.Field("IOSKey", IOSKey);
  archive.Field("AndroidPlacements", AndroidPlacements);
  archive.Field("IOSPlacements", IOSPlacements);
}

}  // namespace TarnwickGames::Monetization
