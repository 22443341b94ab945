/*
 * Turns a shop product into cards through the scene's generator, then hands the pack's analytics
 * source, if it has one, to the currency cards among them.
 */
#include "economy/gacha/manual_gacha_pack.h"

#include "economy/gacha/gacha_card_generator.h"
#include "economy/gacha/gacha_card_kinds.h"
#include "economy/shop/shop_product_so.h"
#include "engine/core/log.h"

namespace GachaSystem::Core {

GachaCardList ManualGachaPack::GenerateCards() {
  if (!m_ShopProductSO) {
    engine::Log::Error("The manual pack names no product: it gives no cards", this);
    return {};
  }
  GachaCardGenerator* generator = GachaCardGenerator::Instance();
  if (!generator) {
    engine::Log::Error("No card generator in the scene: the manual pack gives no cards", this);
    return {};
  }
  // No value means the generator made no list; the caller then gets an empty one, the same as
  // after the logged errors.
  std::optional<GachaCardList> cards = generator->Generate(m_ShopProductSO.get());
  if (!cards) return {};
  if (std::shared_ptr<IResourceLocationProvider> provider = ResourceLocationProvider()) {
    for (const std::shared_ptr<GachaCard>& card : *cards) {
      if (auto currency = std::dynamic_pointer_cast<GachaCard_Currency>(card))
        currency->SetResourceLocationProvider(provider);
    }
  }
  // The list lives inside the optional, so returning it plainly would copy it; the move hands the
  // card pointers over.
  return std::move(*cards);
}

void ManualGachaPack::Serialize(engine::Archive& archive) {
  GachaPack::Serialize(archive);
  archive.Field("m_ShopProductSO", m_ShopProductSO);
}

}  // namespace GachaSystem::Core
