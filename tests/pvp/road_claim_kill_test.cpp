// A trophy-road reward claimed in the real program, which is then killed while the pack opening still
// shows its cards: the next start shows the reward claimed, and what it granted is there once.
#include <gtest/gtest.h>

#include <csignal>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "playthrough/playthrough.h"
#include "support/program_process.h"

namespace {

constexpr const char* kFirstReward = "TrophyRoad/Screen/Viewport/Content/Section 1/Rows/Row/Reward/";

class RoadClaimKillTest : public testing_support::PlaythroughTest {
 protected:
  void SetUp() override {
    PlaythroughTest::SetUp();
    UseGameScenes("MainScene");
  }

  /// The prefs and whether the first reward keeps its cards on the claimed side, from a dump.
  static bool ClaimedInDump(const nlohmann::json& dump) {
    for (const nlohmann::json& object : dump["objects"]) {
      const std::string path = object["path"];
      if (path.ends_with(std::string(kFirstReward) + "Right/Cards/Anchor/RandomCard")) return true;
    }
    return false;
  }
};

TEST_F(RoadClaimKillTest, AClaimStaysClaimedAndPaidOnceAfterTheProgramIsKilledDuringItsOpening) {
  {
    testing_support::ProgramProcess program(
        DUSKVANE_PROGRAM, testing_support::ScriptedRunArguments(content, data, folder / "settings.yaml", 7),
        folder / "killed.err", folder / "home");
    // Medals from the PvP scene's chest; back on the main screen the road opens by itself.
    for (const char* line :
         {"wait 30", "tap HUD/Menu/PvPButtons/PvP", "wait 60", "tap Canvas/Chest/Ready/Collect", "wait 30",
          "tap Canvas/Header/Back", "wait 300"}) {
      const std::optional<std::string> answer = program.Send(line);
      ASSERT_EQ(answer, "ok") << line << "\n" << testing_support::FileTail(folder / "killed.err");
    }
    ASSERT_EQ(program.Send(std::string("tap ") + kFirstReward + "Right/Claim"), "ok");
    const std::optional<std::string> opening = program.Send("dump");
    ASSERT_TRUE(opening);
    const nlohmann::json dump = nlohmann::json::parse(*opening);
    ASSERT_EQ(dump["prefs"]["Currency.Standard"], "350") << "the reward's coins are granted at once";
    program.Kill(SIGKILL);  // the opening's cards are still dropping
    EXPECT_FALSE(testing_support::ExitedWith(program.Wait(), 0));
  }

  const Outcome next = RunScript("wait 30\ntap HUD/Menu/PvPButtons/TrophyRoad\nwait 60\ndump\n");
  ASSERT_EQ(next.status, 0) << next.err;
  EXPECT_EQ(next.err.find("[Error]"), std::string::npos) << next.err;
  nlohmann::json dump;
  for (const std::string& line : next.Lines())
    if (line.starts_with("{")) dump = nlohmann::json::parse(line);
  ASSERT_TRUE(dump.is_object()) << "no dump";
  EXPECT_TRUE(ClaimedInDump(dump)) << "claimed for good";
  EXPECT_EQ(dump["prefs"]["Currency.Standard"], "350") << "paid once: neither lost nor paid again";
  EXPECT_EQ(dump["prefs"]["UnlockableItemModule_gacha-moss-scout"], "1");
  std::string badge;
  for (const nlohmann::json& object : dump["objects"])
    if (object["path"] == "MainScene:HUD/Menu/PvPButtons/TrophyRoad/Badge/Count") badge = object["text"];
  EXPECT_EQ(badge, "1") << "only the 70 medals' chest is left to claim";
}

}  // namespace
