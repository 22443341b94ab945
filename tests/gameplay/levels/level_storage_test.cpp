// The level list: the entry for a level number, what the template's and the game's lists play past the
// end, the remembered random pick (and one the shortened list no longer holds), an empty list and a
// negative number.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <utility>
#include <vector>

#include "engine/content/data_asset.h"
#include "engine/platform/player_prefs.h"
#include "gameplay/levels/level_asset.h"
#include "gameplay/levels/level_storage.h"
#include "support/world.h"

namespace {

using engine::PlayerPrefs;
using Template = TarnwickGames::LevelStorage;
using Rule = Template::EndOfLevelBehaviour;
using Game = DVLevelStorage::EndOfLevelBehaviour;

// Asks level lists for a level by number and turns the returned asset back into its list index, so
// that expectations can be plain numbers. List builds either storage class from new assets, and
// Pick does the round trip for the game's list. The random rules also keep their last level number
// and pick in PlayerPrefs, which the tests read and overwrite to tell a remembered pick from a new
// draw.
class LevelStorageTest : public testing_support::WorldTest {
 protected:
  /// A list of `count` levels.
  template <typename Storage>
  std::shared_ptr<Storage> List(int count) {
    auto storage = engine::Assets::Make<Storage>();
    std::vector<engine::Ref<TarnwickGames::LevelAsset>> assets;
    for (int i = 0; i < count; ++i) {
      // The assets of successive lists are appended here in order, so the front one belongs to the
      // list made first.
      levels.push_back(engine::Assets::Make<TarnwickGames::PrefabBasedLevelAsset>());
      assets.emplace_back(levels.back());
    }
    storage->SetLevelAssets(std::move(assets));
    return storage;
  }
  /// The list index that the game's list plays for the level number.
  static int Pick(DVLevelStorage& storage, int levelIndex) {
    // The rule passed here has no effect: the game's list goes by the one set with
    // SetEndLevelBehavior.
    return storage.GetLevelIndex(storage.GetLevel(levelIndex, Rule::LoopBack));
  }

