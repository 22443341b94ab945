#pragma once
// A card generator with a product step, for tests until the game's own one lands: a product gives one
// currency card per currency it holds, and as many item cards as it names of each item.

#include <optional>

#include "economy/gacha/gacha_card_generator.h"
#include "economy/gacha/gacha_card_kinds.h"
#include "economy/gacha/gacha_card_templates.h"
#include "economy/gacha/gacha_item_so.h"
#include "economy/shop/shop_product_so.h"
#include "framework/helpers/extension_methods.h"

namespace testing_support {

class ProductCards : public GachaSystem::Core::GachaCardGenerator {
 public:
  std::optional<GachaSystem::Core::GachaCardList> Generate(ShopProductSO* product) override {
    GachaSystem::Core::GachaCardTemplates* templates = CardTemplates();
    if (!product || !templates) return std::nullopt;
    GachaSystem::Core::GachaCardList cards;
    for (const auto& [type, amount] : product->currencyItems) {
      const int value = ExtensionMethods::RoundToInt(amount.value);
      cards.push_back(templates->Generate<GachaSystem::Core::GachaCard_Currency>({value, type}));
    }
    for (const auto& [item, amount] : product->generalItems) {
      auto* gacha = dynamic_cast<GachaItemSO*>(item.get());
      for (int i = 0; i < ExtensionMethods::RoundToInt(amount.value); ++i)
        cards.push_back(templates->Generate<GachaSystem::Core::GachaCard_GachaItem>({gacha}));
    }
    return cards;
  }
};

}  // namespace testing_support
