#pragma once
// The kinds of ad and the ads facade's bus events, which the analytics listens to.

#include "engine/core/type_registry.h"
#include "services/shared_codes.h"

namespace TarnwickGames::Monetization {

ENGINE_ENUM(AdsType, int, Banner = 0, Interstitial = 1, Rewarded = 2)

}  // namespace TarnwickGames::Monetization

/// Payloads (object arrays); the game is held paused between the two:
///   OnShowAd   [TarnwickGames::Monetization::AdsType type, AdsLocation location]
///   OnCloseAd  [TarnwickGames::Monetization::AdsType type, AdsLocation location, bool success]
ENGINE_ENUM(AdvertisingEventCode, int, OnShowAd = 0, OnCloseAd = 1)
