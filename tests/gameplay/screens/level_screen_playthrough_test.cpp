// The level screen of the game's own content, played by the real program at 9:16 and 9:21: the main
// screen waits with its hint, the first level is cleared with the development key and won at its exit,
// the end panel pays its reward and the second level follows; nothing leaves the screen, nothing is
// logged as an error, and the level is reported started and completed.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "app/program.h"
#include "support/temp_folder.h"
#include "support/world.h"

namespace {

namespace fs = std::filesystem;
using Objects = std::map<std::string, nlohmann::json>;

// A drag from low on the screen: up for `frames`, then the finger lifts.
std::string Drag(int frames) {
  return "press 270 300\nwait 2\nmove 270 450\nwait " + std::to_string(frames) + "\nrelease\nwait 5\n";
}

class LevelScreenPlaythroughTest : public testing_support::WorldTest {
 protected:
  std::vector<std::string> Run(const std::string& text, const std::string& size) {
    const fs::path script = folder / "script.txt";
    std::ofstream(script) << text;
    const std::vector<std::string> all = {"duskvane",
                                          "--content",
                                          std::string(DUSKVANE_SOURCE_DIR) + "/content",
                                          "--data-dir",
                                          (folder / "data").string(),
                                          "--headless",
                                          "--script",
                                          script.string(),
                                          "--seed",
                                          "3",
                                          "--size",
                                          size};
    std::vector<const char*> argv;
    for (const std::string& argument : all) argv.push_back(argument.c_str());
    std::istringstream in;
    std::ostringstream out, err;
    status = app::Run(static_cast<int>(argv.size()), argv.data(), in, out, err);
    errors = err.str();
    std::vector<std::string> lines;
    std::istringstream stream(out.str());
    for (std::string line; std::getline(stream, line);) lines.push_back(line);
    return lines;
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
        Run("wait 200\ndump\n" + Drag(20) + "key W down\nwait 1\nkey W up\nwait 40\n" + Drag(300) +
                "wait 100\ndump\ntap Screens/Game Over/Win/Next\nwait 200\ndump\n",
            size);
    ASSERT_EQ(status, 0) << errors;
    std::vector<std::string> dumps;
    for (const std::string& line : lines) {
      if (!line.empty() && line.front() == '{') dumps.push_back(line);
    }
    ASSERT_EQ(dumps.size(), 3u);

    const Objects waiting = Visible(dumps[0], height);
    ASSERT_TRUE(waiting.count("MainScene:HUD/Main/Hint/Label"));
    EXPECT_EQ(waiting.at("MainScene:HUD/Main/Hint/Label")["text"], "DRAG TO MOVE");
    EXPECT_TRUE(waiting.count("MainScene:HUD/Settings"));
    EXPECT_FALSE(waiting.count("MainScene:HUD/Play")) << "the counter waits for play";
    EXPECT_FALSE(waiting.count("MainScene:HUD/Track")) << "no boss lies ahead";

    const Objects won = Visible(dumps[1], height);
    ASSERT_TRUE(won.count("MainScene:Screens/Game Over/Win/Reward/Amount"));
    EXPECT_EQ(won.at("MainScene:Screens/Game Over/Win/Reward/Amount")["text"], "+50");
    EXPECT_FALSE(won.count("MainScene:Screens/Game Over/Lose"));

    const Objects next = Visible(dumps[2], height);
    EXPECT_FALSE(next.count("MainScene:Screens/Game Over"));
    EXPECT_TRUE(next.count("MainScene:HUD/Main/Hint/Label"));
    bool secondLevel = false;
    const nlohmann::json last = nlohmann::json::parse(dumps[2]);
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
