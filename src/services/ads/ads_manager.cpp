/*
 * Forwards rewarded requests to the configured service and freezes the game while an ad is up. The
 * freeze does not follow from the requests: it is driven by the event bus, whose OnShowAd and
 * OnCloseAd are heard between OnEnable and OnDisable and both end in PauseApp. There
 * m_IsWatchingAd tells whether anything has to change.
 */
#include "services/ads/ads_manager.h"

#include "engine/audio/audio_listener.h"
#include "engine/core/time.h"
#include "engine/physics/physics.h"
#include "engine/platform/haptics.h"
#include "framework/events/game_event_handler.h"
#include "services/ad_codes.h"

namespace TarnwickGames::Monetization {

using Kestrune::Events::GameEventHandler;

void AdsManager::Serialize(engine::Archive& archive) {
  Singleton::Serialize(archive);
  archive.Field("mobileAdsService", mobileAdsService);
  archive.Field("editorAdsService", editorAdsService);
  archive.Field("isUseBannerAd", isUseBannerAd);
}

void AdsManager::ShowRewardedAd(AdsLocation location, Callback onCompleted, Callback onFailed,
                                AvailabilityCallback onRVAvailable, Parameters parameters) {
  adsService().ShowRewardedAd(location, std::move(onCompleted), std::move(onFailed), std::move(onRVAvailable),
                              std::move(parameters));
}

void AdsManager::ShowInterstitialAd(AdsLocation, Callback, Parameters) {}

void AdsManager::ShowBanner() {}

void AdsManager::HideBanner() { adsService().HideBanner(); }

void AdsManager::OnCreate() {
  Singleton::OnCreate();
  // The base step can leave this object marked for destruction; such an object must not start the
  // banner routine.
  if (IsDestroying()) return;
  if (isUseBannerAd) StartRoutine(ShowBannerWhenReady());
}

void AdsManager::OnEnable() {
  GameEventHandler::AddActionEvent(AdvertisingEventCode::OnShowAd, this, &AdsManager::OnShowAd);
  GameEventHandler::AddActionEvent(AdvertisingEventCode::OnCloseAd, this, &AdsManager::OnCloseAd);
}

void AdsManager::OnDisable() {
  GameEventHandler::RemoveActionEvent(AdvertisingEventCode::OnShowAd, this, &AdsManager::OnShowAd);
  GameEventHandler::RemoveActionEvent(AdvertisingEventCode::OnCloseAd, this, &AdsManager::OnCloseAd);
  // Without its listeners the facade would never hear the ad close.
  if (m_IsWatchingAd) PauseApp(false);
}

void AdsManager::PauseApp(bool isPause) {
  if (isPause == m_IsWatchingAd) return;
  m_IsWatchingAd = isPause;
  engine::Haptics::Stop();
  if (isPause) {
    engine::Haptics::Release();
  } else {
    engine::Haptics::Initialize();
  }
  engine::AudioListener::setPause(isPause);
  // Resuming sets the scale to 1, whatever it was before the pause. While it is 0, code that must
  // advance during an ad needs unscaled time, as the simulator's countdown does.
  engine::Time::setTimeScale(isPause ? 0.0f : 1.0f);
  engine::Physics::setAutoSimulation(!isPause);
}

engine::Routine AdsManager::ShowBannerWhenReady() {
  // The reference is tested first because IsReadyBanner dereferences it: with no service set, the
  // routine keeps waiting instead of throwing.
  YIELD(engine::WaitUntil([this] { return mobileAdsService && IsReadyBanner(); }));
  ShowBanner();
}

}  // namespace TarnwickGames::Monetization
