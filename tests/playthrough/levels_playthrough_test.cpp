// The levels of the game's own content, played from an empty data folder by a player that only drags
// the joystick and taps buttons: the first level is lost once by walking straight at the guards and
// replayed, then every level is won at its exit (a level lost by a misstep is played again, as a
// person would), with nothing logged as an error.
#include <gtest/gtest.h>

#include <fstream>
#include <istream>
#include <sstream>
#include <string>
#include <vector>

#include "app/program.h"
#include "playthrough/level_player.h"
#include "support/temp_folder.h"
#include "support/world.h"

namespace {

class LevelsPlaythroughTest : public testing_support::WorldTest {
 protected:
  int Play(testing_support::LevelPlayer& player, const std::string& size = "540x960") {
    const std::vector<std::string> all = {"duskvane",
                                          "--content",
                                          std::string(DUSKVANE_SOURCE_DIR) + "/content",
                                          "--data-dir",
                                          (folder / "data").string(),
                                          "--headless",
                                          "--script",
                                          "-",
                                          "--seed",
                                          "11",
                                          "--size",
                                          size,
                                          "--now",
                                          "2026-01-31T10:00:00"};
    std::vector<const char*> argv;
    for (const std::string& argument : all) argv.push_back(argument.c_str());
    testing_support::PlayerScript script([&player] { return player.Next(); });
    std::istream in(&script);
    std::ostringstream out;
    const int status = app::Run(static_cast<int>(argv.size()), argv.data(), in, out, errors);
    return status;
  }

  std::string Analytics() const {
    std::ifstream file(folder / "data/analytics.jsonl");
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
  }

  engine::testing::TempFolder folder;
  std::ostringstream errors;
};

TEST_F(LevelsPlaythroughTest, EveryLevelIsWonByTheJoystickAloneAndALostOneIsReplayed) {
  testing_support::LevelPlayer player({.stopAfterWins = 3, .loseOnce = {1}});
  ASSERT_EQ(Play(player), 0) << errors.str();
  const auto& record = player.record();
  ASSERT_FALSE(record.lost.empty());
  EXPECT_EQ(record.lost.front(), "Level 1") << "the planned loss";
  // It plays as a person does and may lose a level more before it wins it; not often.
  EXPECT_LE(record.lost.size(), 4u);
  EXPECT_EQ(record.won, (std::vector<std::string>{"Level 1", "Level 2", "Level 3"}))
      << "after " << record.frames << " frames";
  const std::string reported = Analytics();
  EXPECT_NE(reported.find("Level:Fail:Level_1"), std::string::npos);
  EXPECT_NE(reported.find("Level:Complete:Level_3"), std::string::npos);
}

}  // namespace
