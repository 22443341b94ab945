// The game's own packs, rolled many times on a fixed seed: item cards come in the rarities their tables
// weigh, each item as often as its row weighs within its rarity, the guarantees always hold, later
// arenas' items never drop, and an item at its maximum level, or a whole gear type, drops as rarely as
// its lowered weight says.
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

  /// Each item's share of the weights of its kind and rarity, as the pack's tables give them now.
  struct Shares {
    std::map<std::string, std::string> group;  // "gear Common", "character Epic", ... by item
    std::map<std::string, double> share;       // by item
  };
  static Shares TableShares(BaseGachaPack& pack) {
    pack.AdjustCharacterDropRateTables();
    pack.AdjustGearDropRateTables();
    Shares shares;
    std::map<std::string, double> weight, total;
    auto add = [&](const GachaItemSO& item, const char* kind, float probability) {
      shares.group[item.name()] =
          std::string(kind) + " " + engine::EnumValue(ItemSOHelper::GetRarityType(item)).Name();
      weight[item.name()] = probability;
      total[shares.group[item.name()]] += probability;
    };
    for (const auto& table : pack.adjustedCharacterDropRateTables()) {
      for (const auto& row : table.dropRates) add(*row.CharacterSO, "character", row.probability);
    }
    for (const auto& table : pack.adjustedGearTypeDropRateTables()) {
      for (const auto& gearType : table.dropRates) {
        for (const auto& row : gearType.gearDropRates) add(*row.ItemSO, "gear", row.probability);
      }
    }
    for (const auto& [name, w] : weight) shares.share[name] = w / total[shares.group[name]];
    return shares;
  }
  /// How often each item was picked among the picks of its kind and rarity over `rolls` rolls. Below
  /// six cards of a kind and rarity a roll picks one item for all of them, so an item shown is a pick.
  static std::map<std::string, double> PickedShares(BaseGachaPack& pack, int rolls, const Shares& tables) {
    std::map<std::string, int> picks, total;
    for (int i = 0; i < rolls; ++i) {
      for (const auto& [name, count] : Tally(pack.GenerateCards()).items) {
        ++picks[name];
        ++total[tables.group.at(name)];
      }
    }
    std::map<std::string, double> shares;
    for (const auto& [name, count] : picks) shares[name] = count / double(total[tables.group.at(name)]);
    return shares;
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

TEST_F(PackDropRatesTest, EachItemDropsAsOftenAsItsRowWeighsWithinItsRarityAndGearAndCharactersSplitEvenly) {
  BaseGachaPack& classic = Pack("Classic");
  const Shares tables = TableShares(classic);
  ASSERT_EQ(tables.share.size(), 12u) << "every item of the first arena";
  const std::map<std::string, double> picked = PickedShares(classic, 4000, tables);
  // Rarer rows are picked less often, so their shares wander further.
  const std::map<std::string, double> tolerance = {{"Common", 0.03}, {"Epic", 0.06}, {"Legendary", 0.15}};
  for (const auto& [name, share] : tables.share) {
    const std::string& group = tables.group.at(name);
    EXPECT_NEAR(picked.count(name) ? picked.at(name) : 0, share,
                tolerance.at(group.substr(group.find(' ') + 1)))
        << name << " among " << group;
  }

  int gear = 0, items = 0;
  for (int i = 0; i < 2000; ++i) {
    for (const auto& [name, count] : Tally(classic.GenerateCards()).items) {
      items += count;
      if (tables.group.at(name).starts_with("gear")) gear += count;
    }
  }
  EXPECT_NEAR(gear / double(items), 0.5, 0.02);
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

TEST_F(PackDropRatesTest, AGearTypeWhollyAtItsMaximumHandsItsWeightToTheOtherType) {
  // Every blade of the first arena at level 5 of 5; the frost edge waits for the second arena.
  for (const char* guid : {"gacha-tin-knife", "gacha-hook-blade", "gacha-sun-katana"})
    engine::PlayerPrefs::SetInt(std::string("UpgradableItemModule_") + guid, 5);
  BaseGachaPack& classic = Pack("Classic");
  const Shares tables = TableShares(classic);
  // The blades keep a fifth of each weight and hand four fifths of their authored 2.1, frost edge
  // included, to the charms, which grow by 1.68 / 1.4 + 1: against the bone charm's 0.88 the knife
  // keeps 0.12 of the common gear, and the katana 0.1 against the star charm's 1.1.
  EXPECT_NEAR(tables.share.at("TinKnife"), 0.12, 1e-5);
  EXPECT_NEAR(tables.share.at("SunKatana"), 0.1 / 1.2, 1e-5);
  const std::map<std::string, double> picked = PickedShares(classic, 4000, tables);
  EXPECT_NEAR(picked.at("TinKnife"), 0.12, 0.03);
  EXPECT_NEAR(picked.at("HookBlade"), 0.1 / 1.2, 0.05);
  EXPECT_NEAR(picked.at("SunKatana"), 0.1 / 1.2, 0.08);
}

}  // namespace
