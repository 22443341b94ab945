// The level screen of the game's own content, played by the real program at 9:16 and 9:21 once the
// tutorial is out of the way (cleared with the development key and won at its exit): the main screen
// waits with its hint and the track towards the first boss, its gear opens the settings, the first level is
// cleared with the development key and won at its exit, the track ticks it off, the end panel pays its reward
// and the second level follows; nothing leaves the screen, nothing is logged as an error, and the level is
// reported started and completed.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "playthrough/program_run.h"
#include "support/temp_folder.h"
#include "support/world.h"

namespace {

namespace fs = std::filesystem;
using Objects = std::map<std::string, nlohmann::json>;

const std::string kTutorialByKey =
    testing_support::TutorialWonByKey() + "tap Screens/Game Over/Win/Next\nwait 200\n";

class LevelScreenPlaythroughTest : public testing_support::WorldTest {
 protected:
  std::vector<std::string> Run(const std::string& text, const std::string& size) {
    const testing_support::ProgramRun program{.content = testing_support::ProgramRun::GameContent(),
                                              .data = folder / "data",
                                              .seed = "3",
                                              .size = size};
    const testing_support::ProgramRun::Outcome run = program.Script(text);
    status = run.status;
    errors = run.err;
    return run.Lines();
  }
  /// The visible interface objects of a dump, by path; each of the screen's canvases must lie on it (the
  /// guards' bars hang in the world).
  static Objects Visible(const std::string& dump, int height) {
    Objects visible;
    const nlohmann::json parsed = nlohmann::json::parse(dump);
    for (const nlohmann::json& object : parsed["objects"]) {
      if (!object.contains("visible") || !object["visible"].get<bool>()) continue;
      const std::string path = object["path"];
      visible[path] = object;
      if (path.rfind("MainScene:HUD/", 0) != 0 && path.rfind("MainScene:Screens/", 0) != 0) continue;
      const std::vector<float> rect = object["rect"];
      EXPECT_GE(rect[0], -0.5f) << path;
      EXPECT_LE(rect[0] + rect[2], 540.5f) << path;
      EXPECT_GE(rect[1], -0.5f) << path;
      EXPECT_LE(rect[1] + rect[3], height + 0.5f) << path;
    }
    return visible;
  }

  engine::testing::TempFolder folder;
  int status = -1;
  std::string errors;
};

TEST_F(LevelScreenPlaythroughTest, TheFirstLevelIsWonPaidAndFollowedByTheSecond) {
  for (const auto& [size, height] : {std::pair{"540x960", 960}, {"540x1260", 1260}}) {
    SCOPED_TRACE(size);
    fs::remove_all(folder / "data");
    const std::vector<std::string> lines =
        Run(kTutorialByKey +
                "dump\ntap HUD/Menu/Settings\nwait 20\ndump\ntap Settings Menu/Menu/Panel/Close\nwait 20\n" +
                testing_support::LevelWonByKey() + "dump\ntap Screens/Game Over/Win/Next\nwait 200\ndump\n",
            size);
    ASSERT_EQ(status, 0) << errors;
    std::vector<std::string> dumps;
    for (const std::string& line : lines) {
      if (!line.empty() && line.front() == '{') dumps.push_back(line);
    }
    ASSERT_EQ(dumps.size(), 4u);

    const Objects waiting = Visible(dumps[0], height);
    ASSERT_TRUE(waiting.count("MainScene:HUD/Main/Hint/Label"));
    EXPECT_EQ(waiting.at("MainScene:HUD/Main/Hint/Label")["text"], "DRAG TO MOVE");
    EXPECT_TRUE(waiting.count("MainScene:HUD/Menu/Settings"));
    EXPECT_FALSE(waiting.count("MainScene:HUD/Play")) << "the counter waits for play";
    EXPECT_TRUE(waiting.count("MainScene:HUD/Track/Container/Boss/Portrait")) << "the first boss lies ahead";

    // The gear opens the settings, and no second gear shows.
    const Objects settings = Visible(dumps[1], height);
    EXPECT_TRUE(settings.count("MainScene:Settings Menu/Menu/Panel/Sounds/Label"));
    EXPECT_TRUE(settings.count("MainScene:Settings Menu/Menu/Panel/Haptics/Label"));
    EXPECT_FALSE(settings.count("MainScene:Settings Menu/Open"));

    const Objects won = Visible(dumps[2], height);
    ASSERT_TRUE(won.count("MainScene:Screens/Game Over/Win/Reward/Amount"));
    EXPECT_EQ(won.at("MainScene:Screens/Game Over/Win/Reward/Amount")["text"], "+50");
    EXPECT_FALSE(won.count("MainScene:Screens/Game Over/Lose"));

    const Objects next = Visible(dumps[3], height);
    EXPECT_FALSE(next.count("MainScene:Screens/Game Over"));
    EXPECT_TRUE(next.count("MainScene:HUD/Main/Hint/Label"));
    bool secondLevel = false;
    const nlohmann::json last = nlohmann::json::parse(dumps[3]);
    for (const nlohmann::json& object : last["objects"])
      secondLevel = secondLevel || object["path"].get<std::string>().rfind("MainScene:Level 2/", 0) == 0;
    EXPECT_TRUE(secondLevel);

    std::ifstream analytics(folder / "data/analytics.jsonl");
    std::stringstream reported;
    reported << analytics.rdbuf();
    EXPECT_NE(reported.str().find("Level:Start:Level_1"), std::string::npos);
    EXPECT_NE(reported.str().find("Level:Complete:Level_1"), std::string::npos);
    EXPECT_EQ(reported.str().find("Level:Fail"), std::string::npos);
  }
}

}  // namespace
