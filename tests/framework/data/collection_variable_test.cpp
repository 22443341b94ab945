// Collection variables: a run-time copy of the authored collection that announces single changes.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/content/yaml.h"
#include "engine/core/archive.h"
#include "engine/core/scene_object.h"
#include "framework/data/dictionary_variable.h"
#include "framework/data/list_variables.h"
#include "support/world.h"

namespace {

class NumberListSO : public ListVariable<int> {};
class PriceTableSO : public DictionaryVariable<std::string, int> {};

using Pair = std::pair<std::string, int>;

// Fills a variable in two steps: the authored fields come from the YAML text, then AfterLoad runs
// on the filled object. AfterLoad has to come second so that it sees the authored values.
template <typename Var>
void Load(Var& variable, const std::string& yaml) {
  engine::ReadFields(variable, engine::ParseYaml(yaml, "collection.yaml"));
  engine::Assets::AfterLoad(variable);
}

/// What a collection announced, in order: "+3", "-1", "clear", "value".
template <typename Var>
struct Announcements {
  std::vector<std::string> said;
  // Subscribes to all four events with this recorder as the target. The lambdas hold its address,
  // so the recorder has to stay where it is for as long as the collection can still announce
  // something.
  explicit Announcements(Var& variable) {
    variable.onItemAdded.Subscribe(this,
                                   [this](typename Var::Item item) { said.push_back("+" + Text(item)); });
    variable.onItemRemoved.Subscribe(this,
                                     [this](typename Var::Item item) { said.push_back("-" + Text(item)); });
    variable.onItemCleared.Subscribe(this, [this] { said.push_back("clear"); });
    // The payload is ignored, so the same recorder serves lists and dictionaries, whose values
    // have different types.
    variable.onValueChanged.Subscribe(this, [this](auto) { said.push_back("value"); });
  }
  static std::string Text(int item) { return std::to_string(item); }
  static std::string Text(const Pair& item) { return item.first + "=" + std::to_string(item.second); }
};

class CollectionVariableTest : public testing_support::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    // The recorder is already subscribed when the fields are loaded. The tests compare the whole
    // log without clearing it first, so they also rely on loading to announce nothing.
    Load(numbers, "m_InitialValue: [1, 2, 3]\n");
  }
  NumberListSO numbers;
  // This member has to be declared after numbers, because its initializer subscribes to that list
  // and members are built in the order of declaration.
  Announcements<NumberListSO> heard{numbers};
};

TEST_F(CollectionVariableTest, TheFirstReadCopiesTheAuthoredListAndPlayLeavesItAlone) {
  std::shared_ptr<std::vector<int>> list = numbers.value();
  EXPECT_EQ(*list, (std::vector{1, 2, 3}));
  // This compares pointers, not contents: the run-time list must be a separate object, or Add
  // would change the authored data.
  EXPECT_NE(list, numbers.initialValue());
  numbers.Add(4);
  EXPECT_EQ(numbers.count(), 4);
  EXPECT_EQ(numbers.initialValue()->size(), 3u);
  // Add changes the run-time list in place, so a pointer taken earlier still refers to the current
  // list.
  EXPECT_EQ(numbers.value(), list);
  EXPECT_EQ(heard.said, std::vector<std::string>{"+4"});

  engine::Node stored = engine::WriteFields(numbers);
  EXPECT_EQ(stored.Find("m_InitialValue")->size(), 3u) << "only the authored list is stored";
}

TEST_F(CollectionVariableTest, RemovalsAnnounceOnlyWhatWasRemoved) {
  // A second 1 makes the list [1, 2, 3, 1]. The log is then emptied, so that only removals are
  // compared at the end.
  numbers.Add(1);
  heard.said.clear();
  // Indices -1 and 4 lie just outside the four items. Both calls are ignored without an exception
  // or an announcement, unlike the indexer, which throws.
  numbers.RemoveAt(-1);
  numbers.RemoveAt(numbers.count());
  EXPECT_FALSE(numbers.Remove(9));
  EXPECT_TRUE(numbers.Remove(1));
  EXPECT_EQ(*numbers.value(), (std::vector{2, 3, 1})) << "only the first equal item goes";
  // The list is [2, 3, 1] by now, so index 0 holds the 2. That is why the log ends in "-2".
  numbers.RemoveAt(0);
  EXPECT_EQ(*numbers.value(), (std::vector{3, 1}));
  EXPECT_EQ(heard.said, (std::vector<std::string>{"-1", "-2"}));
}

