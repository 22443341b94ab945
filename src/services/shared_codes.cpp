/*
 * Enters the shared enumerations in the type registry by name; the ad type and the advertising
 * event codes come from ad_codes.h, the others from the shared header.
 */
#include "services/shared_codes.h"

#include "services/ad_codes.h"

namespace services {

void RegisterSharedCodes() {
  using engine::TypeRegistry;
  TypeRegistry::Enum<CurrencyType>("CurrencyType");
  TypeRegistry::Enum<ResourceLocation>("ResourceLocation");
  TypeRegistry::Enum<EconomyEventCode>("EconomyEventCode");
  TypeRegistry::Enum<AdsLocation>("AdsLocation");
  TypeRegistry::Enum<TarnwickGames::Monetization::AdsType>("TarnwickGames.Monetization.AdsType");
  TypeRegistry::Enum<AdvertisingEventCode>("AdvertisingEventCode");
}

}  // namespace services
