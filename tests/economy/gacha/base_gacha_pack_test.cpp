/*
 * Rolls card packs built from YAML text and checks which cards come out, how drop tables are
 * adjusted for maxed or unavailable items, and how impossible tables fail. Each test makes its
 * items first and then a pack that names them. Rolls draw from the engine's global random state,
 * so tests seed it before a roll and repeat over many seeds: a rule must hold for each seed, while
 * a set of outcomes is gathered over all of them. Weights of 1 and 0 remove the chance from
 * whatever a test isn't about.
 */
#include "economy/gacha/base_gacha_pack.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "economy/gacha/duplicate_gacha_cards_group.h"
#include "economy/gacha/gacha_card_kinds.h"
#include "economy/gacha/gacha_card_templates.h"
#include "economy/gacha/gacha_item_so.h"
#include "economy/items/item_fixture.h"
#include "economy/items/item_manager_so.h"
#include "economy/items/item_so_helper.h"
#include "engine/core/random.h"

namespace {

using namespace GachaSystem::Core;

/// An upgrade module whose maximum is set by the test: at level 1 of 1 the item is maxed.
struct FixedMaximum : UpgradableItemModule {
  int maximum = 5;
  int maxUpgradeLevel() const override { return maximum; }
  RequirementList GetUpgradeRequirementsOfLevel(int) const override { return {}; }
};

// One template for each kind of card a roll can make. Only the item card has a rarity module,
// which is what the printed statistics further down go by.
constexpr const char* kTemplates =
    "templates:\n"
    "  - {type: GachaSystem.Core.GachaCard_Currency, m_ItemModules: [{type: CurrencyRewardModule}]}\n"
    "  - {type: GachaSystem.Core.GachaCard_Booster, m_ItemModules: [{type: PvPBoosterRewardModule}]}\n"
    "  - type: GachaSystem.Core.GachaCard_GachaItem\n"
    "    m_ItemModules: [{type: GachaItemCardRewardModule}, {type: RarityItemModule}]\n";

class BaseGachaPackTest : public testing_support::ItemTest {
 protected:
  void SetUp() override {
    ItemTest::SetUp();
    // The templates and the two gear types are made before any pack, because the packs' fields
    // refer to them by these names.
    Make<GachaCardTemplates>("Templates", kTemplates);
    blades = Make<ItemManagerSO>("Blades", "m_AnalyticsName: blades");
    charms = Make<ItemManagerSO>("Charms", "m_AnalyticsName: charms");
  }

  /// A gacha item of that rarity, found in that arena.
  std::shared_ptr<GachaItemSO> Item(const std::string& name, const std::string& rarity, int arena = 1) {
    auto item = Make<GachaItemSO>(
        name, "m_guid: " + name + "\nm_FoundInArena: " + std::to_string(arena) +
                  "\nm_ItemModules: [{type: RarityItemModule, m_RarityType: " + rarity + "}]\n");
    return item;
  }
  // An item has no upgrade module until this is called. Later calls change the existing module, so
  // a test can max an item between two adjustments of the same pack.
  void SetMaximum(GachaItemSO& item, int maximum) {
    auto module = item.GetModule<FixedMaximum>();
    if (!module) {
      module = ItemModule::CreateModule<FixedMaximum>(item);
      item.AddModule(module);
    }
    module->maximum = maximum;
  }
  std::shared_ptr<BaseGachaPack> Pack(const std::string& fields) {
    return Make<BaseGachaPack>("Pack", "cardTemplates: Templates\n" + fields);
  }

