/*
 * Turns a shop product into a flat list of gacha cards by walking its currency, item and
 * consumable tables in turn and asking the card templates for each card. A pack among the items
 * supplies its own cards, which may lead back into Generate for another product. The stack of
 * products in progress catches a product that contains itself, and also tells an outermost call
 * from a nested one. The set of messages already logged lasts for one outermost call, so a problem
 * met many times is logged once.
 */
#include "app/screens/card_generator.h"

#include <algorithm>
#include <utility>

#include "economy/gacha/gacha_card_kinds.h"
#include "economy/gacha/gacha_card_templates.h"
#include "economy/gacha/gacha_item_so.h"
#include "economy/gacha/gacha_pack.h"
#include "economy/shop/shop_product_so.h"
#include "engine/core/log.h"
#include "engine/core/type_registry.h"
#include "framework/helpers/extension_methods.h"

namespace app {

using GachaSystem::Core::GachaCard_Booster;
using GachaSystem::Core::GachaCard_Currency;
using GachaSystem::Core::GachaCard_GachaItem;
using GachaSystem::Core::GachaCardList;
using GachaSystem::Core::GachaCardTemplates;

namespace {

/// A table's entries in authored order, then any added at run time.
template <typename K>
std::vector<std::pair<K, ShopProductSO::DiscountableValue>> InOrder(const ShopProductSO::Contents<K>& table) {
  std::vector<std::pair<K, ShopProductSO::DiscountableValue>> entries;
  auto seen = [&entries](const K& key) {
    return std::any_of(entries.begin(), entries.end(),
                       [&key](const auto& entry) { return entry.first == key; });
  };
  // A stored key that the table no longer contains is skipped and a repeated one counts once:
  // stored keys A, B, A over a table of A and C give A, then C.
  for (const K& key : table.storedKeys()) {
    if (table.ContainsKey(key) && !seen(key)) entries.emplace_back(key, table[key]);
  }
  for (const auto& [key, value] : table) {
    if (!seen(key)) entries.emplace_back(key, value);
  }
  return entries;
}

// Half amounts go to the even neighbour, so 2.5 gives 2, 3.5 gives 4, and 0.5 gives 0 and thus no
// card.
int CountOf(const ShopProductSO::DiscountableValue& amount) {
  return ExtensionMethods::RoundToInt(amount.value);
}

/// The booster kind whose card stores into `counter`; none when no mapping entry does.
std::optional<PvPBoosterType> BoosterStoredIn(const GachaCardTemplates& templates,
                                              const PPrefIntVariable* counter) {
  // Templates of other card kinds fail the cast and are passed over. Counters are matched by
  // identity, not by name, and the first mapping entry that fits wins.
  for (const auto& card : templates.templates()) {
    auto booster = std::dynamic_pointer_cast<GachaCard_Booster>(card);
    if (!booster) continue;
    for (const GachaSystem::Core::BoosterTypeMap& entry : booster->boosterTypeMapping()) {
      if (entry.boosterSavingSO.get() == counter) return entry.boosterType;
    }
  }
  return std::nullopt;
}

}  // namespace

void DVGachaCardGenerator::Report(const ShopProductSO& product, const std::string& message) {
  // The message text itself is the key, so a message that names no product is logged once even
  // when several nested products cause it.
  if (m_Reported.insert(message).second) engine::Log::Error(message, &product);
}

std::optional<GachaCardList> DVGachaCardGenerator::Generate(ShopProductSO* product) {
  if (!product) return std::nullopt;
  // An empty stack means an outermost call. A nested one must keep the set, or each pack would log
  // the same problems again.
  if (m_Generating.empty()) m_Reported.clear();
  GachaCardList cards;
  // The whole stack is searched, not just its top, so a longer loop (A holds a pack of B, B a pack
  // of A) ends here too, with an empty list rather than no list.
  if (std::find(m_Generating.begin(), m_Generating.end(), product) != m_Generating.end()) {
    Report(*product, "The product " + product->name() + " holds a pack of itself: that pack gives no cards");
    return cards;
  }
  GachaCardTemplates* templates = CardTemplates();
  if (!templates) {
    Report(*product, "The card generator has no card templates");
    return cards;
  }
  m_Generating.push_back(product);
  // Pops the product however the function is left, an exception included; a leftover entry would
  // make the next call for this product look like a loop.
  struct Leave {
    std::vector<const ShopProductSO*>& generating;
    ~Leave() { generating.pop_back(); }
  } leave{m_Generating};

  for (const auto& [currency, amount] : InOrder(product->currencyItems)) {
    const int value = CountOf(amount);
    if (value <= 0) continue;
    // One card carries the whole amount: 500 of a currency is a single card, unlike the items and
    // boosters below, which get a card apiece.
    if (auto card = templates->Generate<GachaCard_Currency>({value, currency})) {
      cards.push_back(card);
    } else {
      Report(*product, "The card templates hold no currency card");
    }
  }
  for (const auto& [item, amount] : InOrder(product->generalItems)) {
    if (!item) {
      Report(*product, "The product " + product->name() + " names an item that is gone");
      continue;
    }
    const int count = CountOf(amount);
    if (auto* gachaItem = dynamic_cast<GachaItemSO*>(item.get())) {
      for (int i = 0; i < count; ++i) {
        auto card = templates->Generate<GachaCard_GachaItem>({gachaItem});
        if (!card) {
          Report(*product, "The card templates hold no item card");
          // Further copies would meet the same missing template, so the rest of the count is
          // dropped.
          break;
        }
        cards.push_back(card);
      }
    } else if (auto* pack = dynamic_cast<GachaSystem::Core::GachaPack*>(item.get())) {
      for (int i = 0; i < count; ++i) {
        // The pack is asked anew for each copy, so a count of 3 makes three separate rolls.
        for (auto& card : pack->GenerateCards()) cards.push_back(std::move(card));
      }
    } else if (count > 0) {
      Report(*product, "No card carries the item " + item->name() + " of the product " + product->name());
    }
  }
  for (const auto& [counter, amount] : InOrder(product->consumableItems)) {
    const int count = CountOf(amount);
    // This comes before the check for a missing counter, so an entry with an amount of zero is
    // passed over without a log.
    if (count <= 0) continue;
    if (!counter) {
      Report(*product, "The product " + product->name() + " names a counter that is gone");
      continue;
    }
    const std::optional<PvPBoosterType> booster = BoosterStoredIn(*templates, counter.get());
    if (!booster) {
      Report(*product,
             "No booster card stores into " + counter->name() + " of the product " + product->name());
      continue;
    }
    for (int i = 0; i < count; ++i) {
      if (auto card = templates->Generate<GachaCard_Booster>({*booster})) cards.push_back(card);
    }
  }
  return cards;
}

void RegisterCardGenerator() {
  engine::TypeRegistry::Component<DVGachaCardGenerator>("DVGachaCardGenerator").executionOrder =
      framework::kSingletonExecutionOrder;
}

}  // namespace app
