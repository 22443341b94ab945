#pragma once
// ManualGachaPack: a pack whose cards are what a shop product holds, made by the scene's card generator
// instead of rolled from drop-rate tables.

#include "economy/gacha/gacha_pack.h"
#include "economy/shop/shop_product_so.h"
#include "engine/core/archive.h"
#include "engine/core/ref.h"

namespace GachaSystem::Core {

class ManualGachaPack : public GachaPack {
 public:
  /// The generator's cards of the product; none, with an error logged, without a product or a generator.
  /// The pack's analytics source goes to its currency cards.
  GachaCardList GenerateCards() override;

  ShopProductSO* shopProductSO() const { return m_ShopProductSO.get(); }
  void setShopProductSO(ShopProductSO* product) { m_ShopProductSO = product; }

  void Serialize(engine::Archive& archive) override;

 private:
  engine::Ref<ShopProductSO> m_ShopProductSO;
};

}  // namespace GachaSystem::Core