  // Keeps the order of the roll. A currency other than Standard counts as gems, an item card is
  // given by its item's name, and a card of any other class is left out.
  static std::vector<std::string> Kinds(const GachaCardList& cards) {
    std::vector<std::string> kinds;
    for (const auto& card : cards) {
      if (auto* money = dynamic_cast<GachaCard_Currency*>(card.get())) {
        kinds.push_back(money->currencyType() == CurrencyType::Standard ? "money" : "gems");
      } else if (dynamic_cast<GachaCard_Booster*>(card.get())) {
        kinds.push_back("booster");
      } else if (auto* item = dynamic_cast<GachaCard_GachaItem*>(card.get())) {
        kinds.push_back(item->gachaItemSO() ? item->gachaItemSO()->name() : "none");
      }
    }
    return kinds;
  }
  // Counts item cards only, and each of them must hold an item. A card object that appears twice
  // in the list counts twice.
  static std::map<RarityType, int> Rarities(const GachaCardList& cards) {
    std::map<RarityType, int> counts;
    for (const auto& card : cards) {
      if (auto* item = dynamic_cast<GachaCard_GachaItem*>(card.get()))
        ++counts[ItemSOHelper::GetRarityType(*item->gachaItemSO())];
    }
    return counts;
  }

  std::shared_ptr<ItemManagerSO> blades, charms;
};

// Six slots less one for money, one for gems and two for boosters leave two for items. With a
// single item of weight 1, the seed can change only the amounts.
TEST_F(BaseGachaPackTest, ARollGivesMoneyGemsBoostersAndThenItemCardsInThatOrder) {
  Item("Knife", "Common");
  auto pack = Pack(
      "totalCardsCount: 6\n"
      "moneyCardRngInfos: [{min: 10, max: 20, probability: 1}]\n"
      "gemCardRngInfos: [{min: 3, max: 4, probability: 1}]\n"
      "minBoosterCardsCount: 2\nmaxBoosterCardsCount: 2\n"
      "boosterCardRngInfos: [{boosterType: Hp, probability: 1}]\n"
      "gearCardProbability: 1\ngearCardRngInfos: [{rarity: Common, probability: 1}]\n"
      "gearTypeDropRateTables: [{dropRates: [{GearTypeManagerSO: Blades, gearDropRates: [{ItemSO: Knife, "
      "probability: 1}]}]}]\n");
  for (uint64_t seed = 1; seed <= 40; ++seed) {
    engine::Random::InitState(seed);
    GachaCardList cards = pack->GenerateCards();
    // An assertion rather than an expectation, because the lines below index the cards and cast
    // them to these classes.
    ASSERT_EQ(Kinds(cards),
              (std::vector<std::string>{"money", "gems", "booster", "booster", "Knife", "Knife"}));
    const int money = dynamic_cast<GachaCard_Currency&>(*cards[0]).Amount();
    EXPECT_GE(money, 10);
    EXPECT_LE(money, 19);  // 20 only for a draw of exactly 20
    EXPECT_EQ(dynamic_cast<GachaCard_Booster&>(*cards[2]).BoosterType(), PvPBoosterType::Hp);
    // Compares pointers: both slots hold the same object, not two cards with equal contents.
    EXPECT_EQ(cards[4], cards[5]) << "fewer than 6 cards of a rarity are one card object";
  }
  EXPECT_TRUE(Errors().empty());
}

TEST_F(BaseGachaPackTest, BoostersAndMoneyTakeTheirSlotsAsTheTablesSay) {
  Item("Knife", "Common");
  const std::string items =
      "gearCardProbability: 1\ngearCardRngInfos: [{rarity: Common, probability: 1}]\n"
      "gearTypeDropRateTables: [{dropRates: [{GearTypeManagerSO: Blades, gearDropRates: [{ItemSO: Knife, "
      "probability: 1}]}]}]\n"
      "boosterCardRngInfos: [{boosterType: Attack, probability: 1}]\n";
  struct Case {
    const char* name;
    std::string fields;
    // Must equal the set seen over all seeds, so an outcome that is listed but never rolled fails
    // as much as one that isn't listed.
    std::set<std::vector<std::string>> outcomes;
  };
  // Boosters and money are taken out of the total before items fill the rest. A money row uses up
  // a total of 1, three boosters use up a total of 3, and a noBoosterProb of 1 overrides a minimum
  // of 3. With a range of 2 to 3 both ends must turn up.
  const std::vector<Case> cases = {
      {"one slot and a money row",
       "totalCardsCount: 1\nmoneyCardRngInfos: [{min: 1, max: 2, probability: 1}]\n",
       {{"money"}}},
      {"no boosters at probability 1",
       "totalCardsCount: 2\nnoBoosterProb: 1\nminBoosterCardsCount: 3\nmaxBoosterCardsCount: 3\n",
       {{"Knife", "Knife"}}},
      {"more boosters than slots leave no item card",
       "totalCardsCount: 3\nminBoosterCardsCount: 3\nmaxBoosterCardsCount: 3\n",
       {{"booster", "booster", "booster"}}},
      {"two or three boosters",
       "totalCardsCount: 3\nminBoosterCardsCount: 2\nmaxBoosterCardsCount: 3\n",
       {{"booster", "booster", "Knife"}, {"booster", "booster", "booster"}}},
      {"empty money and gem tables cost no slot",
       "totalCardsCount: 2\nmoneyCardRngInfos: []\n",
       {{"Knife", "Knife"}}},
  };
  for (const Case& c : cases) {
    // The shared item and booster tables come first and the case adds its own keys, so a case must
    // not repeat a key from the shared text.
    auto pack = Make<BaseGachaPack>(c.name, std::string("cardTemplates: Templates\n") + items + c.fields);
    std::set<std::vector<std::string>> seen;
    for (uint64_t seed = 1; seed <= 60; ++seed) {
      engine::Random::InitState(seed);
      seen.insert(Kinds(pack->GenerateCards()));
    }
    EXPECT_EQ(seen, c.outcomes) << c.name;
  }
  EXPECT_TRUE(Errors().empty());
}

// Of five cards one is guaranteed epic and two legendary, and the other two follow the rarity
// table, which gives only Common. Without a legendary item its two cards fall to Epic, 1 + 2 = 3;
// with commons alone all five are Common. If the only item is Rare, no item card comes out at all.
TEST_F(BaseGachaPackTest, GuaranteedCardsComeFirstAndFallToTheRarityThatIsAvailable) {
  const std::string tables =
      "characterCardProbability: 1\ncharacterCardRngInfos: [{rarity: Common, probability: 1}]\n"
      "guaranteedCardsCountList: [{rarity: Epic, count: 1}, {rarity: Legendary, count: 2}]\n"
      "totalCardsCount: 5\n";
  struct Case {
    const char* name;
    std::vector<std::pair<std::string, std::string>> items;  // name, rarity
    std::map<RarityType, int> rarities;
  };
  const std::vector<Case> cases = {
      {"all rarities",
       {{"A", "Common"}, {"B", "Epic"}, {"C", "Legendary"}},
       {{RarityType::Common, 2}, {RarityType::Epic, 1}, {RarityType::Legendary, 2}}},
      {"no legendary", {{"A", "Common"}, {"B", "Epic"}}, {{RarityType::Common, 2}, {RarityType::Epic, 3}}},
      {"commons only", {{"A", "Common"}}, {{RarityType::Common, 5}}},
      {"no rarity the roll knows", {{"A", "Rare"}}, {}},
  };
  for (const Case& c : cases) {
    std::string rows;
    for (const auto& [name, rarity] : c.items) {
      // The case name is put in front of the item name, so items of different cases never share a
      // name in the same test.
      Item(std::string(c.name) + name, rarity);
      rows +=
          "  - {rarity: " + rarity + ", dropRates: [{CharacterSO: " + c.name + name + ", probability: 1}]}\n";
    }
    auto pack = Make<BaseGachaPack>(
        c.name, std::string("cardTemplates: Templates\n") + tables + "characterDropRateTables:\n" + rows);
    for (uint64_t seed = 1; seed <= 20; ++seed) {
      engine::Random::InitState(seed);
      EXPECT_EQ(Rarities(pack->GenerateCards()), c.rarities) << c.name;
    }
  }
}

// Five cards of a rarity stay together as one item, while nine are split into two parts at most.
// Three items of equal weight are on offer, so a draw for each card would soon show three
// different items.
TEST_F(BaseGachaPackTest, ManyCardsOfOneRaritySplitIntoAtMostTwoItems) {
  for (const char* name : {"Knife", "Sword", "Axe"}) Item(name, "Common");
  const std::string gear =
      "gearCardProbability: 1\ngearCardRngInfos: [{rarity: Common, probability: 1}]\n"
      "gearTypeDropRateTables: [{dropRates: [{GearTypeManagerSO: Blades, gearDropRates: [{ItemSO: Knife, "
      "probability: 1}, {ItemSO: Sword, probability: 1}, {ItemSO: Axe, probability: 1}]}]}]\n";
  std::set<size_t> distinct5, distinct9;
  for (uint64_t seed = 1; seed <= 80; ++seed) {
    engine::Random::InitState(seed);
    auto five = Pack("totalCardsCount: 5\n" + gear)->GenerateCards();
    auto nine =
        Make<BaseGachaPack>("Nine", "cardTemplates: Templates\ntotalCardsCount: 9\n" + gear)->GenerateCards();
    ASSERT_EQ(five.size(), 5u);
    ASSERT_EQ(nine.size(), 9u);
    // The number of groups is the number of different items in the roll.
    distinct5.insert(GachaSystemExtension::GroupDuplicate(five).size());
    distinct9.insert(GachaSystemExtension::GroupDuplicate(nine).size());
  }
  EXPECT_EQ(distinct5, (std::set<size_t>{1}));
  EXPECT_EQ(distinct9, (std::set<size_t>{1, 2}));
}

// Late has a hundred times the weight of Early, so if its arena 3 were ignored in this arena 2
// pack, it would take about 99 of 100 draws. Early drops in every slot, because only the weights
// of available items count.
TEST_F(BaseGachaPackTest, AnItemFromALaterArenaNeverDrops) {
  Item("Early", "Common");
  Item("Late", "Common", 3);
  auto pack = Pack(
      "foundInArena: 2\ntotalCardsCount: 4\n"
      "characterCardProbability: 1\ncharacterCardRngInfos: [{rarity: Common, probability: 1}]\n"
      "characterDropRateTables: [{rarity: Common, dropRates: [{CharacterSO: Early, probability: 0.01}, "
      "{CharacterSO: Late, probability: 1}]}]\n");
  for (uint64_t seed = 1; seed <= 40; ++seed) {
    engine::Random::InitState(seed);
    for (const std::string& kind : Kinds(pack->GenerateCards())) EXPECT_EQ(kind, "Early");
  }
  EXPECT_EQ(pack->GetAllAvailableCharacterSO().size(), 1u);
}

// A is at its maximum and keeps a fifth of its weight, 0.5 to 0.1. The freed 0.4 raises B and C by
// 0.2 each, to 0.45, and the sum stays 1. C has no upgrade module yet and takes its share like B.
TEST_F(BaseGachaPackTest, MaxedItemsKeepAShareOfTheirWeightAndHandTheRestToTheOthers) {
  auto a = Item("A", "Common");
  auto b = Item("B", "Common");
  auto c = Item("C", "Common");
  SetMaximum(*a, 1);
  SetMaximum(*b, 5);
  auto pack = Pack(
      "characterDropRateTables: [{rarity: Common, dropRates: [{CharacterSO: A, probability: 0.5}, "
      "{CharacterSO: B, probability: 0.25}, {CharacterSO: C, probability: 0.25}]}]\n");
  pack->AdjustCharacterDropRateTables();
  const auto& rows = pack->adjustedCharacterDropRateTables().at(0).dropRates;
  EXPECT_FLOAT_EQ(rows[0].probability, 0.1f);
  EXPECT_FLOAT_EQ(rows[1].probability, 0.45f);
  EXPECT_FLOAT_EQ(rows[2].probability, 0.45f);

  SetMaximum(*b, 1);
  SetMaximum(*c, 1);  // every item maxed: the table stays as authored
  pack->AdjustCharacterDropRateTables();
  // With nobody to hand weight to, nothing is taken away. Getting 0.5 back, not 0.1, also shows
  // that each adjustment starts from the authored table and not from the last result.
  EXPECT_FLOAT_EQ(pack->adjustedCharacterDropRateTables().at(0).dropRates[0].probability, 0.5f);
}

TEST_F(BaseGachaPackTest, AGearTypeWhoseItemsAreAllMaxedHandsWeightToTheOtherTypes) {
  auto knife = Item("Knife", "Common");
  Item("Ring", "Common");
  Item("Amulet", "Common");
  Item("Far", "Common", 9);  // authored but unavailable: still part of its type's authored weight
  SetMaximum(*knife, 1);
  const std::string blades =
      "{GearTypeManagerSO: Blades, gearDropRates: [{ItemSO: Knife, probability: 0.3}, "
      "{ItemSO: Far, probability: 0.1}]}";
  const std::string charms =
      "{GearTypeManagerSO: Charms, gearDropRates: [{ItemSO: Ring, probability: 0.2}, "
      "{ItemSO: Amulet, probability: 0.5}]}";
  auto pack = Pack("gearTypeDropRateTables: [{dropRates: [" + blades + ", " + charms + "]}]\n");
  pack->AdjustGearDropRateTables();
  const auto& types = pack->adjustedGearTypeDropRateTables().at(0).dropRates;
  // Far is found in a later arena and is missing from the adjusted rows, which hold only the knife
  // at a fifth of its 0.3.
  ASSERT_EQ(types[0].gearDropRates.size(), 1u);
  EXPECT_FLOAT_EQ(types[0].gearDropRates[0].probability, 0.06f);
  // The blades hand over 0.4 * 0.8 = 0.32, spread over the charms' total of 0.7 in proportion to
  // weight. The factor is 0.32 / 0.7 + 1, about 1.457, so the ring goes from 0.2 to 0.291 and the
  // amulet from 0.5 to 0.729.
  const float share = 0.4f * 0.8f / 0.7f + 1;  // the blades' authored 0.4 less what the knife keeps
  EXPECT_FLOAT_EQ(types[1].gearDropRates[0].probability, 0.2f * share);
  EXPECT_FLOAT_EQ(types[1].gearDropRates[1].probability, 0.5f * share);

  // As the only type in its table the blades have no other to give to, yet the knife is reduced
  // all the same.
  auto single = Make<BaseGachaPack>("Single", "gearTypeDropRateTables: [{dropRates: [" + blades + "]}]\n");
  single->AdjustGearDropRateTables();
  EXPECT_FLOAT_EQ(single->adjustedGearTypeDropRateTables().at(0).dropRates[0].gearDropRates[0].probability,
                  0.06f);
  // A gear type's weight can't be set on its own; trying to do so throws.
  BaseGachaPack::GearTypeDropRate gearType;
  EXPECT_THROW(gearType.setProbability(1), std::logic_error);
}

// Each case blocks a different stage of the roll: the choice of item type, of rarity, of item, and
// the making of the card. Four cards are asked for but one error is expected, so the roll must
// stop at the first failure and not try again for each slot.
TEST_F(BaseGachaPackTest, ARollThatNoWeightCanServeEndsAndSaysSoOnce) {
  Item("Knife", "Common");
  // The text stops in the middle of the row, and each case supplies the knife's weight and the
  // closing brackets.
  const std::string knife =
      "gearTypeDropRateTables: [{dropRates: [{GearTypeManagerSO: Blades, gearDropRates: "
      "[{ItemSO: Knife, probability: ";
  struct Case {
    const char* name;
    std::string fields;
    const char* message;
  };
  const std::vector<Case> cases = {
      {"item types at 0", "gearCardRngInfos: [{rarity: Common, probability: 1}]\n" + knife + "1}]}]}]\n",
       "RngInfos is null"},
      {"rarities at 0",
       "gearCardProbability: 1\ngearCardRngInfos: [{rarity: Common, probability: 0}]\n" + knife + "1}]}]}]\n",
       "gear rarity weights give no rarity"},
      {"items at 0",
       "gearCardProbability: 1\ngearCardRngInfos: [{rarity: Common, probability: 1}]\n" + knife + "0}]}]}]\n",
       "No Common gear item can drop"},
      {"no templates",
       "gearCardProbability: 1\ngearCardRngInfos: [{rarity: Common, probability: 1}]\n" + knife + "1}]}]}]\n",
       "hold no item card"},
  };
  for (const Case& c : cases) {
    log.clear();
    // The case name decides whether the templates are wired, so renaming that case changes what it
    // tests.
    const bool templates = std::string(c.name) != "no templates";
    auto pack = Make<BaseGachaPack>(c.name, std::string(templates ? "cardTemplates: Templates\n" : "") +
                                                "totalCardsCount: 4\n" + c.fields);
    EXPECT_TRUE(pack->GenerateCards().empty()) << c.name;
    ASSERT_EQ(Errors().size(), 1u) << c.name;
    EXPECT_TRUE(Logged(engine::LogType::Error, c.message)) << c.name;
  }
}

// Character rolls replace a rarity that no character has with a lower one that some character has.
// A rarity they don't handle, or a missing table, throws instead of logging as a full roll does.
TEST_F(BaseGachaPackTest, CharacterOnlyRollsLowerARarityNoCharacterHasOrFail) {
  Item("Scout", "Common");
  auto pack = Pack(
      "characterDropRateTables: [{rarity: Common, dropRates: [{CharacterSO: Scout, probability: 1}]}]\n");
  pack->SetCharacterRarityDropRate(0, 0, 1);  // legendary, validated as epic and then as common
  const auto cards = pack->GenerateCharacterCards(3);
  // The cards are copied into a GachaCardList only because Rarities takes that type.
  EXPECT_EQ(Rarities(GachaCardList(cards.begin(), cards.end())),
            (std::map<RarityType, int>{{RarityType::Common, 3}}));
  struct Case {
    RarityType rarity;
    const char* message;
  };
  for (const Case& c : {Case{RarityType::Rare, "This rarity: Rare is not contain in the game"},
                        Case{RarityType::Common, "There is no characters in list"}}) {
    pack->SetItemRarityDropRate(BaseGachaPack::ItemType::Character, {{c.rarity, 1}});
    // Scout would serve a Common roll, so the table has to be taken away for this case. That can't
    // be undone by the loop, so it must stay the last one.
    if (c.rarity == RarityType::Common) pack->SetCharacterDropRateTable(std::nullopt);
    try {
      pack->GenerateCharacterCards(1);
      // Reached only if the call returns normally. An exception that isn't a runtime_error passes
      // the handler below and fails the test by itself.
      ADD_FAILURE() << c.message;
    } catch (const std::runtime_error& error) {
      EXPECT_STREQ(error.what(), c.message);
    }
  }
}

// Authored weights are percentages and tables hold fractions, so 10 becomes 0.1. None of the three
// items has an upgrade module, so the adjusted tables show the authored weights unchanged.
TEST_F(BaseGachaPackTest, AuthoringDictionariesBecomeTablesInTheOrderOfFirstAppearance) {
  auto scout = Item("Scout", "Epic");
  auto guard = Item("Guard", "Common");
  auto spy = Item("Spy", "Epic");
  auto pack = Pack("");
  pack->SetCharacterDropRateTable(
      std::vector<std::pair<GachaItemSO*, float>>{{scout.get(), 40}, {guard.get(), 50}, {spy.get(), 10}});
  pack->AdjustCharacterDropRateTables();
  const auto& tables = pack->adjustedCharacterDropRateTables();
  ASSERT_EQ(tables.size(), 2u);
  // Scout comes first and is Epic, so the Epic table leads and Spy, though listed last, joins it
  // behind Scout. Guard opens the second table.
  EXPECT_EQ(tables[0].rarity, RarityType::Epic);
  EXPECT_EQ(tables[0].AllItemSO(), (std::vector<engine::Ref<GachaItemSO>>{scout.get(), spy.get()}));
  EXPECT_FLOAT_EQ(tables[0].dropRates[1].probability, 0.1f);
  EXPECT_EQ(tables[0].dropRates[0].ToString(), "Scout40%");

  pack->SetGearDropRateTable(std::vector<std::pair<BaseGachaPack::GearInfo, float>>{
      {{blades.get(), scout.get()}, 30}, {{charms.get(), guard.get()}, 20}, {{blades.get(), spy.get()}, 50}});
  pack->AdjustGearDropRateTables();
  const auto& gear = pack->adjustedGearTypeDropRateTables();
  // Gear is grouped by type and not by rarity: one table holds both types, and the blades' two
  // rows add up to 30 + 50 = 80.
  ASSERT_EQ(gear.size(), 1u);
  ASSERT_EQ(gear[0].dropRates.size(), 2u);
  EXPECT_EQ(gear[0].dropRates[0].ToString(), "blades80%");
  EXPECT_EQ(pack->GetGearDropRateTableByRarity(RarityType::Epic).size(), 2u);
}

}  // namespace

