#pragma once
// The game's card generator: a shop product becomes the cards of what it holds, for the manual packs
// and the trophy road's milestones.

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "economy/gacha/gacha_card_generator.h"

namespace app {

/// Cards of a product, in the order its tables are authored: one currency card per currency with the
/// amount, one item card per card of a gacha item, the cards of a pack as it rolls them, and one booster
/// card per booster of a counter that a booster card stores into. Counts are rounded half to even.
/// What no card can carry (an item of another kind, a counter of no booster, a kind without a template,
/// a product inside itself) gives no card and is logged once per product.
class DVGachaCardGenerator : public GachaSystem::Core::GachaCardGenerator {
 public:
  /// No list without a product.
  std::optional<GachaSystem::Core::GachaCardList> Generate(ShopProductSO* product) override;

 private:
  void Report(const ShopProductSO& product, const std::string& message);

  std::vector<const ShopProductSO*> m_Generating;  // the products being made, outermost first
  std::set<std::string> m_Reported;                // what the outermost product's cards have logged
};

/// Registers the generator with its singleton's order.
void RegisterCardGenerator();

}  // namespace app
