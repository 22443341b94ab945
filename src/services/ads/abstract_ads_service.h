#pragma once
// The base of the ads services: a component that answers "not ready" to everything and only logs the
// requests it is given. The ad-network services keep these defaults; the simulator overrides them.

#include <string>

#include "engine/core/archive.h"
#include "engine/core/component.h"
#include "services/ads/advertising.h"

namespace TarnwickGames::Monetization {

class AbstractAdsService : public engine::Component, public IAdvertising {
 public:
  virtual bool Initialized() const { return m_Initialized; }
  virtual void SetInitialized(bool initialized) { m_Initialized = initialized; }

  bool HasInitialized() override { return hasInitialized; }
  bool IsReadyInterstitial() override { return false; }
  bool IsReadyRewarded() override { return false; }
  bool IsReadyBanner() override { return false; }
  void ShowRewardedAd(AdsLocation location, Callback onCompleted, Callback onFailed,
                      AvailabilityCallback onRVAvailable, Parameters parameters) override;
  void ShowInterstitialAd(AdsLocation location, Callback onCompleted, Parameters parameters) override;
  void ShowBanner() override;
  void HideBanner() override;

 protected:
  bool hasInitialized = false;  // set by a kind once its network is up

 private:
  bool m_Initialized = false;
};

/// The ad units of one platform.
struct Placements {
  bool LoadInterstitial = true;
  std::string Interstitial;  // ad unit id
  bool LoadRewarded = true;
  std::string Rewarded;
  bool LoadBanner = true;
  std::string Banner;

  void Serialize(engine::Archive& archive);
};

/// A service backed by a mobile ad network, set up with the network's app key when it is created.
class AbstractMobileAdsService : public AbstractAdsService {
 public:
  void Serialize(engine::Archive& archive) override;

  /// The Android key and placements: the only platform that the game ships for.
  const std::string& Key() const { return AndroidKey; }
  const Monetization::Placements& Placements() const { return AndroidPlacements; }

  bool isTestMode = false;
  std::string AndroidKey;  // the network's app keys: public identifiers, not secrets
  std::string IOSKey;
  Monetization::Placements AndroidPlacements;
  Monetization::Placements IOSPlacements;

 protected:
  virtual void Initialize() = 0;
  void OnCreate() override { Initialize(); }
};

/// Ad networks that the desktop build has none of: they answer with the defaults above.
class ZorvelAdsService : public AbstractMobileAdsService {
 protected:
  void Initialize() override {}
};

class KelvaneAdsService : public AbstractMobileAdsService {
 protected:
  void Initialize() override {}
};

/// Stands where a tracking-permission request would be; it has no behaviour.
class ATTPermissionRequest : public engine::Component {};

}  // namespace TarnwickGames::Monetization
