// The game's own packs, rolled many times on a fixed seed: item cards come in the rarities their tables
// weigh, the guarantees always hold, later arenas' items never drop, and an item at its maximum level
// drops as rarely as its lowered weight says.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "economy/gacha/base_gacha_pack.h"
#include "economy/gacha/gacha_card_kinds.h"
#include "economy/items/item_so_helper.h"
#include "engine/content/content.h"
#include "engine/core/random.h"
#include "engine/platform/player_prefs.h"
#include "support/world.h"

namespace {

using namespace GachaSystem::Core;

class PackDropRatesTest : public testing_support::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    engine::Content::Open(std::string(DUSKVANE_SOURCE_DIR) + "/content");
    engine::Random::InitState(2026);
  }
  void TearDown() override {
    engine::Content::Close();
    WorldTest::TearDown();
  }
  static BaseGachaPack& Pack(const std::string& name) {
    return *dynamic_cast<BaseGachaPack*>(engine::Content::FindAsset("economy/gacha/packs#" + name));
  }

  struct Roll {
    std::map<RarityType, int> rarities;  // item cards by rarity
    std::map<std::string, int> items;    // item cards by item
    int money = 0, boosters = 0, cards = 0;
  };
  static Roll Tally(const GachaCardList& cards) {
    Roll roll;
    roll.cards = static_cast<int>(cards.size());
    for (const auto& card : cards) {
      if (auto* item = dynamic_cast<GachaCard_GachaItem*>(card.get())) {
        ++roll.rarities[ItemSOHelper::GetRarityType(*item->gachaItemSO())];
        ++roll.items[item->gachaItemSO()->name()];
      } else if (auto* currency = dynamic_cast<GachaCard_Currency*>(card.get())) {
        if (currency->currencyType() == CurrencyType::Standard) roll.money = currency->Amount();
      } else if (dynamic_cast<GachaCard_Booster*>(card.get())) {
        ++roll.boosters;
      }
    }
    return roll;
  }
};

TEST_F(PackDropRatesTest, ItemCardsComeInTheRaritiesTheTablesWeigh) {
  std::map<RarityType, int> rarities;
  int items = 0;
  for (int i = 0; i < 3000; ++i) {
    const Roll roll = Tally(Pack("Classic").GenerateCards());
    EXPECT_GE(roll.money, 40);
    EXPECT_LT(roll.money, 80);
    for (auto [rarity, count] : roll.rarities) {
      rarities[rarity] += count;
      items += count;
    }
  }
  // Every rarity has an available item of both kinds, so nothing falls to a lower one.
  EXPECT_NEAR(rarities[RarityType::Common] / double(items), 0.85, 0.015);
  EXPECT_NEAR(rarities[RarityType::Epic] / double(items), 0.13, 0.015);
  EXPECT_NEAR(rarities[RarityType::Legendary] / double(items), 0.02, 0.006);
  EXPECT_TRUE(Errors().empty());
}

TEST_F(PackDropRatesTest, TheGuaranteesHoldOnEveryRollAndLaterArenasNeverDrop) {
  for (int i = 0; i < 500; ++i) {
    Roll great = Tally(Pack("Great").GenerateCards());
    EXPECT_EQ(great.cards, 7);
    EXPECT_GE(great.rarities[RarityType::Epic] + great.rarities[RarityType::Legendary], 2);
    Roll ultra = Tally(Pack("Ultra").GenerateCards());
    EXPECT_EQ(ultra.cards, 10);
    EXPECT_GE(ultra.rarities[RarityType::Legendary], 1);
    EXPECT_GE(ultra.rarities[RarityType::Epic] + ultra.rarities[RarityType::Legendary], 3);
    EXPECT_GE(ultra.boosters, 2);
    EXPECT_LE(ultra.boosters, 3);
    for (const Roll* roll : {&great, &ultra}) {
      EXPECT_EQ(roll->items.count("FrostEdge"), 0u);
      EXPECT_EQ(roll->items.count("NightOwl"), 0u);
    }
  }
}

TEST_F(PackDropRatesTest, AnItemAtItsMaximumLevelDropsAtItsLoweredWeight) {
  auto commonScoutShare = [this] {
    int scouts = 0, commons = 0;
    for (int i = 0; i < 2000; ++i) {
      const Roll roll = Tally(Pack("Classic").GenerateCards());
      scouts += roll.items.count("MossScout") ? roll.items.at("MossScout") : 0;
      commons += (roll.items.count("MossScout") ? roll.items.at("MossScout") : 0) +
                 (roll.items.count("AshSentry") ? roll.items.at("AshSentry") : 0);
    }
    return scouts / double(commons);
  };
  EXPECT_NEAR(commonScoutShare(), 0.5, 0.04);
  // At level 5 of 5 the scout keeps a fifth of its 0.5; the sentry takes the rest: 0.1 against 0.9.
  engine::PlayerPrefs::SetInt("UpgradableItemModule_gacha-moss-scout", 5);
  EXPECT_NEAR(commonScoutShare(), 0.1, 0.03);
  const auto& common = Pack("Classic").adjustedCharacterDropRateTables().at(0).dropRates;
  EXPECT_FLOAT_EQ(common[0].probability, 0.1f);
  EXPECT_FLOAT_EQ(common[1].probability, 0.9f);
}

}  // namespace
