// The game's hub and its game-analytics adapter: events reach only adapters that implement them, the
// tutorial's steps go out once per install, and each call becomes the text that the dashboards expect.
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "analytics_records.h"
#include "engine/core/scene_object.h"
#include "engine/platform/analytics_services.h"
#include "engine/platform/player_prefs.h"
#include "framework/data/date_time_utils.h"
#include "services/analytics/qel_analytics_events.h"
#include "services/analytics/qel_analytics_manager.h"
#include "services/analytics/qel_game_analytics_service.h"
#include "support/world.h"

namespace {

using namespace QelAnalyticsEvents;
using engine::SceneObject;
using testing_support::AnalyticsRecords;
using testing_support::DesignEvents;

/// Hears level and trophy-road events only.
class LevelsAndMilestones : public TarnwickGames::Analytics::AnalyticsService,
                            public LevelProgressionEvent::ILogger,
                            public TrophyRoadEvent::ILogger {
 public:
  // One entry per call, in order of arrival. Tests compare the whole list, so an unexpected extra
  // call fails them as surely as a missing one.
  std::vector<std::string> heard;
  bool fail = false;
  void SendEventLog(const std::string& key, const TarnwickGames::Analytics::EventData&) override {
    // The prefix tells a keyed fallback from a typed call, so a test that expects only "Complete
    // 5" also proves that no fallback came.
    heard.push_back("keyed " + key);
  }
  void LevelProgression(const std::string& status, int index) override {
    // Throws before recording, so a failed call leaves no entry in `heard`.
    if (fail) throw std::runtime_error("adapter failed");
    heard.push_back(status + " " + std::to_string(index));
  }
  void ReachMilestone(int milestone, int days) override {
    heard.push_back("milestone " + std::to_string(milestone) + " day " + std::to_string(days));
  }
};

// Puts the hub, the real adapter and the recording listener on one scene object. What the adapter
// sends is read back from the analytics sink, what the listener hears from its own list.
class GameAnalyticsTest : public testing_support::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    SceneObject& object = SceneObject::Create("Analytics");
    hub = &object.AddComponent<QelAnalyticsManager>();
    adapter = &object.AddComponent<QelGameAnalyticsService>();
    listener = &object.AddComponent<LevelsAndMilestones>();
    // The adapter stands before the listener. Tests that need another order or audience assign
    // this list again.
    hub->services = {adapter, listener};
  }

  QelAnalyticsManager* hub = nullptr;
  QelGameAnalyticsService* adapter = nullptr;
  LevelsAndMilestones* listener = nullptr;
};

TEST_F(GameAnalyticsTest, OnlyAdaptersThatImplementAnEventHearIt) {
  LevelProgressionEvent::LevelArchived(*hub, 5);
  // The click leaves no trace on either side: the listener does not implement it, and the adapter
  // takes it without writing a record.
  ClickButtonEvent::ClickButton(*hub, "Play", 1);
  EXPECT_EQ(listener->heard, std::vector<std::string>{"Complete 5"});  // no keyed fallback for the click
  EXPECT_EQ(DesignEvents(), std::vector<std::string>{"Level:Complete:Level_5"});

  // The switch belongs to the adapter, which stays in the hub's list. The count of one below is
  // still the entry for level 5; level 6 added nothing.
  listener->EnableAnalyticsLogging = false;
  LevelProgressionEvent::LevelFailed(*hub, 6);
  EXPECT_EQ(listener->heard.size(), 1u);
}

TEST_F(GameAnalyticsTest, AnAdaptersErrorReachesTheSenderAndStopsTheRest) {
  // The failing listener has to come first. In the fixture's order the adapter would have recorded
  // its event before the throw, and the empty list below could not show that the rest were
  // skipped.
  hub->services = {listener, adapter};
  listener->fail = true;
  // This hub lets the exception out to whoever sent the event, unlike the template's hub, which
  // logs it and returns.
  EXPECT_THROW(LevelProgressionEvent::LevelStarted(*hub, 1), std::runtime_error);
  EXPECT_TRUE(DesignEvents().empty());
}