  std::vector<std::shared_ptr<TarnwickGames::LevelAsset>> levels;
};

TEST_F(LevelStorageTest, StayAndLoopBackClampOrWrapPastTheEnd) {
  struct Case {
    int index;
    Rule templateRule;
    Game gameRule;
    int expected;
  };
  auto plain = List<Template>(10);
  auto game = List<DVLevelStorage>(10);
  // Number 9 is the last entry of ten and is played as it is. From 10 on the rules part: Stay
  // gives 9, LoopBack gives 10 % 10 = 0 and 23 % 10 = 3.
  for (const Case& c : {Case{9, Rule::Stay, Game::Stay, 9}, Case{9, Rule::LoopBack, Game::LoopBack, 9},
                        Case{10, Rule::Stay, Game::Stay, 9}, Case{10, Rule::LoopBack, Game::LoopBack, 0},
                        Case{23, Rule::LoopBack, Game::LoopBack, 3}}) {
    SCOPED_TRACE(c.index);
    EXPECT_EQ(plain->GetLevelIndex(plain->GetLevel(c.index, c.templateRule)), c.expected);
    game->SetEndLevelBehavior(c.gameRule);
    // The game's list follows its own rule, whatever it is asked with.
    EXPECT_EQ(game->GetLevelIndex(game->GetLevel(c.index, Rule::Stay)), c.expected);
  }
  // The front asset came from the template's list, which was made first, so the game's list
  // answers -1.
  EXPECT_EQ(game->GetLevelIndex(levels.front().get()), -1) << "an asset of another list";
}

TEST_F(LevelStorageTest, ARandomPickIsRememberedForItsLevelNumberAndDrawnAnewForTheNext) {
  auto list = List<DVLevelStorage>(10);
  list->SetEndLevelBehavior(Game::Random);
  EXPECT_EQ(Pick(*list, 4), 4) << "within the list nothing is drawn";
  EXPECT_FALSE(PlayerPrefs::HasKey(DVLevelStorage::k_PreviousLevelKey));

  const int first = Pick(*list, 10);
  EXPECT_GE(first, 0);
  EXPECT_EQ(PlayerPrefs::GetInt(DVLevelStorage::k_PreviousLevelKey), 10);
  EXPECT_EQ(PlayerPrefs::GetInt(DVLevelStorage::k_PreviousRandomIndexKey), first);
  PlayerPrefs::SetInt(DVLevelStorage::k_PreviousRandomIndexKey, 7);  // so that a new draw would show
  // Drawing anew on every call would hardly give 7 twenty times running.
  for (int again = 0; again < 20; ++again) EXPECT_EQ(Pick(*list, 10), 7);

  std::set<int> drawn;
  // Every number differs from the remembered one and so forces a draw. Sixty-nine draws from ten
  // entries make more than five distinct picks all but certain.
  for (int number = 11; number < 80; ++number) {
    drawn.insert(Pick(*list, number));
    EXPECT_EQ(PlayerPrefs::GetInt(DVLevelStorage::k_PreviousLevelKey), number);
  }
  EXPECT_GT(drawn.size(), 5u);
  EXPECT_LE(*drawn.rbegin(), 9);
}

TEST_F(LevelStorageTest, ARememberedPickOutsideTheListIsDrawnAgain) {
  auto list = List<DVLevelStorage>(3);
  list->SetEndLevelBehavior(Game::Random);
  PlayerPrefs::SetInt(DVLevelStorage::k_PreviousLevelKey, 12);
  // Number 12 matches the remembered one, so the pick would be reused if its range were not
  // checked. With three entries, 9 lies past the end and -1 before the start.
  for (const int stale : {9, -1}) {
    PlayerPrefs::SetInt(DVLevelStorage::k_PreviousRandomIndexKey, stale);  // left by a longer list
    const int pick = Pick(*list, 12);
    EXPECT_GE(pick, 0);
    EXPECT_LT(pick, 3);
    // The new pick replaces the stale one, so the next request for number 12 can reuse it.
    EXPECT_EQ(PlayerPrefs::GetInt(DVLevelStorage::k_PreviousRandomIndexKey), pick);
  }
}

TEST_F(LevelStorageTest, RandomInRangeDrawsFromItsRangeClampedToTheList) {
  auto list = List<DVLevelStorage>(10);
  list->SetEndLevelBehavior(Game::RandomInRange);
  // The upper bound is exclusive: 5 to 8 draws 5, 6 or 7. A bound of 20 is cut to the list's ten
  // entries and draws 5 to 9.
  for (const auto& [maxRange, upper] : {std::pair{8, 8}, {20, 10}}) {
    list->SetRange(5, maxRange);
    std::set<int> drawn;
    // Starts at 10, the first number past the list. The 190 draws are enough to expect both ends
    // of the range to turn up.
    for (int number = 10; number < 200; ++number) drawn.insert(Pick(*list, number));
    EXPECT_EQ(*drawn.begin(), 5);
    EXPECT_EQ(*drawn.rbegin(), upper - 1);
  }
}

TEST_F(LevelStorageTest, AnEmptyListWarnsAndGivesNoLevel) {
  auto game = List<DVLevelStorage>(0);
  auto plain = List<Template>(0);
  for (const Game rule : {Game::Stay, Game::Random}) {
    game->SetEndLevelBehavior(rule);
    EXPECT_EQ(game->GetLevel(0, Rule::Stay), nullptr);
  }
  // Wrapping 3 by a count of zero has no result, so the empty list has to be caught before the
  // remainder is taken.
  EXPECT_EQ(plain->GetLevel(3, Rule::LoopBack), nullptr);
  EXPECT_TRUE(Logged(engine::LogType::Warning, "The level list is empty"));
  EXPECT_TRUE(Errors().empty());
}

TEST_F(LevelStorageTest, ANegativeNumberThatNoRuleBringsIntoTheListWarnsAndGivesNoLevel) {
  auto plain = List<Template>(10);
  auto game = List<DVLevelStorage>(10);
  // In C++ -3 % 10 is -3, which is still no index.
  EXPECT_EQ(plain->GetLevel(-3, Rule::LoopBack), nullptr) << "wrapping keeps the sign";
  // The game's Stay does not raise a negative number to 0, unlike the template's Stay checked
  // below.
  for (const Game rule : {Game::Stay, Game::LoopBack, Game::Random}) {
    game->SetEndLevelBehavior(rule);
    EXPECT_EQ(game->GetLevel(-2, Rule::Stay), nullptr);
  }
  EXPECT_TRUE(Logged(engine::LogType::Warning, "No level -2 in a list of 10"));
  EXPECT_EQ(plain->GetLevelIndex(plain->GetLevel(-3, Rule::Stay)), 0) << "Stay clamps it";
  EXPECT_TRUE(Errors().empty());
}

}  // namespace
