// The emitters: stored click counts, logged currency changes and successful rewarded ads become game
// analytics events, and nothing is sent, or fails, without a hub.
#include <gtest/gtest.h>

#include "engine/canvas/rect_transform.h"
#include "engine/canvas/selectable.h"

#include <string>

#include "analytics_records.h"
#include "engine/core/scene_object.h"
#include "engine/platform/player_prefs.h"
#include "framework/events/game_event_handler.h"
#include "services/ad_codes.h"
#include "services/analytics/analytics_event_emitters.h"
#include "services/analytics/button_click_analytics_emitter.h"
#include "services/analytics/qel_analytics_events.h"
#include "services/analytics/qel_analytics_manager.h"
#include "services/analytics/qel_game_analytics_service.h"
#include "support/world.h"

namespace {

using engine::SceneObject;
using Kestrune::Events::GameEventHandler;
using TarnwickGames::Monetization::AdsType;
using testing_support::AnalyticsRecords;

/// Records the button clicks it hears.
class ClickListener : public TarnwickGames::Analytics::AnalyticsService,
                      public QelAnalyticsEvents::ClickButtonEvent::ILogger {
 public:
  // Name and count of each click, in the order they were reported.
  std::vector<std::pair<std::string, int>> clicks;
  // The base class requires it; this listener takes in clicks only.
  void SendEventLog(const std::string&, const TarnwickGames::Analytics::EventData&) override {}
  void ClickButton(const std::string& name, int times) override { clicks.emplace_back(name, times); }
};

// The hub with its two services and the emitters sit on separate objects, so that a test can
// destroy either side and leave the other running.
class AnalyticsEmittersTest : public testing_support::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    SceneObject& object = SceneObject::Create("Analytics");
    hub = &object.AddComponent<QelAnalyticsManager>();
    clicks = &object.AddComponent<ClickListener>();
    // The hub reports to the services in this list. Both live on its own object and go with it, so
    // `clicks` must not be read once the hub is destroyed.
    hub->services = {&object.AddComponent<QelGameAnalyticsService>(), clicks};
    emitters = &SceneObject::Create("Emitters");
    emitters->AddComponent<EconomyAnalyticsEventEmitter>();
    emitters->AddComponent<QelGeneralAnalyticsEventEmitter>();
  }

  // The typed parameters matter: a bare 150 or "" handed to the bus would arrive as an int or a
  // character array, whereas here they become a float and a std::string first. The order is that
  // of the payload: currency, amount, location, item.
  static void Logged(EconomyEventCode code, CurrencyType currency, float amount, ResourceLocation location,
                     std::string itemId) {
    GameEventHandler::Invoke(code, currency, amount, location, std::move(itemId));
  }

  QelAnalyticsManager* hub = nullptr;
  ClickListener* clicks = nullptr;
  SceneObject* emitters = nullptr;
};

TEST_F(AnalyticsEmittersTest, ClicksAreCountedInThePreferencesAndReported) {
  auto& play = SceneObject::Create("Play").AddComponent<ButtonClickAnalyticsEmitter>();
  play.buttonName = "Play";
  play.OnButtonClick();
  // The key is built from the button's name and not from its object, so buttons that share a name
  // share one count.
  EXPECT_EQ(engine::PlayerPrefs::GetInt("ButtonClickAnalyticsEmitter_Play_ClickTimes"), 1);

  // Another button of the same name, as after a restart, goes on from the stored count.
  // It hears the button on its own object from its first frame on.
  SceneObject& button = engine::SceneObject::CreateWith<engine::RectTransform>("Play again");
  engine::Button& press = button.AddComponent<engine::Button>();
  auto& again = button.AddComponent<ButtonClickAnalyticsEmitter>();
  again.buttonName = "Play";
  Frames(1);
  press.Press();
  // The number reported is the running total: 1 from the direct call, then 2 from the press on the
  // other button.
  EXPECT_EQ(clicks->clicks, (std::vector<std::pair<std::string, int>>{{"Play", 1}, {"Play", 2}}));
}

