// The PvP meta-game played through the real program on the game's PvP scene and a stand-in main scene
// that holds what the main screen places: a new player stands past the board's cap, the medal chest
// pays, the road opens by itself on the way back, a reward is claimed through the pack opening and stays
// claimed after a restart, and a day later the chest is full again, the bots have moved and the second
// arena unlocks.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <map>
#include <string>
#include <vector>

#include "playthrough/playthrough.h"

namespace {

constexpr const char* kRoad = "TrophyRoad/Screen/Viewport/Content/";
constexpr const char* kFirstReward = "TrophyRoad/Screen/Viewport/Content/Section 1/Rows/Row/Reward/";

class PvPVisitTest : public testing_support::PlaythroughTest {
 protected:
  void SetUp() override {
    PlaythroughTest::SetUp();
    UseGameScenes("MainScene");
  }

  /// Each dump of a run's output, in order.
  static std::vector<nlohmann::json> Dumps(const Outcome& outcome) {
    std::vector<nlohmann::json> dumps;
    for (const std::string& line : outcome.Lines())
      if (line.starts_with("{")) dumps.push_back(nlohmann::json::parse(line));
    return dumps;
  }
  /// The dump's objects by path without the scene's name; of equal paths, the first.
  static std::map<std::string, nlohmann::json> Objects(const nlohmann::json& dump) {
    std::map<std::string, nlohmann::json> found;
    for (const nlohmann::json& object : dump["objects"]) {
      std::string path = object["path"];
      found.emplace(path.substr(path.find(':') + 1), object);
    }
    return found;
  }
  static std::vector<std::string> BoardMedals(const nlohmann::json& dump) {
    std::vector<std::string> medals;
    for (const nlohmann::json& object : dump["objects"]) {
      const std::string path = object["path"];
      if (path.starts_with("PvP:Canvas/Leaderboard/Board/List/Rows/") && path.ends_with("/Medals"))
        medals.push_back(object["text"]);
    }
    return medals;
  }
  /// The ranks of the docked section's rows, top to bottom.
  static std::vector<std::string> SectionRanks(const nlohmann::json& dump) {
    std::vector<std::string> ranks;
    for (const nlohmann::json& object : dump["objects"]) {
      const std::string path = object["path"];
      if (path == "PvP:Canvas/Leaderboard/Board/Section/Row/Rank/Label") ranks.push_back(object["text"]);
    }
    return ranks;
  }
  /// Where the first section's claimed reward keeps its cards: on the right; on the left while none is.
  static std::string RewardSide(std::map<std::string, nlohmann::json>& objects) {
    for (const char* side : {"Right", "Left"})
      if (objects.contains(std::string(kFirstReward) + side + "/Cards/Anchor/RandomCard")) return side;
    return "none";
  }
  static void ExpectCleanLog(const Outcome& outcome) {
    EXPECT_EQ(outcome.err.find("[Error]"), std::string::npos) << outcome.err;
    EXPECT_EQ(outcome.err.find("[Exception]"), std::string::npos) << outcome.err;
  }
};

TEST_F(PvPVisitTest, MedalsFromThePvPSceneOpenTheRoadWhereARewardIsClaimedForGood) {
  std::string script =
      "wait 30\ndump\n"
      "tap HUD/Menu/PvPButtons/PvP\nwait 60\ndump\n"
      "tap Canvas/Chest/Ready/Collect\nwait 30\ndump\n"
      "tap Canvas/Header/Back\nwait 30\ndump\n"
      "wait 300\ndump\n";
  script += std::string("tap ") + kFirstReward + "Right/Claim\nwait 5\ndump\n";
  // The opening: the money's card drops, then the scout's, then the summary.
  for (int tap = 0; tap < 3; ++tap)
    script += "wait 70\ntap GameManager/PackOpening/Unpack/Canvas/FullScreen\n";
  script += "wait 30\ndump\n";
  const Outcome first = RunScript(script);
  ASSERT_EQ(first.status, 0) << first.err << first.out;
  ExpectCleanLog(first);
  const std::vector<nlohmann::json> dumps = Dumps(first);
  ASSERT_EQ(dumps.size(), 7u);

  auto objects = Objects(dumps[0]);
  EXPECT_EQ(objects["HUD/Menu/PvPButtons/TrophyRoad/Medals"]["text"], "0 <sprite name=medal>");
  EXPECT_FALSE(objects.contains("HUD/Menu/PvPButtons/TrophyRoad/Badge")) << "nothing to claim";
  EXPECT_EQ(objects["TrophyRoad/Screen/Header/Title"]["visible"], false);

  // A new player stands last of 261, past the board's cap, with the chest full.
  const nlohmann::json& pvp = dumps[1];
  EXPECT_EQ(SectionRanks(pvp), (std::vector<std::string>{"#200", "#200+", "#200+"}));
  objects = Objects(pvp);
  EXPECT_TRUE(objects.contains("Canvas/Chest/Ready/Collect"));
  const std::vector<std::string> boardBefore = BoardMedals(pvp);
  ASSERT_EQ(boardBefore.size(), 20u);

  const nlohmann::json& collected = dumps[2];
  EXPECT_EQ(collected["prefs"]["Currency.Medal"], "100");
  objects = Objects(collected);
  EXPECT_EQ(objects["Canvas/Chest/Waiting/Timer"]["text"], "Full again in 08h00m00s");

  objects = Objects(dumps[3]);
  EXPECT_EQ(objects["TrophyRoad/Screen/Header/Title"]["visible"], true) << "opened by itself";

  objects = Objects(dumps[4]);
  EXPECT_EQ(objects[std::string(kFirstReward) + "Right/Claim"]["interactable"], true);
  EXPECT_EQ(RewardSide(objects), "Left");

  const nlohmann::json& opening = dumps[5];
  objects = Objects(opening);
  EXPECT_EQ(objects["TrophyRoad/Screen/Header/Title"]["visible"], false) << "hidden for the opening";
  EXPECT_EQ(opening["prefs"]["Currency.Standard"], "350") << "200 and the chest's 150, granted at once";
  EXPECT_EQ(opening["prefs"]["UnlockableItemModule_gacha-moss-scout"], "1");

  objects = Objects(dumps[6]);
  EXPECT_EQ(objects["TrophyRoad/Screen/Header/Title"]["visible"], true) << "back after the opening";
  EXPECT_EQ(RewardSide(objects), "Right") << "claimed";
  EXPECT_EQ(objects[std::string(kFirstReward) + "Right/Claim"]["interactable"], false);

  // The next day: the claim has stayed, the chest is full again, the bots have played.
  const Outcome second = RunScript(
      "wait 30\ndump\ntap HUD/Menu/PvPButtons/TrophyRoad\nwait 60\ndump\n"
      "tap TrophyRoad/Screen/Header/Close\nwait 10\ntap HUD/Menu/PvPButtons/PvP\nwait 60\ndump\n"
      "tap Canvas/Chest/Ready/Collect\nwait 30\ntap Canvas/Header/Back\nwait 400\ndump\n",
      "2026-02-01T10:00:00");
  ASSERT_EQ(second.status, 0) << second.err << second.out;
  ExpectCleanLog(second);
  const std::vector<nlohmann::json> later = Dumps(second);
  ASSERT_EQ(later.size(), 4u);
  objects = Objects(later[0]);
  EXPECT_EQ(objects["TrophyRoad/Screen/Header/Title"]["visible"], false) << "not back from PvP";
  EXPECT_EQ(objects["HUD/Menu/PvPButtons/TrophyRoad/Badge/Count"]["text"], "1") << "the 70 medals' chest";
  objects = Objects(later[1]);
  EXPECT_EQ(RewardSide(objects), "Right") << "claimed for good";

  EXPECT_NE(BoardMedals(later[2]), boardBefore) << "a day of fights";
  EXPECT_TRUE(Objects(later[2]).contains("Canvas/Chest/Ready/Collect")) << "full again";
  EXPECT_NE(later[2]["prefs"].value("UnlockableItemModule_arena-ember-docks", ""), "1");

  const nlohmann::json& back = later[3];
  EXPECT_EQ(back["prefs"]["Currency.Medal"], "200");
  EXPECT_EQ(back["prefs"]["UnlockableItemModule_arena-ember-docks"], "1") << "unlocked on the way back";
  objects = Objects(back);
  EXPECT_EQ(objects["TrophyRoad/Screen/Header/Title"]["visible"], true);
  EXPECT_TRUE(objects.contains(std::string(kRoad) + "Section 2/Rows/Row/Reward/Right/Claim"));
}

}  // namespace