TEST_F(GameAnalyticsTest, EveryMilestoneListenerGetsTheSameDayCount) {
  // A second component of the same type on the hub's own object, listed last, so one event passes
  // through three services.
  auto& second = hub->sceneObject().AddComponent<LevelsAndMilestones>();
  hub->services.push_back(&second);
  TrophyRoadEvent::ReachMilestone(*hub, 300);
  // The day count is asked for rather than written down, because it depends on the install date.
  // On day 0 the listeners would hear "milestone 300 day 0" and the adapter would send
  // "TrophyRoad:Trophy_300:0".
  const std::string expected = "milestone 300 day " + std::to_string(DateTimeUtils::DaysSinceInstalled());
  EXPECT_EQ(listener->heard, std::vector<std::string>{expected});
  EXPECT_EQ(second.heard, std::vector<std::string>{expected});
  EXPECT_EQ(DesignEvents(), std::vector<std::string>{"TrophyRoad:Trophy_300:" +
                                                     std::to_string(DateTimeUtils::DaysSinceInstalled())});
}

TEST_F(GameAnalyticsTest, ATutorialStepIsReportedOncePerInstallForEachStatus) {
  // Three calls make two records: the repeated status 0 is dropped, while status 1 of the same
  // step still goes out.
  FTUEEvent::LogFTUEEvent(*hub, 0, "Control");
  FTUEEvent::LogFTUEEvent(*hub, 0, "Control");
  FTUEEvent::LogFTUEEvent(*hub, 1, "Control");
  // The key joins status and step name, so status 0 of "Control" is remembered apart from status
  // 1. The flags lie in the player prefs, which is where the once-per-install rule is kept.
  EXPECT_EQ(engine::PlayerPrefs::GetInt("HasRaisedEvent_0FTUEControl"), 1);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("HasRaisedEvent_1FTUEControl"), 1);

  auto steps = AnalyticsRecords("gameAnalytics", "progression");
  // Stops the test here if the count is wrong, since the lines below index both records.
  ASSERT_EQ(steps.size(), 2u);
  EXPECT_EQ(steps[0].Text("status"), "Start");
  EXPECT_EQ(steps[0].Text("progression"), "Control");
  EXPECT_EQ(steps[1].Text("status"), "Complete");

  // A step reported while nobody listens counts as reported.
  hub->services.clear();
  // "Kill" is a step not used before, so the flags of "Control" cannot explain the silence. This
  // call sets its flag with an empty service list; the same call with the adapter back is then
  // dropped, and the count stays at two.
  FTUEEvent::LogFTUEEvent(*hub, 1, "Kill");
  hub->services = {adapter};
  FTUEEvent::LogFTUEEvent(*hub, 1, "Kill");
  EXPECT_EQ(AnalyticsRecords("gameAnalytics", "progression").size(), 2u);
}

TEST_F(GameAnalyticsTest, DesignEventsCarryTheDashboardsIdentifiers) {
  // The calls go straight to the adapter, not through the hub. Some numbers are zero-based and
  // leave raised by one: LogSkillPerformedCount(0, 2, 7) gives Form_1 and SSkill_3 but keeps the
  // 7, and arena 1 becomes "Arena 2". Others pass unchanged, as in Match. Some texts are left out,
  // such as "Skin" in Upgrade and "Ninja" in Owned.
  const std::vector<std::pair<std::function<void()>, std::string>> cases = {
      {[&] { adapter->LevelProgression("Fail", 12); }, "Level:Fail:Level_12"},
      {[&] { adapter->ReachMilestone(300, 4); }, "TrophyRoad:Trophy_300:4"},
      {[&] { adapter->LogSkillPerformedCount(0, 2, 7); }, "SSkill:Form_1:SSkill_3:7"},
      {[&] { adapter->UnlockPVP(0, 2); }, "UnlockPvP:1:2"},
      {[&] { adapter->Match(3, 1); }, "Match:3:1"},
      {[&] { adapter->LogPVPStatus("Win", 1, 4); }, "PvP:Win:Arena 2:Times_4"},
      {[&] { adapter->LogAIProfile("Bot", "Ahead", "Lost"); }, "AIProfile:Bot_Ahead:Lost"},
      {[&] { adapter->Streak("Win", 3); }, "Streak:Win:Times_3"},
      {[&] { adapter->Ranking(9, 5); }, "Ranking:9:5"},
      {[&] { adapter->Upgrade("Skin", "Ninja", 2, 0); }, "Upgrade:Ninja:UpgradeStep_1"},
      {[&] { adapter->Owned("Ninja", "Unlocked", 2, 6); }, "Owned:Unlocked:2:6"},
      {[&] { adapter->GANewDesignEvent("Custom:Event"); }, "Custom:Event"},
  };
  for (const auto& [call, expected] : cases) {
    // With the sink emptied before each call, the comparison demands exactly one design event from
    // that call alone.
    engine::AnalyticsSink::ClearRecords();
    call();
    EXPECT_EQ(DesignEvents(), std::vector<std::string>{expected});
  }

  // These three calls write nothing. The check reads the whole sink instead of the design events,
  // so a record under another service or event name would fail it too.
  engine::AnalyticsSink::ClearRecords();
  adapter->ClickButton("Play", 1);
  adapter->LogPVPVictoryOrDefeated("Victory", 1, 2, 30);
  adapter->SendEventLog("anything", {});
  EXPECT_TRUE(engine::AnalyticsSink::records().empty());
}

