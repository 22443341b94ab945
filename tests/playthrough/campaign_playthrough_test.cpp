// The whole game from a first start, played by a player that only drags the joystick and taps buttons:
// the tutorial, then the fifteen levels with their three bosses, one later level lost on purpose by
// walking into a guard's sight and replayed. It ends with every boss's skin won and in use with its
// weapon, the balance that the rewards add up to, every attempt reported in order, and
// nothing logged as an error; the next start goes to the level screen with all of it kept.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <regex>
#include <string>
#include <vector>

#include "playthrough/level_player.h"
#include "playthrough/program_run.h"

namespace {

// What a new player has, and what the campaign pays: the tutorial, each level's reward and each boss's
// contract. The bosses' skins cost nothing.
constexpr int kStartingBalance = 200, kTutorialReward = 25;
constexpr int kLevelRewards[] = {50, 60, 70, 80, 100, 110, 120, 130, 140, 160, 170, 180, 190, 200, 250};
constexpr int kBossRewards = 250 + 500 + 1000;
constexpr int kLostOnPurpose = 12;

class CampaignPlaythroughTest : public testing_support::GameRunTest {
 protected:
  testing_support::ProgramRun Program() const { return GameRunTest::Program("5"); }
};

TEST_F(CampaignPlaythroughTest, TheTutorialAndFifteenLevelsAreWonByPointerAloneAndEveryBossIsCollected) {
  testing_support::LevelPlayer player({.frameBudget = 60 * 60 * 30,
                                       .stopAfterWins = 16,
                                       .stopAtNextLevel = true,
                                       .loseOnce = {kLostOnPurpose}});
  const testing_support::ProgramRun::Outcome run = Program().Player([&player] { return player.Next(); });
  for (const engine::LogEntry& error : Errors()) ADD_FAILURE() << error.message;
  ASSERT_EQ(run.status, 0) << run.err;

  const auto& record = player.record();
  std::vector<std::string> campaign = {"Tutorial"};
  for (int level = 1; level <= 15; ++level) campaign.push_back("Level " + std::to_string(level));
  // The run ends as the level after the last boss begins, once every screen of that boss is done.
  EXPECT_EQ(record.won, campaign) << "after " << record.frames << " frames";
  const std::string planned = "Level " + std::to_string(kLostOnPurpose);
  EXPECT_NE(std::find(record.lost.begin(), record.lost.end(), planned), record.lost.end())
      << "walking into sight loses a later level";
  // It plays as a person does and loses a level now and then before it wins it, a later one more often:
  // about one level in two, over the whole campaign.
  EXPECT_LE(record.lost.size(), 16u) << ::testing::PrintToString(record.lost);

  // The level reports in the order they were sent: each attempt starts, a cleared level is complete,
  // a lost one has failed, and the next level starts only after a level was won; the failures are
  // exactly the levels that the player lost.
  const std::string reported = Program().Analytics();
  const std::regex report("Level:(Start|Complete|Fail):Level_(\\d+)\"");
  std::vector<std::string> failed;
  int playing = 0, expected = 1;
  bool complete = false, fail = false;
  for (auto at = std::sregex_iterator(reported.begin(), reported.end(), report); at != std::sregex_iterator();
       ++at) {
    const std::string status = (*at)[1];
    const int level = std::stoi((*at)[2]);
    if (status == "Start") {
      if (playing != 0 && complete && !fail) ++expected;
      EXPECT_EQ(level, expected) << "a level starts again until it is won, then the next one";
      playing = level;
      complete = fail = false;
      continue;
    }
    EXPECT_EQ(level, playing) << status << " of a level that was not started";
    if (status == "Complete") {
      EXPECT_FALSE(complete || fail) << "reported once per attempt: " << level;
      complete = true;
    } else {
      EXPECT_FALSE(fail) << "reported once per attempt: " << level;
      fail = true;
      failed.push_back("Level " + std::to_string(level));
    }
  }
  EXPECT_EQ(expected, 15);
  EXPECT_TRUE(complete && !fail) << "the last boss is won";
  std::vector<std::string> lost = record.lost;
  std::erase(lost, "Tutorial");
  EXPECT_EQ(failed, lost);
  EXPECT_NE(std::find(failed.begin(), failed.end(), planned), failed.end());
  for (const char* step : {"Control", "Camouflage", "Kill"}) {
    size_t heard = 0;
    for (size_t at = reported.find(step); at != std::string::npos; at = reported.find(step, at + 1)) ++heard;
    EXPECT_EQ(heard, 2u) << step << ": started and completed, once each";
  }

  // The next start: past the splash to the level screen, with the campaign's gains kept.
  const testing_support::ProgramRun::Outcome again = Program().Script("wait 300\ndump\n");
  ASSERT_EQ(again.status, 0) << again.err;
  ASSERT_EQ(again.Dumps().size(), 1u);
  const nlohmann::json dump = nlohmann::json::parse(again.Dumps().front());
  EXPECT_EQ(dump["scenes"][0], "MainScene");
  const nlohmann::json& prefs = dump["prefs"];
  int balance = kStartingBalance + kTutorialReward + kBossRewards;
  for (int reward : kLevelRewards) balance += reward;
  EXPECT_EQ(prefs.value("Currency.Standard", ""), std::to_string(balance));
  EXPECT_EQ(prefs.value("PlayerAchievedLevel", ""), "14");
  for (const char* boss : {"rook", "wisp", "marshal"})
    EXPECT_EQ(prefs.value(std::string("UnlockableItemModule_6b0d2f7e-skin-") + boss, ""), "1") << boss;
  EXPECT_EQ(prefs.value("CharacterSkinInUse", ""), "6b0d2f7e-skin-marshal") << "the last boss won is worn";
  EXPECT_EQ(prefs.value("WeaponInUse", ""), "5c1e9a30-weapon-marshal-gun")
      << "with the weapon of his loadout";
}

}  // namespace
