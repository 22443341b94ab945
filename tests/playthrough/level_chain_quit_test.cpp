// Taps twice and quits in the middle of the screens after a boss level, as an impatient player does,
// then starts again: from an empty data folder the player wins the tutorial and the first five levels;
// on the fifth, the boss's, it taps the next button twice and the program quits as soon as the boss is
// unlocked, before the contract's coins fly. The next start is on the sixth level with the level's
// reward and the boss's contract each paid once and the boss owned.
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
#include "support/temp_folder.h"
#include "support/world.h"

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

class LevelChainQuitTest : public testing_support::WorldTest {
 protected:
  testing_support::ProgramRun Program() const {
    return {.content = testing_support::ProgramRun::GameContent(),
            .data = folder / "data",
            .seed = "5",
            .now = "2026-01-31T10:00:00"};
  }

  engine::testing::TempFolder folder;
};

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
