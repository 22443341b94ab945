// The leaderboard's model: entries sorted by points, the offline simulation bought by time away, and
// the milestone event when the player climbs into a better tier.
#include "pvp/leaderboard/leaderboard_manager_so.h"

#include <gtest/gtest.h>

#include <any>

#include "../profile/profile_fixture.h"
#include "app/screens/arena_so.h"
#include "engine/platform/clock_access.h"
#include "engine/platform/date_time.h"
#include "framework/events/game_event_handler.h"

namespace {

using engine::TimeSpan;
using Kestrune::Events::GameEventHandler;
using Kestrune::Events::ObjectArray;

// Runs the board on a clock that moves only by Advance, so time away is an exact number of
// seconds, and collects every milestone announced to the listener.
class LeaderboardManagerTest : public testing_support::ProfileTest {
 protected:
  void SetUp() override {
    ProfileTest::SetUp();
    clock = std::make_shared<engine::ManualClock>();
    engine::SystemTime::Use(clock);
    // The handler takes the tier from the first payload entry as an int; std::any_cast throws if
    // it is sent as another type.
    GameEventHandler::AddActionEvent(
        LeaderboardEventCode::OnTopMilestoneRankPassed, this,
        [this](const ObjectArray& payload) { passed.push_back(std::any_cast<int>(payload[0])); });
  }
  void TearDown() override {
    // The clock is set through a static call and would otherwise outlast this test.
    engine::SystemTime::Use(nullptr);
    ProfileTest::TearDown();
  }

  /// `bots` roster bots with 10, 20, 30, … points; the player starts at 0.
  std::shared_ptr<LeaderboardManagerSO> Board(int bots, const std::string& periods, bool withArena = true,
                                              const std::string& suffix = "") {
    // Two bots give "[{m_Name: Bot0, m_TotalNumOfPoints: 10}, {m_Name: Bot1, m_TotalNumOfPoints:
    // 20}]", so the roster runs from weakest to strongest, opposite to the board.
    std::string roster = "[";
    for (int i = 0; i < bots; ++i)
      roster += (i ? ", " : "") + std::string("{m_Name: Bot") + std::to_string(i) +
                ", m_TotalNumOfPoints: " + std::to_string(10 * (i + 1)) + "}";
    // Replaces the database of an earlier call, so later checks read the newest board's bots. The
    // suffix keeps asset names and keys apart when one test builds several boards.
    database = Database(roster + "]", suffix);
    if (withArena) Make<app::ArenaSO>("Arena" + suffix, "m_WonNumOfPoints: 30\nm_LostNumOfPoints: -20");
    auto board = Make<LeaderboardManagerSO>(
        "Board" + suffix, "m_SaveFileName: board\nm_Key: leaderboard" + suffix +
                              "\nplayerDatabaseSO: Database" + suffix + "\nplayerNumOfPoints: Points" +
                              suffix +
                              "\narenas: " + (withArena ? "[Arena" + suffix + "]" : std::string("[]")) +
                              "\ntrackingMilestones: [100, 50, 10, 3]\nperiods: " + periods + "\n");
    board->Load();  // as the saved-data manager does at start
    return board;
  }

  // Sums the bots alone; the player's points are not part of it.
  float BotPoints() {
    float total = 0;
    for (const auto& bot : database->botInfos()) total += bot->GetTotalNumOfPoints();
    return total;
  }

