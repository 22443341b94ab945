// The serialized dictionary: two stored lists, one hash map at run time.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/content/node.h"
#include "engine/content/yaml.h"
#include "engine/core/archive.h"
#include "framework/data/serialized_dictionary.h"
#include "support/world.h"

namespace {

using Kestrune::SerializedDataStructure::SerializedDictionary;
using Prices = SerializedDictionary<std::string, int>;

Prices Read(const std::string& yaml) {
  Prices prices;
  engine::ReadFields(prices, engine::ParseYaml(yaml, "prices.yaml"));
  return prices;
}

class SerializedDictionaryTest : public testing_support::WorldTest {};

TEST_F(SerializedDictionaryTest, ReadingKeepsTheLastValueOfARepeatedKeyAndWritingStoresEachKeyOnce) {
  Prices prices = Read("m_Keys: [A, B, A]\nm_Values: [1, 2, 3]\n");
  // Three stored keys make two entries: the second A replaces 1 with 3.
  EXPECT_EQ(prices.Count(), 2);
  EXPECT_EQ(prices["A"], 3);
  EXPECT_EQ(prices["B"], 2);
  EXPECT_EQ(prices.storedKeys().size(), 3u) << "reading leaves the lists alone";

  // Writing rebuilds the lists from the map, so the repeated A is gone and two keys remain.
  engine::Node written = engine::WriteFields(prices);
  ASSERT_EQ(written.Find("m_Keys")->size(), 2u);
  Prices again;
  engine::ReadFields(again, written);
  EXPECT_EQ(again.dictionary(), prices.dictionary());
}

TEST_F(SerializedDictionaryTest, AKeyWithoutAValueIsAContentErrorAndThePairsBeforeItStay) {
  Prices prices;
  try {
    // B has no value at its index, which is found only after A has been added. The throw does not
    // undo that pair.
    engine::ReadFields(prices, engine::ParseYaml("m_Keys: [A, B]\nm_Values: [1]\n", "prices.yaml"));
    FAIL() << "expected a content error";
  } catch (const engine::ContentError& error) {
    EXPECT_NE(std::string(error.what()).find("prices.yaml:1"), std::string::npos) << error.what();
  }
  EXPECT_EQ(prices.Count(), 1);
  EXPECT_EQ(prices["A"], 1);
}

TEST_F(SerializedDictionaryTest, AddRefusesAPresentKeyAndRemovingAPairIgnoresItsValue) {
  Prices prices;
  prices.Add("A", 1);
  EXPECT_THROW(prices.Add("A", 2), std::invalid_argument);
  EXPECT_EQ(prices["A"], 1);
  // Set overwrites a present key, where Add throws and leaves the old value in place.
  prices.Set("A", 5);
  EXPECT_EQ(prices["A"], 5);
  EXPECT_THROW(prices["missing"], std::out_of_range);

  EXPECT_TRUE(prices.Contains({"A", 5}));
  EXPECT_FALSE(prices.Contains({"A", 4}));
  // The pair says 4 while 5 is stored, yet A is removed: only the key decides, unlike in Contains
  // just above.
  EXPECT_TRUE(prices.Remove(std::pair<std::string, int>("A", 4)));
  EXPECT_FALSE(prices.ContainsKey("A"));
  EXPECT_FALSE(prices.Remove("A"));
  EXPECT_FALSE(prices.IsReadOnly());
}

TEST_F(SerializedDictionaryTest, CopyToWithoutRoomLogsOneExceptionAndCopiesNothing) {
  Prices prices;
  prices.Add("A", 1);
  prices.Add("B", 2);
  std::vector<Prices::Pair> small(2, {"-", 0});
  // Starting at index 1 leaves one slot for two pairs. The room is checked before copying, so even
  // the first pair is not written, and the error is logged rather than thrown.
  prices.CopyTo(small, 1);
  EXPECT_EQ(small, (std::vector<Prices::Pair>(2, {"-", 0})));
  ASSERT_EQ(Errors().size(), 1u);
  EXPECT_EQ(Errors()[0].type, engine::LogType::Exception);

  std::vector<Prices::Pair> room(3, {"-", 0});
  prices.CopyTo(room, 1);
  EXPECT_EQ(room[0].first, "-");
  // The order of a hash map is not fixed, so the sum 1 + 2 is compared instead of the single
  // slots.
  EXPECT_EQ(room[1].second + room[2].second, 3);
  prices.CopyTo({}, 0);
  EXPECT_EQ(Errors().size(), 2u) << "no array at all";
}

TEST_F(SerializedDictionaryTest, AMadeCopyHasNoListsUntilWrittenAndTheInnerMapIsTheContainer) {
  Prices original;
  original.Add("A", 1);
  Prices copy(original.dictionary());
  EXPECT_TRUE(copy.storedKeys().empty());
  // The conversion gives the live map and not a copy, so the insertion below shows up in the
  // container.
  Prices::Map& inner = copy;
  inner["B"] = 2;
  EXPECT_TRUE(copy.ContainsKey("B"));
  EXPECT_FALSE(original.ContainsKey("B"));
  // Called for its side effect: writing fills the stored lists from the map, two keys here.
  engine::WriteFields(copy);
  EXPECT_EQ(copy.storedKeys().size(), 2u);
}

}  // namespace