TEST_F(CollectionVariableTest, ClearAnnouncesOnceAndAddRangeAnnouncesEachItemEvenFromItself) {
  numbers.AddRange({4, 5});
  // Five items go with a single "clear" and no "-" entries. The list is then empty and not unset,
  // so the next AddRange starts from nothing instead of copying 1, 2, 3 again.
  numbers.Clear();
  EXPECT_EQ(heard.said, (std::vector<std::string>{"+4", "+5", "clear"}));
  numbers.AddRange({7, 8});
  // The source is the very list being extended. Walking it while it grows would never end or would
  // read moved memory, so the expected result is exactly one repetition.
  numbers.AddRange(*numbers.value());
  EXPECT_EQ(*numbers.value(), (std::vector{7, 8, 7, 8}));
}

TEST_F(CollectionVariableTest, TheIndexerReplacesSilentlyAndRefusesAnIndexOutside) {
  // Replacing an item changes neither the length nor the log, as the empty log at the end shows. A
  // listener that mirrors the list would not learn of it.
  numbers.SetItem(1, 20);
  EXPECT_EQ(numbers[1], 20);
  // Three items make 2 the last valid index, so 3 is the first refused above and -1 the first
  // refused below.
  EXPECT_THROW(numbers[3], std::out_of_range);
  EXPECT_THROW(numbers.SetItem(-1, 0), std::out_of_range);
  EXPECT_TRUE(heard.said.empty());
}

TEST_F(CollectionVariableTest, QueriesWorkOnTheLiveListAndOnlyTheSnapshotIsACopy) {
  auto odd = [](const int& n) { return n % 2 == 1; };
  EXPECT_EQ(numbers.Find(odd), 1);
  EXPECT_EQ(numbers.FindLast(odd), 3);
  // Nothing exceeds 5, so the answer is int's default. A caller can't tell this 0 from a 0 found
  // in the list.
  EXPECT_EQ(numbers.FirstOrDefault([](const int& n) { return n > 5; }), 0);
  EXPECT_EQ(numbers.IndexOf(3), 2);
  EXPECT_FALSE(numbers.Contains(4));

  // The filter is set up before 5 is added and walked afterwards. It yields 1, 3, 5 because it
  // reads the list at that moment, while the snapshot keeps its three items.
  auto lazy = numbers.Where(odd);
  std::vector<int> snapshot = numbers.GetItemsAlloc();
  numbers.Add(5);
  EXPECT_EQ(std::vector<int>(lazy.begin(), lazy.end()), (std::vector{1, 3, 5}));
  EXPECT_EQ(snapshot.size(), 3u);
}

TEST_F(CollectionVariableTest, ReplacingTheListNotifiesForAnotherObjectAndStoringRestartsFromTheAuthoredOne) {
  // The contents match but the object differs, and that alone counts as a change. Setting the same
  // pointer again is silent, which leaves one "value" in the log.
  auto equal = std::make_shared<std::vector<int>>(*numbers.value());
  numbers.setValue(equal);
  numbers.setValue(equal);
  EXPECT_EQ(heard.said, std::vector<std::string>{"value"});

  numbers.Add(4);
  // Preparing to store drops the run-time copy with its added 4, so the next read copies the
  // authored 1, 2, 3 afresh. Changes made in play do not survive this call.
  engine::Assets::BeforeStore(numbers);
  EXPECT_EQ(*numbers.value(), (std::vector{1, 2, 3}));
  numbers.setValue(nullptr);
  EXPECT_EQ(numbers.count(), 3) << "an empty list makes the next read copy the authored one";
}

class Door : public engine::DataAsset {};
class Key : public engine::DataAsset {};