TEST_F(AnalyticsEmittersTest, LoggedCurrencyChangesBecomeResourceEvents) {
  Logged(EconomyEventCode::AcquireResource, CurrencyType::Standard, 150, ResourceLocation::PvP, "");
  Logged(EconomyEventCode::ConsumeResource, CurrencyType::Medal, 30, ResourceLocation::TrophyRoad, "road");
  // 77 is cast in to stand for a location that the enum has no member for.
  Logged(EconomyEventCode::ConsumeResource, CurrencyType::Premium, 5, static_cast<ResourceLocation>(77), "x");

  auto resources = AnalyticsRecords("gameAnalytics", "resource");
  // An assertion that stops the test, because the lines below index three records.
  ASSERT_EQ(resources.size(), 3u);
  EXPECT_EQ(resources[0].Text("flow"), "Source");
  // Currencies go out under other names than their members have: Standard as "Money" and Premium
  // as "Gem", while Medal keeps its own. Acquiring is a "Source" and consuming a "Sink".
  EXPECT_EQ(resources[0].Text("currency"), "Money");
  // The float is stored as a double; 150 is exact in both, so the plain comparison holds.
  EXPECT_EQ(std::get<double>(*resources[0].Find("amount")), 150.0);
  EXPECT_EQ(resources[0].Text("itemType"), "PvP");
  EXPECT_EQ(resources[0].Text("itemId"), "");
  EXPECT_EQ(resources[1].Text("flow"), "Sink");
  EXPECT_EQ(resources[1].Text("currency"), "Medal");
  EXPECT_EQ(resources[1].Text("itemType"), "TrophyRoad");
  EXPECT_EQ(resources[2].Text("currency"), "Gem");
  EXPECT_EQ(resources[2].Text("itemType"), "77");  // a location without a member keeps its number
  EXPECT_TRUE(Errors().empty());
}

TEST_F(AnalyticsEmittersTest, OnlyRewardedAdsThatSucceedAreReported) {
  // The payload is the ad's type, its location and whether it succeeded. Of the three closes, the
  // second fails on the last value and the third on the type, so one record is left.
  GameEventHandler::Invoke(AdvertisingEventCode::OnCloseAd, AdsType::Rewarded,
                           AdsLocation::RVFreeMoneyMainScreen, true);
  GameEventHandler::Invoke(AdvertisingEventCode::OnCloseAd, AdsType::Rewarded,
                           AdsLocation::RVFreeMoneyMainScreen, false);
  GameEventHandler::Invoke(AdvertisingEventCode::OnCloseAd, AdsType::Interstitial, AdsLocation::None, true);

  auto ads = AnalyticsRecords("gameAnalytics", "ad");
  ASSERT_EQ(ads.size(), 1u);
  // The placement is a text with colons that belongs to the location, not the member's name
  // RVFreeMoneyMainScreen.
  EXPECT_EQ(ads[0].Text("placement"), "RV:FreeMoney:MainScreen");
  EXPECT_TRUE(Errors().empty());
}

TEST_F(AnalyticsEmittersTest, WithoutAHubTheEmittersSendNothingAndFailNothing) {
  // No frame runs in this test, so the hub has to be gone at once, which the `true` asks for. Its
  // services go with it.
  engine::Destroy(&hub->sceneObject(), true);
  auto& play = SceneObject::Create("Play").AddComponent<ButtonClickAnalyticsEmitter>();
  play.buttonName = "Play";
  play.OnButtonClick();
  // The emitters are still listening at this point; they have to notice for themselves that there
  // is no hub to send to.
  Logged(EconomyEventCode::AcquireResource, CurrencyType::Standard, 150, ResourceLocation::PvP, "");
  GameEventHandler::Invoke(AdvertisingEventCode::OnCloseAd, AdsType::Rewarded, AdsLocation::None, true);

  EXPECT_EQ(play.clickTimes(), 1);  // the count is still kept
  EXPECT_TRUE(AnalyticsRecords("gameAnalytics", "resource").empty());
  EXPECT_TRUE(AnalyticsRecords("gameAnalytics", "ad").empty());
  EXPECT_TRUE(Errors().empty());
}

TEST_F(AnalyticsEmittersTest, DestroyedEmittersStopListening) {
  engine::Destroy(emitters, true);
  // The hub is still there, so an emitter that had kept its subscription would leave a record
  // behind.
  Logged(EconomyEventCode::AcquireResource, CurrencyType::Standard, 10, ResourceLocation::Box, "");
  GameEventHandler::Invoke(AdvertisingEventCode::OnCloseAd, AdsType::Rewarded, AdsLocation::None, true);
  EXPECT_TRUE(AnalyticsRecords("gameAnalytics", "resource").empty());
  EXPECT_TRUE(AnalyticsRecords("gameAnalytics", "ad").empty());
}

TEST_F(AnalyticsEmittersTest, AnEmptyPayloadIsIgnored) {
  // Without arguments the payload holds no values, so the emitter has to check its size before it
  // reads the currency or the amount.
  GameEventHandler::Invoke(EconomyEventCode::AcquireResource);
  EXPECT_TRUE(AnalyticsRecords("gameAnalytics", "resource").empty());
  EXPECT_TRUE(Errors().empty());
}

}  // namespace
