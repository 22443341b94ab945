// A first start by the real program: the splash leads to the tutorial until the tutorial has been won
// and its reward collected, and to the level screen after that. Quitting on the tutorial's end panel
// starts the tutorial again with nothing paid; quitting while its coins fly, after a second tap, starts on
// the level screen with the reward paid once.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <sstream>
#include <string>
#include <vector>

#include "playthrough/program_run.h"
#include "support/temp_folder.h"
#include "support/world.h"

namespace {

const std::string kTutorialWon = testing_support::TutorialWonByKey();

class FirstStartTest : public testing_support::WorldTest {
 protected:
  /// Runs the program on the game's content and this test's data folder; the script ends with a dump.
  nlohmann::json Run(const std::string& script) {
    const testing_support::ProgramRun program{
        .content = testing_support::ProgramRun::GameContent(), .data = folder / "data", .seed = ""};
    const testing_support::ProgramRun::Outcome run = program.Script(script + "dump\n");
    EXPECT_EQ(run.status, 0) << run.err;
    const std::vector<std::string> dumps = run.Dumps();
    EXPECT_FALSE(dumps.empty()) << run.out;
    return nlohmann::json::parse(dumps.empty() ? R"({"scenes": [""], "prefs": {}})" : dumps.back());
  }
  static std::string Pref(const nlohmann::json& dump, const std::string& key) {
    return dump["prefs"].value(key, "");
  }

  engine::testing::TempFolder folder;
};

TEST_F(FirstStartTest, TheTutorialComesFirstUntilItsRewardIsCollected) {
  nlohmann::json dump = Run(kTutorialWon);
  EXPECT_EQ(dump["scenes"][0], "FTUEScene");
  EXPECT_EQ(Pref(dump, "TutorialDone"), "") << "won, but not yet collected";

  dump = Run("wait 320\n");
  EXPECT_EQ(dump["scenes"][0], "FTUEScene") << "quit on the end panel: the tutorial again";

  dump = Run(kTutorialWon + "tap Screens/Game Over/Win/Next\ntap Screens/Game Over/Win/Next\nwait 10\n");
  EXPECT_EQ(dump["scenes"][0], "FTUEScene") << "quit while the coins fly";
  EXPECT_EQ(Pref(dump, "TutorialDone"), "1");
  EXPECT_EQ(Pref(dump, "Currency.Standard"), "225") << "the reward, once";

  dump = Run("wait 200\n");
  EXPECT_EQ(dump["scenes"][0], "MainScene") << "later starts go straight to the level screen";
  EXPECT_EQ(Pref(dump, "Currency.Standard"), "225");
}

}  // namespace
