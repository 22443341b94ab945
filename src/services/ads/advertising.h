#pragma once
// The one interface of every ads service and of the ads facade in front of them. Callbacks may be
// empty. A service that raises OnShowAd for an ad raises OnCloseAd for it too, or the game stays paused.

#include <functional>
#include <string>
#include <vector>

#include "services/shared_codes.h"

class IAdvertising {
 public:
  using Callback = std::function<void()>;
  using AvailabilityCallback = std::function<void(bool)>;
  using Parameters = std::vector<std::string>;

  virtual ~IAdvertising() = default;

  virtual bool HasInitialized() = 0;
  virtual bool IsReadyInterstitial() = 0;
  virtual bool IsReadyRewarded() = 0;
  virtual bool IsReadyBanner() = 0;
  virtual void ShowInterstitialAd(AdsLocation location, Callback onCompleted, Parameters parameters) = 0;
  /// `onRVAvailable` answers before anything shows; `onCompleted` runs only for a video watched to the end.
  virtual void ShowRewardedAd(AdsLocation location, Callback onCompleted, Callback onFailed,
                              AvailabilityCallback onRVAvailable, Parameters parameters) = 0;
  virtual void ShowBanner() = 0;
  virtual void HideBanner() = 0;
};
