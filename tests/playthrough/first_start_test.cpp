// A first start by the real program: the splash leads to the tutorial until the tutorial has been won
// and its reward collected, and to the level screen after that. Quitting on the tutorial's end panel
// starts the tutorial again with nothing paid; quitting while its coins fly, after a second tap, starts on
// the level screen with the reward paid once.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <sstream>
#include <string>
#include <vector>

#include "app/program.h"
#include "support/temp_folder.h"
#include "support/world.h"

namespace {

// A drag from low on the screen: up for `frames`, then the finger lifts.
std::string Drag(int frames) {
  return "press 270 300\nwait 2\nmove 270 450\nwait " + std::to_string(frames) + "\nrelease\nwait 5\n";
}

// The tutorial up to its end panel by the development key: play starts, the guards fall, the walk to the
// exit stops on the rug while the tutorial shows the knife, and goes on with a new drag.
const std::string kTutorialWon = "wait 320\n" + Drag(20) + "key W down\nwait 1\nkey W up\nwait 40\n" +
                                 Drag(150) + "wait 240\n" + Drag(300) + "wait 100\n";

class FirstStartTest : public testing_support::WorldTest {
 protected:
  /// Runs the program on the game's content and this test's data folder; the script ends with a dump.
  nlohmann::json Run(const std::string& script) {
    const std::vector<std::string> all = {"duskvane",
                                          "--content",
                                          std::string(DUSKVANE_SOURCE_DIR) + "/content",
                                          "--data-dir",
                                          (folder / "data").string(),
                                          "--headless",
                                          "--script",
                                          "-"};
    std::vector<const char*> argv;
    for (const std::string& argument : all) argv.push_back(argument.c_str());
    std::istringstream in(script + "dump\n");
    std::ostringstream out, err;
    EXPECT_EQ(app::Run(static_cast<int>(argv.size()), argv.data(), in, out, err), 0) << err.str();
    std::istringstream lines(out.str());
    std::string last;
    for (std::string line; std::getline(lines, line);)
      if (!line.empty() && line.front() == '{') last = line;
    return nlohmann::json::parse(last);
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
