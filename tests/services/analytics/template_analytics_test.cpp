// The template's hub: typed calls where an adapter implements the event, the keyed fallback elsewhere,
// switched-off adapters, a single hub, an adapter's error, and the social adapter waiting for its service.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "analytics_records.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/platform/analytics_services.h"
#include "services/analytics/analytics_manager.h"
#include "services/analytics/appsflyer_analytics_service.h"
#include "services/analytics/facebook_analytics_service.h"
#include "services/analytics/level_events.h"
#include "services/analytics/template_adapters.h"
#include "support/world.h"

namespace {

using namespace TarnwickGames::Analytics;
using engine::SceneObject;
using testing_support::AnalyticsRecords;

/// Implements no event: every event arrives as a keyed one.
class KeyedOnly : public AnalyticsService {
 public:
  // Holds its own copies, because the key and data arrive as references that need not outlive the
  // call.
  struct Received {
    std::string key;
    EventData data;
  };
  std::vector<Received> received;
  bool fail = false;
  void SendEventLog(const std::string& eventKey, const EventData& additionData) override {
    // Throws before recording, so a failed event is missing from `received`.
    if (fail) throw std::runtime_error("adapter failed");
    received.push_back({eventKey, additionData});
  }
};

// Lists three service adapters and one keyed-only adapter in a single hub, so one event can be
// compared in four forms. The first three are read back through the analytics sink, the last
// through its `received` list.
class TemplateAnalyticsTest : public testing_support::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    SceneObject& object = SceneObject::Create("Analytics");
    hub = &object.AddComponent<AnalyticsManager>();
    gameAnalytics = &object.AddComponent<GameAnalyticsService>();
    social = &object.AddComponent<FacebookAnalyticsService>();
    attribution = &object.AddComponent<AppsflyerAnalyticsService>();
    keyed = &object.AddComponent<KeyedOnly>();
    hub->services = {gameAnalytics, social, attribution, keyed};
    Frames(1);  // the attribution adapter starts before its first frame
  }

  AnalyticsManager* hub = nullptr;
  GameAnalyticsService* gameAnalytics = nullptr;
  FacebookAnalyticsService* social = nullptr;
  AppsflyerAnalyticsService* attribution = nullptr;
  KeyedOnly* keyed = nullptr;
};

TEST_F(TemplateAnalyticsTest, AWonLevelReachesEachServiceInItsOwnForm) {
  // The hub made in SetUp has to be the registered instance, or the test would speak to a hub
  // other than the one in use.
  ASSERT_EQ(AnalyticsManager::Instance(), hub);
  LevelAchievedEvent::LevelAchieved(*hub, 0);

  auto progression = AnalyticsRecords("gameAnalytics", "progression");
  ASSERT_EQ(progression.size(), 1u);
  EXPECT_EQ(progression[0].Text("status"), "Complete");
  // The level index is zero-based and the name is not: index 0 becomes "Boss1", and index 3 in the
  // next test becomes "Boss4".
  EXPECT_EQ(progression[0].Text("progression"), "Boss1");

  auto appEvents = AnalyticsRecords("social", "appEvent");
  ASSERT_EQ(appEvents.size(), 1u);
  EXPECT_EQ(appEvents[0].Text("name"), "fb_mobile_level_achieved");
  // The social service keeps the level as an integer; std::get would throw for any other type. The
  // attribution service below carries the same level as the text "0".
  EXPECT_EQ(std::get<int64_t>(*appEvents[0].Find("parameters.fb_level")), 0);

  auto attributed = AnalyticsRecords("attribution", "event");
  ASSERT_EQ(attributed.size(), 1u);
  EXPECT_EQ(attributed[0].Text("name"), "af_level_achieved");
  EXPECT_EQ(attributed[0].Text("values.af_level"), "0");

  ASSERT_EQ(keyed->received.size(), 1u);
  EXPECT_EQ(keyed->received[0].key, "level_achieved");
  // Asserted before the entry is indexed. The keyed form carries the level as its single item.
  ASSERT_EQ(keyed->received[0].data.size(), 1u);
  EXPECT_EQ(keyed->received[0].data[0].key, "level_index");
  EXPECT_EQ(std::get<int64_t>(keyed->received[0].data[0].value), 0);
}