namespace {

// Reuses the fixture's helpers under a suite name of its own.
class BaseGachaPackDiagnosticsTest : public BaseGachaPackTest {};

// The pack sets no characterCardProbability, so a normal roll gives one money card and one Knife,
// while the character-only command still reaches Scout through the character tables.
TEST_F(BaseGachaPackDiagnosticsTest, EachBalancingCommandOfTheMenuPrintsOneLine) {
  Item("Knife", "Common");
  Item("Scout", "Common");
  auto pack = Pack(
      "totalCardsCount: 2\nmoneyCardRngInfos: [{min: 5, max: 5, probability: 1}]\n"
      "gearCardProbability: 1\ngearCardRngInfos: [{rarity: Common, probability: 1}]\n"
      "characterCardRngInfos: [{rarity: Common, probability: 1}]\n"
      "gearTypeDropRateTables: [{dropRates: [{GearTypeManagerSO: Blades, gearDropRates: [{ItemSO: Knife, "
      "probability: 1}]}]}]\n"
      "characterDropRateTables: [{rarity: Common, dropRates: [{CharacterSO: Scout, probability: 0.25}]}]\n");
  // The money card has no rarity module, so only the item cards share the hundred per cent.
  const std::map<std::string, std::string> lines = {
      {"Print generated cards 50 Times/Normal", "GachaItemCard_Knife = 100.00% "},
      {"Print generated cards 50 Times/Character Only", "GachaItemCard_Scout = 100.00% "},
      {"Print generated cards 50 Times/Gear Only", "GachaItemCard_Knife = 100.00% "},
      {"Print adjusted drop Rate table/Character", "Scout 25.00 /"},
      {"Print adjusted drop Rate table/Gear", "Knife 100.00 /"},
  };
  // A command added to the menu without an expected line here fails at this count; one with a
  // changed label makes the lookup below throw.
  ASSERT_EQ(BaseGachaPack::kDiagnosticCommands.size(), lines.size());
  for (const BaseGachaPack::DiagnosticCommand& command : BaseGachaPack::kDiagnosticCommands) {
    log.clear();
    (pack.get()->*command.run)();
    // The log is cleared before each command, so a warning or error beside the expected line fails
    // here too.
    ASSERT_EQ(log.size(), 1u) << command.menuLabel;
    EXPECT_EQ(log[0].message, lines.at(command.menuLabel));
  }
}

}  // namespace
