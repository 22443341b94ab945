/*
 * Translates bus events into analytics calls. Each emitter subscribes in OnCreate and unsubscribes
 * in OnDestroy; its handlers unpack the untyped payload by position, look up the analytics hub and
 * pass the values on. The payload layout is thus a contract with whoever raises the event: a
 * changed order or type compiles but throws when the event arrives.
 */
#include "services/analytics/analytics_event_emitters.h"

#include <any>

#include "engine/core/type_registry.h"
#include "framework/events/game_event_handler.h"
#include "services/ad_codes.h"
#include "services/analytics/qel_analytics_events.h"
#include "services/analytics/qel_analytics_manager.h"

using Kestrune::Events::GameEventHandler;
using Kestrune::Events::ObjectArray;

namespace {

struct ResourceChange {
  std::string itemType;
  std::string itemId;
  std::string resourceCurrency;
  float amount;
};

// Reorders the payload into the order of the struct: the location's name becomes the item type, so
// [Premium, 50.0f, location, "x"] gives {location name, "x", "Gem", 50}. at() throws when an entry
// is missing, and any_cast throws unless the stored type matches exactly: an amount stored as
// double or an id stored as a string literal is not converted.
ResourceChange ReadResourceChange(const ObjectArray& parameters) {
  return {engine::EnumValue(std::any_cast<ResourceLocation>(parameters.at(2))).Name(),
          std::any_cast<std::string>(parameters.at(3)),
          EconomyAnalyticsEventEmitter::CurrencyTypeToResourceString(
              std::any_cast<CurrencyType>(parameters.at(0))),
          std::any_cast<float>(parameters.at(1))};
}

}  // namespace

// Bound to creation and destruction, not to enabling, so a disabled emitter stays subscribed. Each
// pair of event and handler added here needs its match in OnDestroy, or the bus would keep a
// handler of a destroyed object.
void EconomyAnalyticsEventEmitter::OnCreate() {
  GameEventHandler::AddActionEvent(EconomyEventCode::AcquireResource, this,
                                   &EconomyAnalyticsEventEmitter::OnAcquireResource);
  GameEventHandler::AddActionEvent(EconomyEventCode::ConsumeResource, this,
                                   &EconomyAnalyticsEventEmitter::OnComsumeResource);
}

void EconomyAnalyticsEventEmitter::OnDestroy() {
  GameEventHandler::RemoveActionEvent(EconomyEventCode::AcquireResource, this,
                                      &EconomyAnalyticsEventEmitter::OnAcquireResource);
  GameEventHandler::RemoveActionEvent(EconomyEventCode::ConsumeResource, this,
                                      &EconomyAnalyticsEventEmitter::OnComsumeResource);
}

void EconomyAnalyticsEventEmitter::OnAcquireResource(const ObjectArray& parameters) {
  // An empty payload is skipped quietly, whereas one with one to three entries throws in
  // ReadResourceChange.
  if (parameters.empty()) return;
  QelAnalyticsManager* hub = QelAnalyticsManager::Instance();
  // Checked before the payload is read, so without a hub a malformed payload goes unnoticed.
  if (!hub) return;
  ResourceChange change = ReadResourceChange(parameters);
  QelAnalyticsEvents::ResourceEvent::AcquireResource(*hub, change.itemType, change.itemId,
                                                     change.resourceCurrency, change.amount);
}

void EconomyAnalyticsEventEmitter::OnComsumeResource(const ObjectArray& parameters) {
  if (parameters.empty()) return;
  QelAnalyticsManager* hub = QelAnalyticsManager::Instance();
  if (!hub) return;
  ResourceChange change = ReadResourceChange(parameters);
  QelAnalyticsEvents::ResourceEvent::ConsumeResource(*hub, change.itemType, change.itemId,
                                                     change.resourceCurrency, change.amount);
}

std::string EconomyAnalyticsEventEmitter::CurrencyTypeToResourceString(CurrencyType currency) {
  switch (currency) {
    case CurrencyType::Premium:
      return k_Premium;
    case CurrencyType::Standard:
      return k_Standard;
    // Currencies without a fixed analytics name are reported under their enum member's name, so
    // renaming such a member also changes what is reported.
    default:
      return engine::EnumValue(currency).Name();
  }
}

void QelGeneralAnalyticsEventEmitter::OnCreate() {
  GameEventHandler::AddActionEvent(AdvertisingEventCode::OnCloseAd, this,
                                   &QelGeneralAnalyticsEventEmitter::OnCloseAd);
}

void QelGeneralAnalyticsEventEmitter::OnDestroy() {
  GameEventHandler::RemoveActionEvent(AdvertisingEventCode::OnCloseAd, this,
                                      &QelGeneralAnalyticsEventEmitter::OnCloseAd);
}

// Reads all three entries before filtering, so closes of other ad types must carry the full
// payload too. Of [Rewarded, location, true], [Rewarded, location, false] and [Interstitial,
// location, true], only the first is reported.
void QelGeneralAnalyticsEventEmitter::OnCloseAd(const ObjectArray& parameters) {
  using TarnwickGames::Monetization::AdsType;
  const auto type = std::any_cast<AdsType>(parameters.at(0));
  const auto location = std::any_cast<AdsLocation>(parameters.at(1));
  const bool success = std::any_cast<bool>(parameters.at(2));
  if (!success || type != AdsType::Rewarded) return;
  if (QelAnalyticsManager* hub = QelAnalyticsManager::Instance()) {
    QelAnalyticsEvents::AdEvents::RewardedAdCompleted(*hub, location, {});
  }
}