  std::shared_ptr<engine::ManualClock> clock;
  std::shared_ptr<PlayerDatabaseSO> database;
  std::vector<int> passed;
};

TEST_F(LeaderboardManagerTest, EntriesAreSortedByPointsAndThePlayerRankFollows) {
  auto board = Board(5, "[]");
  const auto& entries = board->Entries();
  ASSERT_EQ(entries.size(), 6u);
  EXPECT_EQ(entries[0]->name(), "Bot4");
  // Ranks count from zero: with five bots ahead the player is at 5. At 35 points only the bots
  // with 50 and 40 remain ahead, which makes 2.
  EXPECT_EQ(board->PlayerRank(), 5);
  database->localPlayerPersonalInfo()->SetTotalNumOfPoints(35);
  EXPECT_EQ(board->PlayerRank(), 2) << "the board follows the player's points";
  EXPECT_EQ(&board->Entries(), &entries) << "one list, re-ordered in place";
}

TEST_F(LeaderboardManagerTest, TimeAwayBuysTheFightsOfTheLastPeriodItExceeds) {
  const std::string periods = "[{Seconds: 3600, Times: 5}, {Seconds: 86400, Times: 20}]";
  struct Case {
    const char* what;
    int64_t awaySeconds;
    bool plays;
  };
  // Gives every case its own suffix, so no case starts from the open time of the one before.
  int run = 0;
  for (const Case& c : {Case{"half an hour", 1800, false}, Case{"exactly an hour", 3600, false},
                        Case{"two hours", 7200, true}, Case{"three days", 3 * 86400, true}}) {
    SCOPED_TRACE(c.what);
    auto board = Board(3, periods, true, std::to_string(run++));
    board->TriggerSimulation();
    const int64_t first = board->LastOpenTime();
    EXPECT_EQ(first, clock->UtcNow().ToUnixSeconds()) << "the first open only notes the time";
    const float before = BotPoints();
    clock->Advance(TimeSpan::FromSeconds(double(c.awaySeconds)));
    board->TriggerSimulation();
    // Time that buys no fights leaves the noted time where it was; time that does is used up by
    // moving it to now. The limit itself is not enough: 3600 seconds must be exceeded.
    EXPECT_EQ(board->LastOpenTime(), c.plays ? first + c.awaySeconds : first);
    // Points are compared only where nothing is played, since wins and losses can cancel out: of 3
    // × 5 fights, 6 wins and 9 losses give 180 - 180 = 0.
    if (!c.plays) {
      EXPECT_EQ(BotPoints(), before);
    }
  }
}

TEST_F(LeaderboardManagerTest, EachBotPlaysTheRowsFightsOnceWithEveryResultAnArenasPoints) {
  auto board = Board(3, "[{Seconds: 3600, Times: 5}, {Seconds: 86400, Times: 20}]");
  board->TriggerSimulation();
  clock->Advance(TimeSpan::FromSeconds(3 * 86400));
  const float playerBefore = database->localPlayerPersonalInfo()->GetTotalNumOfPoints();
  board->TriggerSimulation();
  // Twenty fights of +30 or -20 each: the change is 50 × wins − 400 for each bot.
  const float starts[] = {10, 20, 30};
  // Read in roster order, which the fights do not change, so starts[i] belongs to the same bot. A
  // bot with 13 wins changes by 250, and (250 + 400) / 50 gives 13 back; a fraction would mean a
  // result other than +30 or -20.
  for (size_t i = 0; i < 3; ++i) {
    const float change = database->botInfos()[i]->GetTotalNumOfPoints() - starts[i];
    const float wins = (change + 400) / 50;
    EXPECT_EQ(wins, float(int(wins))) << change;
    EXPECT_GE(wins, 0);
    EXPECT_LE(wins, 20);
  }
  EXPECT_EQ(database->localPlayerPersonalInfo()->GetTotalNumOfPoints(), playerBefore);

  // The clock set back: nothing is played and the earlier time is kept.
  const float points = BotPoints();
  clock->Advance(TimeSpan::FromSeconds(-5000));
  board->TriggerSimulation();
  // The noted time moves back with the clock; otherwise the player would have to wait out the 5000
  // seconds before time away counted again.
  EXPECT_EQ(board->LastOpenTime(), clock->UtcNow().ToUnixSeconds());
  EXPECT_EQ(BotPoints(), points);
}

TEST_F(LeaderboardManagerTest, ReversedRowsPickTheOneListedLastAndNoArenasStillConsumeTheTime) {
  // Three days exceed both rows, and the later row wins whatever its length, so one fight is
  // played instead of twenty. Rows are therefore meant to be listed from short to long.
  auto board = Board(2, "[{Seconds: 86400, Times: 20}, {Seconds: 3600, Times: 1}]");
  board->TriggerSimulation();
  clock->Advance(TimeSpan::FromDays(3));
  board->TriggerSimulation();
  for (const auto& bot : database->botInfos()) {
    const float change = bot->GetTotalNumOfPoints() - (bot->name() == "Bot0" ? 10 : 20);
    EXPECT_TRUE(change == 30 || change == -20) << "one fight, not twenty: " << change;
  }

  // Built without an arena, so there are no points to win or lose, yet the day away is still used
  // up.
  auto bare = Board(2, "[{Seconds: 3600, Times: 5}]", false, "bare");
  bare->TriggerSimulation();
  const float before = BotPoints();
  clock->Advance(TimeSpan::FromDays(1));
  bare->TriggerSimulation();
  EXPECT_EQ(bare->LastOpenTime(), clock->UtcNow().ToUnixSeconds());
  EXPECT_EQ(BotPoints(), before) << "no arena to play on";
}

TEST_F(LeaderboardManagerTest, ClimbingIntoABetterTierIsAnnouncedOncePerTier) {
  auto board = Board(20, "[]");  // bots at 10 … 200; the player at 0 is 21st, index 20
  auto player = database->localPlayerPersonalInfo();
  // Index 12 gives 10 × 8 + 5 = 85 points, just above the bot with 80 and below the twelve with 90
  // to 200. The assertion inside leaves only the lambda when it fails, not the test.
  auto climbTo = [&](int index) {  // above the bot at that place
    player->SetTotalNumOfPoints(float(10 * (20 - index)) + 5);
    ASSERT_EQ(board->PlayerRank(), index);
  };
  climbTo(12);
  EXPECT_EQ(passed, std::vector<int>{50}) << "the first tier reached always counts";
  climbTo(7);
  EXPECT_EQ(passed, (std::vector<int>{50, 10}));
  // Sixth place lies in the same tier as eighth, between 10 and 3, so nothing new is announced.
  climbTo(5);
  EXPECT_EQ(passed, (std::vector<int>{50, 10}));
  climbTo(2);
  EXPECT_EQ(passed, (std::vector<int>{50, 10, 3}));
  // Falling to sixteenth and climbing back to third passes tiers 10 and 3 again; the best tier
  // kept in the board's data holds both back.
  climbTo(15);
  climbTo(2);
  EXPECT_EQ(passed, (std::vector<int>{50, 10, 3})) << "a tier is announced once";
  EXPECT_EQ(board->data()->GetTopMilestoneRank(0), 3);
}

}  // namespace
