// Taps twice and quits on the screens after a level, as an impatient player does, then starts again:
// from an empty data folder the player wins the tutorial and the levels up to the screen in question,
// taps its button twice or not at all, and the program quits there. The next start waits for the first
// drag on the level that follows, with the achieved level and the balance kept and nothing paid twice.
// The closest call: on the fifth level, the boss's, the next button is tapped twice and the program quits
// as soon as the boss is unlocked, before the contract's coins fly.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <vector>

#include "engine/canvas/interface.h"
#include "engine/canvas/selectable.h"
#include "engine/core/scene_object.h"
#include "engine/platform/player_prefs.h"
#include "playthrough/level_player.h"
#include "playthrough/program_run.h"

namespace {

constexpr const char* kWinNext = "Screens/Game Over/Win/Next";
constexpr const char* kRookOwned = "UnlockableItemModule_6b0d2f7e-skin-rook";
// A new player's 200, the tutorial's 25, levels 1 to 5 and Rook's contract.
constexpr int kBalance = 200 + 25 + 50 + 60 + 70 + 80 + 100 + 250;

/// Whether `path` is a button that shows and takes a press.
bool Pressable(const char* path) {
  engine::SceneObject* object = engine::SceneObject::Find(path);
  engine::Button* button = object ? object->GetComponent<engine::Button>() : nullptr;
  if (!button || !button->IsInteractable()) return false;
  const std::optional<engine::InterfaceElement> element = engine::Interface::Describe(*object);
  return element && element->visible;
}

class LevelChainQuitTest : public testing_support::GameRunTest {
 protected:
  testing_support::ProgramRun Program() const { return GameRunTest::Program("5"); }
};

struct QuitCase {
  std::string name;
  std::vector<int> loseOnce;  // levels lost once on purpose
  std::string level;          // the level whose screens are played
  std::string button;         // the screen is there once this button takes a press
  int taps;                   // on that button, in a row
  std::string quitAt;         // then frames run until this button takes a press; none: 30 frames
  // What the next start finds.
  std::string nextLevel;
  std::string achieved;
  int balance;
  std::string skinInUse;  // none: not looked at
};

void PrintTo(const QuitCase& quit, std::ostream* out) { *out << quit.name; }

// A new player's 200 and the tutorial's 25; levels 1 to 5 and Rook's contract.
constexpr int kAfterTutorial = 225, kAfterRook = kBalance;

class LevelChainQuitCases : public LevelChainQuitTest, public ::testing::WithParamInterface<QuitCase> {};

TEST_P(LevelChainQuitCases, TheNextStartIsPlayableWithEverythingKeptAndNothingPaidTwice) {
  const QuitCase& quit = GetParam();
  testing_support::LevelPlayer player(
      {.frameBudget = 60 * 60 * 12, .stopAfterWins = 7, .loseOnce = quit.loseOnce});
  enum class Phase { Playing, Tapped, Quit } phase = Phase::Playing;
  int waited = 0;
  const testing_support::ProgramRun::Outcome run = Program().Player([&]() -> std::string {
    switch (phase) {
      case Phase::Playing: {
        if (!engine::SceneObject::Find(quit.level) || !Pressable(quit.button.c_str())) return player.Next();
        phase = Phase::Tapped;
        std::string taps;
        for (int tap = 0; tap < quit.taps; ++tap) taps += "tap " + quit.button + "\n";
        return taps + "wait 1\n";
      }
      case Phase::Tapped:
        if (quit.quitAt.empty() ? ++waited < 30 : !Pressable(quit.quitAt.c_str())) return "wait 1\n";
        phase = Phase::Quit;
        return "";
      case Phase::Quit:
        return "";
    }
    return "";
  });
  ASSERT_EQ(run.status, 0) << run.err;
  ASSERT_EQ(phase, Phase::Quit) << "the screen was reached after " << player.record().frames << " frames";

  const testing_support::ProgramRun::Outcome again = Program().Script("wait 300\ndump\n");
  ASSERT_EQ(again.status, 0) << again.err;
  ASSERT_EQ(again.Dumps().size(), 1u);
  const nlohmann::json dump = nlohmann::json::parse(again.Dumps().front());
  const nlohmann::json& prefs = dump["prefs"];
  EXPECT_EQ(prefs.value("Currency.Standard", ""), std::to_string(quit.balance));
  EXPECT_EQ(prefs.value("PlayerAchievedLevel", "-1"), quit.achieved);
  if (!quit.skinInUse.empty()) {
    EXPECT_EQ(prefs.value("CharacterSkinInUse", ""), quit.skinInUse);
  }
  bool level = false, hint = false;
  for (const nlohmann::json& object : dump["objects"]) {
    const std::string path = object["path"];
    level = level || path.rfind("MainScene:" + quit.nextLevel + "/", 0) == 0;
    hint = hint || (path == "MainScene:HUD/Main/Hint/Label" && object.value("visible", false));
  }
  EXPECT_TRUE(level) << quit.nextLevel;
  EXPECT_TRUE(hint) << "waiting for the first drag";
  for (const engine::LogEntry& error : Errors()) ADD_FAILURE() << error.message;
}

constexpr const char* kRook = "6b0d2f7e-skin-rook";

INSTANTIATE_TEST_SUITE_P(
    Screens, LevelChainQuitCases,
    ::testing::Values(
        // The reward is paid by the next button only: a quit before it keeps the level won, unpaid.
        QuitCase{"WinPanel", {}, "Level 1", kWinNext, 0, "", "Level 2", "0", kAfterTutorial, ""},
        QuitCase{"CoinsOfTwoTaps", {}, "Level 1", kWinNext, 2, "", "Level 2", "0", kAfterTutorial + 50, ""},
        QuitCase{"LossPanel",
                 {1},
                 "Level 1",
                 "Screens/Game Over/Lose/Replay",
                 0,
                 "",
                 "Level 1",
                 "-1",
                 kAfterTutorial,
                 ""},
        QuitCase{"ReplayOfTwoTaps",
                 {1},
                 "Level 1",
                 "Screens/Game Over/Lose/Replay",
                 2,
                 "",
                 "Level 1",
                 "-1",
                 kAfterTutorial,
                 ""},
        QuitCase{"ShowcaseAfterTwoAccepts",
                 {},
                 "Level 5",
                 "Screens/Bosses/Accept",
                 2,
                 "Screens/New Character/Panel/Claim",
                 "Level 6",
                 "4",
                 kAfterRook,
                 kRook},
        QuitCase{"ClaimOfTwoTaps",
                 {},
                 "Level 5",
                 "Screens/New Character/Panel/Claim",
                 2,
                 "",
                 "Level 6",
                 "4",
                 kAfterRook,
                 kRook}),
    [](const auto& info) { return info.param.name; });

TEST_F(LevelChainQuitTest, AQuitBetweenABossUnlockAndItsCoinsPaysEverythingOnceAndTheNextLevelFollows) {
  testing_support::LevelPlayer player({.frameBudget = 60 * 60 * 12, .stopAfterWins = 7});
  enum class Phase { Playing, Collecting, Quit } phase = Phase::Playing;
  const testing_support::ProgramRun::Outcome run = Program().Player([&]() -> std::string {
    switch (phase) {
      case Phase::Playing:
        if (!engine::SceneObject::Find("Level 5") || !Pressable(kWinNext)) return player.Next();
        phase = Phase::Collecting;
        return std::string("tap ") + kWinNext + "\ntap " + kWinNext + "\n";
      case Phase::Collecting:
        // Frame by frame through the coins and the contract screen's fade, up to the unlock.
        if (engine::PlayerPrefs::GetInt(kRookOwned) != 1) return "wait 1\n";
        phase = Phase::Quit;
        return "";
      case Phase::Quit:
        return "";
    }
    return "";
  });
  ASSERT_EQ(run.status, 0) << run.err;
  ASSERT_EQ(phase, Phase::Quit) << "the boss's win panel was reached after " << player.record().frames
                                << " frames";

  const testing_support::ProgramRun::Outcome again = Program().Script("wait 300\ndump\n");
  ASSERT_EQ(again.status, 0) << again.err;
  ASSERT_EQ(again.Dumps().size(), 1u);
  const nlohmann::json dump = nlohmann::json::parse(again.Dumps().front());
  const nlohmann::json& prefs = dump["prefs"];
  EXPECT_EQ(prefs.value("Currency.Standard", ""), std::to_string(kBalance)) << "each reward once";
  EXPECT_EQ(prefs.value("PlayerAchievedLevel", ""), "4");
  EXPECT_EQ(prefs.value(kRookOwned, ""), "1");
  bool sixth = false, hint = false;
  for (const nlohmann::json& object : dump["objects"]) {
    const std::string path = object["path"];
    sixth = sixth || path.rfind("MainScene:Level 6", 0) == 0;
    hint = hint || (path == "MainScene:HUD/Main/Hint/Label" && object.value("visible", false));
  }
  EXPECT_TRUE(sixth) << "the level after the boss";
  EXPECT_TRUE(hint) << "waiting for the first drag";
  for (const engine::LogEntry& error : Errors()) ADD_FAILURE() << error.message;
}

}  // namespace
