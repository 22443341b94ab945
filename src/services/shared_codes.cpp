#include "services/shared_codes.h"

namespace services {

void RegisterSharedCodes() {
  using engine::TypeRegistry;
  TypeRegistry::Enum<CurrencyType>("CurrencyType");
  TypeRegistry::Enum<ResourceLocation>("ResourceLocation");
  TypeRegistry::Enum<EconomyEventCode>("EconomyEventCode");
  TypeRegistry::Enum<AdsLocation>("AdsLocation");
}

}  // namespace services