TEST_F(CollectionVariableTest, ObjectListsFindByIdentityAndAGenericListKeepsEveryPosition) {
  auto assets = engine::Assets::Make<ScriptableObjectListSO>();
  auto door = engine::Assets::Make<Door>();
  auto key = engine::Assets::Make<Key>();
  // The key in the middle is not a Door. Its place stays in the typed list as an empty reference,
  // so positions in both lists still match.
  assets->AddRange({door.get(), key.get(), door.get()});
  std::vector<engine::Ref<Door>> doors = assets->GetGenericList<Door>();
  ASSERT_EQ(doors.size(), 3u);
  EXPECT_EQ(doors[0].get(), door.get());
  EXPECT_FALSE(doors[1]);

  auto guards = engine::Assets::Make<GameObjectListSO>();
  engine::SceneObject& a = engine::SceneObject::Create("A");
  // Both objects are called "A", so finding the second one at index 1 is possible only by
  // identity, not by name.
  engine::SceneObject& b = engine::SceneObject::Create("A");
  guards->AddRange({a, b});
  EXPECT_EQ(guards->IndexOf(b), 1);
}

class DictionaryVariableTest : public testing_support::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    // Keys and values are paired by position: sword costs 10 and shield 8.
    Load(prices, "m_InitialValue: {m_Keys: [sword, shield], m_Values: [10, 8]}\n");
  }
  PriceTableSO prices;
  Announcements<PriceTableSO> heard{prices};
};

TEST_F(DictionaryVariableTest, TheIndexerAnswersTheEmptyValueAndAddsOnlyNewKeysWithAnAnnouncement) {
  // Reading an unknown key answers 0 without inserting it. Otherwise the SetItem that follows
  // would find "bow" present and would not announce "+bow=12".
  EXPECT_EQ(prices["bow"], 0);
  prices.SetItem("bow", 12);
  // Overwriting an existing key is silent, through SetItem as well as through Set, so the log
  // holds only the new key.
  prices.SetItem("sword", 11);
  prices.Set("shield", 9);
  EXPECT_EQ(prices.Get("sword"), 11);
  EXPECT_EQ(prices.count(), 3);
  EXPECT_EQ(heard.said, std::vector<std::string>{"+bow=12"});
  EXPECT_EQ(prices.initialValue()->Get("sword"), 10) << "the authored dictionary stays";
}

TEST_F(DictionaryVariableTest, RemovingAPairIgnoresItsValueAndAnnouncesTheCallersPair) {
  // Contains compares the value too, and sword costs 10, not 1. Remove with the same pair looks at
  // the key alone and succeeds.
  EXPECT_FALSE(prices.Contains({"sword", 1}));
  EXPECT_TRUE(prices.Remove(Pair("sword", 1)));
  EXPECT_FALSE(prices.ContainsKey("sword"));
  EXPECT_TRUE(prices.Remove(std::string("shield")));
  EXPECT_FALSE(prices.Remove(std::string("shield")));
  // Removal by pair announces the 1 the caller passed, although 10 was stored. Removal by key has
  // no value from the caller and announces the stored 8.
  EXPECT_EQ(heard.said, (std::vector<std::string>{"-sword=1", "-shield=8"}));
}

TEST_F(DictionaryVariableTest, ADuplicateAddFailsSilentlyAndClearAnnouncesOnce) {
  // The refusal has to come before any change: the price is still 10 afterwards, and the log shows
  // nothing until the clear.
  EXPECT_THROW(prices.Add("sword", 1), std::invalid_argument);
  EXPECT_EQ(prices["sword"], 10);
  prices.Clear();
  EXPECT_EQ(heard.said, std::vector<std::string>{"clear"});
}

TEST_F(DictionaryVariableTest, ThePlainDictionaryIsTheRunTimeOneItself) {
  // The conversion yields a reference to the live dictionary. Were it a copy, "axe" would be
  // missing from prices below.
  PriceTableSO::Map& map = prices;
  map["axe"] = 4;
  EXPECT_TRUE(prices.ContainsKey("axe"));
  int value = 0;
  EXPECT_TRUE(prices.TryGetValue("axe", value));
  EXPECT_EQ(value, 4);
}

}  // namespace
