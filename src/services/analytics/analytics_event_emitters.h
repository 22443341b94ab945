#pragma once
// Emitters that listen on the event bus from their creation to their destruction: logged currency changes
// become resource events, and rewarded ads that closed with success become rewarded-ad events. One of
// each belongs in a scene where the events matter; two would report every event twice. Without an
// analytics hub they send nothing.

#include <string>

#include "engine/core/component.h"
#include "framework/events/object_array.h"
#include "services/shared_codes.h"

class EconomyAnalyticsEventEmitter : public engine::Component {
 public:
  static constexpr const char* k_Standard = "Money";
  static constexpr const char* k_Premium = "Gem";

  /// Payload [CurrencyType currency, float amount, ResourceLocation location, std::string itemId].
  void OnAcquireResource(const Kestrune::Events::ObjectArray& parameters);
  void OnComsumeResource(const Kestrune::Events::ObjectArray& parameters);

  /// "Money", "Gem", else the member's name ("Medal").
  static std::string CurrencyTypeToResourceString(CurrencyType currency);

 protected:
  void OnCreate() override;
  void OnDestroy() override;
};

class QelGeneralAnalyticsEventEmitter : public engine::Component {
 public:
  /// Payload [AdsType type, AdsLocation location, bool success].
  void OnCloseAd(const Kestrune::Events::ObjectArray& parameters);

 protected:
  void OnCreate() override;
  void OnDestroy() override;
};

/// A place for the gacha items' analytics, which report nothing yet.
class QelGachaItemAnalyticsEventEmitter : public engine::Component {};