TEST_F(GameAnalyticsTest, CurrencyFlowsBecomeResourceEvents) {
  ResourceEvent::AcquireResource(*hub, "PvP", "", "Money", 150);
  ResourceEvent::ConsumeResource(*hub, "Upgrade", "ninja", "Gem", 20);
  auto resources = AnalyticsRecords("gameAnalytics", "resource");
  ASSERT_EQ(resources.size(), 2u);
  EXPECT_EQ(resources[0].Text("flow"), "Source");
  EXPECT_EQ(resources[0].Text("currency"), "Money");
  // The amount is held as a double. std::get throws if the record holds another type, so this line
  // checks the type along with the value.
  EXPECT_EQ(std::get<double>(*resources[0].Find("amount")), 150.0);
  EXPECT_EQ(resources[0].Text("itemType"), "PvP");
  EXPECT_EQ(resources[0].Text("itemId"), "");
  EXPECT_EQ(resources[1].Text("flow"), "Sink");
  EXPECT_EQ(resources[1].Text("itemId"), "ninja");
}

TEST_F(GameAnalyticsTest, AdEventsNameTheirPlacement) {
  // The text has up to three parts joined by colons, and an underscore inside the last part stays,
  // as in Victory_DoubleMoney. The final row casts 42 to the enum and expects the same "None" as
  // AdsLocation::None.
  const std::vector<std::pair<AdsLocation, std::string>> placements = {
      {AdsLocation::None, "None"},
      {AdsLocation::RVFreeBoxIAPShop, "RV:FreeBox:IAPShop"},
      {AdsLocation::RVFreeBoxMainScreen, "RV:FreeBox:MainScreen"},
      {AdsLocation::RVFreeMoneyMainScreen, "RV:FreeMoney:MainScreen"},
      {AdsLocation::RVFreeMoneyPVPChooseArena, "RV:FreeMoney:PVPChooseArena"},
      {AdsLocation::RV_PVPEndingVictory_DoubleMoney, "RV:PvPEnding:Victory_DoubleMoney"},
      {AdsLocation::RV_PVPEndingDefeated_GetBackMoney, "RV:PvPEnding:Defeated_GetBackMoney"},
      {static_cast<AdsLocation>(42), "None"},
  };
  for (const auto& [location, text] : placements) {
    // Cleared on each turn, so the count of one below belongs to this placement only.
    engine::AnalyticsSink::ClearRecords();
    AdEvents::RewardedAdCompleted(*hub, location, {});
    auto ads = AnalyticsRecords("gameAnalytics", "ad");
    ASSERT_EQ(ads.size(), 1u);
    EXPECT_EQ(ads[0].Text("placement"), text);
    EXPECT_EQ(ads[0].Text("action"), "RewardReceived");
    EXPECT_EQ(ads[0].Text("adType"), "RewardedVideo");
    EXPECT_EQ(ads[0].Text("network"), "ZorvelAds");
  }
  engine::AnalyticsSink::ClearRecords();
  // A shown interstitial differs from a completed rewarded ad in both its action and its ad type.
  AdEvents::InterstitialAdShowed(*hub, AdsLocation::None, {"unused"});
  auto shown = AnalyticsRecords("gameAnalytics", "ad");
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].Text("action"), "Show");
  EXPECT_EQ(shown[0].Text("adType"), "Interstitial");
}

TEST_F(GameAnalyticsTest, TheAdapterStartsThePublishersService) {
  // The test sends nothing and runs no frame: the publisher is already up when SetUp ends, and it
  // was initialised exactly once.
  EXPECT_TRUE(engine::Publisher::isReady());
  EXPECT_EQ(AnalyticsRecords("publisher", "initialize").size(), 1u);
}

}  // namespace
