/*
 * Answers every shop product with no list, ignoring the product.
 */
#include "economy/gacha/gacha_card_generator.h"

namespace GachaSystem::Core {

std::optional<GachaCardList> GachaCardGenerator::Generate(ShopProductSO*) { return std::nullopt; }

}  // namespace GachaSystem::Core
