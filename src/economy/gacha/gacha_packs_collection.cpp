/*
 * Draws one pack from weighted entries: the collection hands its entries to its strategy asset,
 * which must be set before GetRandom is called.
 */
#include "economy/gacha/gacha_packs_collection.h"

#include "engine/core/log.h"
#include "framework/helpers/extension_methods.h"

namespace GachaSystem::Core {

engine::Ref<GachaPack> RandomPackStrategySO::GetRandom(const std::vector<PackRngInfo>& packRngInfo) {
  const PackRngInfo picked = ExtensionMethods::GetRandom(packRngInfo);
  // Weights are not scaled to 1: 0.2 and 0.3 end at 0.5, so a draw of 0.9 picks nothing.
  if (!picked.pack)
    engine::Log::Error("The pack collection gave no pack: its weights stay below the draw", this);
  return picked.pack;
}

std::vector<engine::Ref<GachaPack>> GachaPacksCollection::GetAllAvailablePacks() const {
  std::vector<engine::Ref<GachaPack>> packs;
  for (const PackRngInfo& info : packRngInfos) {
    if (info.probability != 0) packs.push_back(info.pack);
  }
  return packs;
}

engine::Ref<GachaPack> GachaPacksCollection::GetRandom() {
  return randomPackStrategySO->GetRandom(packRngInfos);
}

}  // namespace GachaSystem::Core
