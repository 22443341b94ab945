/*
 * Checks which pack the strategy hands out for a given number of won matches and a given counter.
 * The early wins read the first row of a scripted table; later picks read the row and column held
 * in the counter, and fall back to a weighted random draw when the table has nothing to offer. A
 * random Great or Ultra pack moves the counter to the start of its own row. The tests set the
 * arena's wins and the counter before each call, since the strategy takes both from shared assets
 * and writes the counter back.
 */
#include "pvp/arenas/random_pack_with_condition_strategy_so.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "app/screens/arena_so.h"
#include "economy/gacha/gacha_pack.h"
#include "economy/items/item_fixture.h"

namespace {

using GachaSystem::Core::GachaPack;
using GachaSystem::Core::GachaPacksCollection;
using GachaSystem::Core::RandomPackWithConditionStrategySO;
using TarnwickGames::PvP::PvPArenaVariable;

class PackStrategyTest : public testing_support::ItemTest {
 protected:
  // The assets are made in order of reference: the arena before the variable that names it, and
  // both variables before the strategy. The rows differ in length on purpose, so that a column can
  // run past the end of one.
  void SetUp() override {
    ItemTest::SetUp();
    arena = Make<app::ArenaSO>("Arena", "m_guid: arena");
    Make<PvPArenaVariable>("Chosen", "m_InitialValue: Arena");
    counter = Make<IntVariable>("Counter", "");
    strategy = Make<RandomPackWithConditionStrategySO>(
        "Strategy",
        "m_CurrentChosenArena: Chosen\nm_EncodingNumberVariable: Counter\n"
        "m_GachaPackTypeArr2D: [[Great, Classic], [Classic, Classic], [Ultra]]");
    // The names carry meaning: a pack's kind is read from its name, so renaming a box changes what
    // the table can find.
    for (const char* name : {"Classic Box", "Great Box", "Ultra Box"})
      packs[name] = Make<GachaPack>(name, "");
  }

  /// The collection's entries with the given weights for the Classic, Great and Ultra boxes; a box of
  /// weight -1 is left out.
  std::vector<GachaPacksCollection::PackRngInfo> Entries(float classic, float great, float ultra) {
    std::vector<GachaPacksCollection::PackRngInfo> entries;
    const std::pair<const char*, float> weights[] = {
        {"Classic Box", classic}, {"Great Box", great}, {"Ultra Box", ultra}};
    for (const auto& [name, weight] : weights) {
      // A weight of 0 keeps the box in the collection, where a scripted pick can still find it,
      // though the draw won't choose it. Only a negative weight takes it out.
      if (weight < 0) continue;
      GachaPacksCollection::PackRngInfo entry;
      entry.pack = packs[name].get();
      entry.probability = weight;
      entries.push_back(entry);
    }
    return entries;
  }

  std::shared_ptr<app::ArenaSO> arena;
  std::shared_ptr<IntVariable> counter;
  std::shared_ptr<RandomPackWithConditionStrategySO> strategy;
  std::map<std::string, std::shared_ptr<GachaPack>> packs;
};

TEST_F(PackStrategyTest, TheFirstWinsAndTheRowsAfterARandomGreatOrUltraPackAreScripted) {
  struct Case {
    const char* what;
    int won, counterBefore;
    // One box has all the weight in each case, which makes the random draw certain.
    float classic, great, ultra;  // the weights of the random draw
    const char* expected;
    int counterAfter;
  };
  // The counter holds row times 100 plus column. 101 is row 1, column 1, a scripted Classic, and
  // moves on to 102; column 2 is past that row's two packs, so the draw decides, and its Ultra
  // sets 200. Wins 0 and 1 use the win count as the column of row 0 and leave the counter alone.
  const Case cases[] = {
      {"the first win's pack, by won matches", 0, 0, 1, 0, 0, "Great Box", 0},
      {"the second win's pack", 1, 0, 1, 0, 0, "Classic Box", 0},
      {"past the first row, the counter reads it again", 2, 0, 1, 0, 0, "Great Box", 1},
      {"beyond a row: a random Classic moves on by one", 2, 5, 1, 0, 0, "Classic Box", 6},
      {"a random Great starts the second row", 2, 5, 0, 1, 0, "Great Box", 100},
      {"a random Ultra starts the third row", 2, 5, 0, 0, 1, "Ultra Box", 200},
      {"the row after a Great pack", 2, 100, 0, 0, 1, "Classic Box", 101},
      {"its second pack", 2, 101, 0, 0, 1, "Classic Box", 102},
      {"that row used up", 2, 102, 0, 0, 1, "Ultra Box", 200},
      {"the row after an Ultra pack", 2, 200, 1, 0, 0, "Ultra Box", 201},
      {"a row beyond the three counts as empty", 2, 300, 1, 0, 0, "Classic Box", 301},
      {"a negative counter reads no row", 2, -5, 1, 0, 0, "Classic Box", -4},
      {"a scripted type the collection lacks is drawn at random", 2, 200, 1, 0, -1, "Classic Box", 201},
      {"a first win's type the collection lacks: drawn at random, the counter kept", 0, 5, 0, -1, 1,
       "Ultra Box", 5},
  };
  for (const Case& test : cases) {
    arena->setTotalNumOfWonMatches(test.won);
    counter->setValue(test.counterBefore);
    engine::Ref<GachaPack> pack = strategy->GetRandom(Entries(test.classic, test.great, test.ultra));
    // Stops the test on a null pack, because the next line dereferences it.
    ASSERT_TRUE(pack) << test.what;
    EXPECT_EQ(pack->name(), test.expected) << test.what;
    EXPECT_EQ(counter->value(), test.counterAfter) << test.what;
  }
}

TEST_F(PackStrategyTest, APacksKindIsReadFromItsNameClassicFirst) {
  // The match is case-sensitive, and a name with neither "Classic" nor "Great" in it counts as
  // Ultra.
  const std::pair<const char*, GachaPackType> cases[] = {{"Classic Great Box", GachaPackType::Classic},
                                                         {"Great Box", GachaPackType::Great},
                                                         {"Mystery Box", GachaPackType::Ultra},
                                                         {"classic box", GachaPackType::Ultra}};
  for (const auto& [name, type] : cases)
    EXPECT_EQ(RandomPackWithConditionStrategySO::GetPackType(*Make<GachaPack>(name, "")), type) << name;
  EXPECT_EQ(RandomPackWithConditionStrategySO::DecodeRowIndex(201), 2);
  EXPECT_EQ(RandomPackWithConditionStrategySO::DecodeColumnIndex(201), 1);
}

TEST_F(PackStrategyTest, ADrawThatGivesNoEntryGivesNoPack) {
  // Five wins are past the first row, and counter 7 means row 0, column 7, which is empty too. The
  // draw then has no entries, yet the counter still moves on to 8.
  arena->setTotalNumOfWonMatches(5);
  counter->setValue(7);
  EXPECT_FALSE(strategy->GetRandom({}));
  EXPECT_EQ(counter->value(), 8);
  EXPECT_TRUE(Logged(engine::LogType::Error, "gave no pack"));
}

}  // namespace