TEST_F(TemplateAnalyticsTest, EventsWithoutATypedCallArriveKeyed) {
  // One level, two events. The failed level reaches the social service under the event's own
  // parameter name, level_index, while the started level arrives as fb_level. The records keep the
  // order of sending, which the indexes below rely on.
  LevelFailedEvent::LevelFailed(*hub, 3);
  LevelStartedEvent::LevelStarted(*hub, 3);

  auto appEvents = AnalyticsRecords("social", "appEvent");
  ASSERT_EQ(appEvents.size(), 2u);
  EXPECT_EQ(appEvents[0].Text("name"), "level_failed");
  EXPECT_EQ(std::get<int64_t>(*appEvents[0].Find("parameters.level_index")), 3);
  EXPECT_EQ(appEvents[1].Text("name"), "level_started");
  EXPECT_EQ(std::get<int64_t>(*appEvents[1].Find("parameters.fb_level")), 3);

  auto attributed = AnalyticsRecords("attribution", "event");
  ASSERT_EQ(attributed.size(), 2u);
  EXPECT_EQ(attributed[0].Text("name"), "level_failed");
  // Even in the keyed form the attribution service gets its values as text, "3" and not 3.
  EXPECT_EQ(attributed[0].Text("values.level_index"), "3");

  auto progression = AnalyticsRecords("gameAnalytics", "progression");
  ASSERT_EQ(progression.size(), 2u);
  // The game-analytics adapter turns both events into progression records, so neither falls back
  // to a keyed one here.
  EXPECT_EQ(progression[0].Text("status"), "Fail");
  EXPECT_EQ(progression[1].Text("progression"), "Boss4");
}

TEST_F(TemplateAnalyticsTest, ASwitchedOffAdapterHearsNothing) {
  // Both adapters stay in the hub's list; only their switches change. The social record at the end
  // shows that the event was really sent, so the empty results are not down to a silent hub.
  keyed->EnableAnalyticsLogging = false;
  gameAnalytics->EnableAnalyticsLogging = false;
  LevelAchievedEvent::LevelAchieved(*hub, 1);
  EXPECT_TRUE(keyed->received.empty());
  EXPECT_TRUE(AnalyticsRecords("gameAnalytics", "progression").empty());
  EXPECT_EQ(AnalyticsRecords("social", "appEvent").size(), 1u);
}

TEST_F(TemplateAnalyticsTest, ASecondHubDestroysItselfAndTheFirstKeepsWorking) {
  SceneObject& later = SceneObject::Create("Later Analytics");
  // Taken before the component is added, because adding it destroys the whole scene object. After
  // that `later` dangles, and only this reference may be asked about it.
  engine::Ref<SceneObject> laterRef(later);
  later.AddComponent<AnalyticsManager>();
  EXPECT_FALSE(laterRef);
  // Asserted because the next line dereferences the instance.
  ASSERT_EQ(AnalyticsManager::Instance(), hub);
  LevelStartedEvent::LevelStarted(*AnalyticsManager::Instance(), 2);
  EXPECT_EQ(keyed->received.size(), 1u);
}

TEST_F(TemplateAnalyticsTest, AFailingAdapterIsLoggedAndEndsThatEventOnly) {
  auto& second = hub->sceneObject().AddComponent<KeyedOnly>();
  // The failing adapter comes first, so that `second` can show whether the hub went on after the
  // error.
  hub->services = {keyed, &second};
  keyed->fail = true;
  // The exception does not leave this call, or the test would end here. It shows up in the log
  // instead.
  LevelFailedEvent::LevelFailed(*hub, 0);
  EXPECT_TRUE(second.received.empty());
  EXPECT_TRUE(Logged(engine::LogType::Error, "adapter failed"));

  keyed->fail = false;
  LevelFailedEvent::LevelFailed(*hub, 1);
  // The one event is level 1. Level 0 never reached `second`, and the hub does not send it again
  // later.
  EXPECT_EQ(second.received.size(), 1u);
}

TEST_F(TemplateAnalyticsTest, SocialEventsWaitForTheServiceAndArriveOnceItIsReady) {
  // The fixture's own social adapter has already started its service, so the services are reset
  // first. The hold is then set before the new adapter exists, which leaves it no chance to finish
  // initialising early.
  engine::ResetAnalyticsServices();
  engine::SocialNetwork::HoldInitialization(true);
  auto& waiting = SceneObject::Create("Social").AddComponent<FacebookAnalyticsService>();
  hub->services = {&waiting};

  LevelAchievedEvent::LevelAchieved(*hub, 4);
  // Letting frames pass is not enough to release the event while the service is held back.
  Frames(3);
  EXPECT_TRUE(AnalyticsRecords("social", "appEvent").empty());
  EXPECT_TRUE(AnalyticsRecords("social", "activateApp").empty());

  engine::SocialNetwork::HoldInitialization(false);  // initialised: the app is reported as activated
  EXPECT_EQ(AnalyticsRecords("social", "activateApp").size(), 1u);
  // The app activation is there as soon as the hold ends, but the waiting event is looked for only
  // after a further frame. It arrives once, although several frames went by while it waited.
  Frames(1);
  auto appEvents = AnalyticsRecords("social", "appEvent");
  ASSERT_EQ(appEvents.size(), 1u);
  EXPECT_EQ(appEvents[0].Text("name"), "fb_mobile_level_achieved");
}

TEST_F(TemplateAnalyticsTest, TheSocialOverlayStopsTheGameWhileItShows) {
  // The argument is true when the game is visible: false sets the time scale to 0, true sets it
  // back to 1. The second call also leaves time running normally at the end of the test.
  FacebookAnalyticsService::OnHideUnity(false);
  EXPECT_EQ(engine::Time::timeScale(), 0.0f);
  FacebookAnalyticsService::OnHideUnity(true);
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
}

}  // namespace
