// The levels of the game's own content, played from an empty data folder by a player that only drags
// the joystick and taps buttons: after the tutorial, the first level is lost once by walking straight at
// the guards and replayed, then every level is won at its exit (a level lost by a misstep is played
// again, as a person would), with nothing logged as an error.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "playthrough/level_player.h"
#include "playthrough/program_run.h"

namespace {

class LevelsPlaythroughTest : public testing_support::GameRunTest {
 protected:
  testing_support::ProgramRun Program(const std::string& size = "540x960") const {
    return GameRunTest::Program("11", size);
  }
  testing_support::ProgramRun::Outcome Play(testing_support::LevelPlayer& player,
                                            const std::string& size = "540x960") {
    return Program(size).Player([&player] { return player.Next(); });
  }
};

TEST_F(LevelsPlaythroughTest, EveryLevelIsWonByTheJoystickAloneAndALostOneIsReplayed) {
  testing_support::LevelPlayer player({.stopAfterWins = 4, .loseOnce = {1}});
  const testing_support::ProgramRun::Outcome run = Play(player);
  ASSERT_EQ(run.status, 0) << run.err;
  const auto& record = player.record();
  ASSERT_FALSE(record.lost.empty());
  EXPECT_EQ(record.lost.front(), "Level 1") << "the planned loss";
  // It plays as a person does and may lose a level more before it wins it; not often.
  EXPECT_LE(record.lost.size(), 4u);
  EXPECT_EQ(record.won, (std::vector<std::string>{"Tutorial", "Level 1", "Level 2", "Level 3"}))
      << "after " << record.frames << " frames";
  const std::string reported = Program().Analytics();
  EXPECT_NE(reported.find("Level:Fail:Level_1"), std::string::npos);
  EXPECT_NE(reported.find("Level:Complete:Level_3"), std::string::npos);
}

}  // namespace
