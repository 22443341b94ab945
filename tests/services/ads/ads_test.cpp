// The ads facade and its simulator from their content template: a rewarded video freezes scaled time,
// physics and sound and releases them however it ends; a second request while one shows is ignored;
// one video grants one reward; interstitials and banners go nowhere through the facade.
#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "engine/audio/audio_listener.h"
#include "engine/canvas/selectable.h"
#include "engine/content/content.h"
#include "engine/content/resources.h"
#include "engine/core/input.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/platform/localization.h"
#include "engine/platform/network.h"
#include "framework/events/game_event_handler.h"
#include "services/ad_codes.h"
#include "services/ads/ads_manager.h"
#include "services/ads/editor_ads_service.h"
#include "services/ads/rv_button_behavior.h"
#include "support/world.h"
#include "ui/feedback/message_manager.h"

namespace {

using namespace TarnwickGames::Monetization;
using Kestrune::Events::GameEventHandler;
using Kestrune::Events::ObjectArray;
using TarnwickGames::UI::MessageManager;

// That is 302 frames: 300 for a five-second countdown and two to spare, so that a wait of this
// length ends past zero. A different countdown in the template needs this number changed, and the
// text "Reward in 5 s" expected below.
constexpr int kVideoFrames = 5 * 60 + 2;  // the template's countdown, in frames of 1/60 s

// Puts the facade and the simulator on one template root beside two probes: a falling ball that
// shows whether the game runs, and a list of strings that takes both the bus events and the
// button's callbacks, so that their order relative to each other can be compared.
class AdsTest : public testing_support::WorldTest {
 protected:
  // The order matters: the content has to be open before a template can be found in it, and the
  // recorder has to exist before the button, whose subscriptions name it as their owner.
  void SetUp() override {
    WorldTest::SetUp();
    engine::Content::Open(std::string(DUSKVANE_SOURCE_DIR) + "/content");
    engine::Localization::SetCurrentLanguage("en");
    engine::Instantiate(*engine::Content::FindTemplate("templates/ui/message_popup"));
    root = &engine::Instantiate(*engine::Content::FindTemplate("templates/ui/ads_manager"));
    manager = root->GetComponent<AdsManager>();
    service = root->GetComponent<EditorAdsService>();

    // A hundred units up and with nothing placed below it, the ball keeps falling whenever physics
    // runs.
    engine::SceneObject& ball = engine::SceneObject::Create("Ball");
    ball.transform().setPosition({0, 100, 0});
    ball.AddComponent<engine::SphereCollider>();
    body = &ball.AddComponent<engine::Rigidbody>();

    recorder = &engine::SceneObject::Create("Recorder");
    // One handler serves both codes and captures `code` by value, since the loop variable is gone
    // by the time an event arrives. The entries read like "show Rewarded" or "close Rewarded
    // watched".
    for (AdvertisingEventCode code : {AdvertisingEventCode::OnShowAd, AdvertisingEventCode::OnCloseAd}) {
      GameEventHandler::AddActionEvent(code, recorder, [this, code](const ObjectArray& payload) {
        std::string entry = code == AdvertisingEventCode::OnShowAd ? "show" : "close";
        entry += " " + engine::EnumValue(std::any_cast<AdsType>(payload[0])).Name();
        // The third payload value tells whether the ad was watched. A payload of two values or
        // fewer gets no suffix, which is why a show is expected as plain "show Rewarded".
        if (payload.size() > 2) entry += std::any_cast<bool>(payload[2]) ? " watched" : " unwatched";
        events.push_back(entry);
      });
    }
    rvButton = &MakeRVButton();
  }
  void TearDown() override {
    engine::Content::Close();
    WorldTest::TearDown();
  }

  // The object stays inactive while it is put together, so that whatever the behaviour does on
  // activation already finds its button and location.
  RVButtonBehavior& MakeRVButton() {
    engine::SceneObject& object = engine::SceneObject::Create("Free Box");
    object.SetActive(false);
    engine::Button& button = object.AddComponent<engine::Button>();
    RVButtonBehavior& rv = object.AddComponent<RVButtonBehavior>();
    rv.button = &button;
    rv.location = AdsLocation::RVFreeBoxMainScreen;
    object.SetActive(true);
    rv.OnStartWatchAds.Subscribe(recorder, [this] { events.push_back("start watching"); });
    rv.OnRewardGranted.Subscribe(recorder, [this](RewardGrantedEventData) {
      // The time scale is read at the moment the reward arrives, so the entry itself records
      // whether the game was still held then. A check made after the press would come too late, as
      // the close has released it.
      events.push_back(engine::Time::timeScale() == 0 ? "reward while frozen" : "reward");
    });
    return rv;
  }

  // The path runs from the template's root, with a slash for each level down, and has to exist,
  // because the result is dereferenced unchecked. Inactive children must be found too: the tests
  // ask for hidden panels.
  engine::SceneObject& Child(const std::string& path) const {
    return root->transform().Find(path)->sceneObject();
  }
  engine::Button& Claim() const { return *Child("Rewarded/Claim").GetComponent<engine::Button>(); }
  engine::Button& Close() const { return *Child("Rewarded/Close").GetComponent<engine::Button>(); }
  bool RewardedShows() const { return Child("Rewarded").activeSelf(); }

  /// Scaled time, physics and sound are all held, or all run, and a falling body shows which.
  void ExpectFrozen(bool frozen) {
    EXPECT_EQ(engine::Time::timeScale(), frozen ? 0.0f : 1.0f);
    EXPECT_EQ(engine::Physics::autoSimulation(), !frozen);
    EXPECT_EQ(engine::AudioListener::pause(), frozen);
    // Measuring takes six frames, about 0.1 s, so each call also moves a running countdown on. The
    // frozen case compares exactly, because a held body may not move at all.
    const float before = body->transform().position().y;
    Frames(6);
    if (frozen) {
      EXPECT_EQ(body->transform().position().y, before) << "the body hangs in the air";
    } else {
      EXPECT_LT(body->transform().position().y, before) << "the body falls";
    }
  }
  // Whole entries are compared, so counting "close Rewarded watched" leaves out "close Rewarded
  // unwatched".
  int Count(const std::string& entry) const {
    return static_cast<int>(std::count(events.begin(), events.end(), entry));
  }

  // The scene owns what these pointers name. A test that destroys the root or the button must not
  // use the matching pointers afterwards; `body` and `events` stay usable, as they don't hang on
  // either.
  engine::SceneObject* root = nullptr;
  engine::SceneObject* recorder = nullptr;
  AdsManager* manager = nullptr;
  EditorAdsService* service = nullptr;
  engine::Rigidbody* body = nullptr;
  RVButtonBehavior* rvButton = nullptr;
  std::vector<std::string> events;
};

TEST_F(AdsTest, AWatchedVideoFreezesTheGameGrantsOneRewardWhileFrozenAndThenReleasesIt) {
  Frames(1);
  ExpectFrozen(false);
  rvButton->button->Press();
  // No frame runs between the press and this check, so both entries come from within the press
  // itself.
  EXPECT_EQ(events, (std::vector<std::string>{"show Rewarded", "start watching"})) << "start after the show";
  EXPECT_TRUE(RewardedShows());
  EXPECT_TRUE(manager->isWatchingAd());
  ExpectFrozen(true);

  EXPECT_FALSE(Claim().interactable()) << "not before the countdown ends";
  // A press on a button that is not interactable must do nothing, so the list keeps its two
  // entries.
  Claim().Press();
  EXPECT_EQ(events.size(), 2u);
  // The six frames of the last check have left about 4.9 s, and the text still says 5: the seconds
  // shown are not cut down to 4.
  EXPECT_EQ(Child("Rewarded/Countdown").GetComponent<engine::RichText>()->text(), "Reward in 5 s");
  // Scaled time stands still here, so a countdown that ran on it would never reach zero.
  Frames(kVideoFrames);
  EXPECT_EQ(service->rewardedCountdown(), 0) << "the countdown runs on real time";
  EXPECT_TRUE(Claim().interactable());
  ExpectFrozen(true);

  Claim().Press();
  // The second press finds the video already closed and may add neither a reward nor a close.
  Claim().Press();
  EXPECT_EQ(events, (std::vector<std::string>{"show Rewarded", "start watching", "reward while frozen",
                                              "close Rewarded watched"}))
      << "one reward, granted before the close";
  EXPECT_FALSE(RewardedShows());
  EXPECT_FALSE(manager->isWatchingAd());
  ExpectFrozen(false);
  EXPECT_TRUE(Errors().empty());
}

// The first two end the video from the player's side; the others take away a part that takes part
// in it while it shows.
enum class Ending { CloseButton, KeyR, ServiceDestroyed, PanelDestroyed, FacadeDisabled, ButtonDestroyed };

// One way for a video to end, with the entries it should leave in the list. A null `close` skips
// the checks on close events.
struct EndingCase {
  Ending ending;
  const char* name;
  const char* close;  // the bus's close event
  bool rewarded;      // the button announced the reward
};

// AdsTest is a plain fixture, so the parameter comes in through WithParamInterface as a second
// base.
class AdEndingTest : public AdsTest, public testing::WithParamInterface<EndingCase> {};

// Every case acts 36 frames into the video, 30 here and six in the check, far short of the 300 of
// the countdown. An ending that counts as watched therefore doesn't owe it to the time that has
// passed.
TEST_P(AdEndingTest, HoweverAVideoEndsTheGameIsReleased) {
  const EndingCase& test = GetParam();
  rvButton->button->Press();
  Frames(30);
  ExpectFrozen(true);
  switch (test.ending) {
    case Ending::CloseButton:
      Close().Press();
      break;
    case Ending::KeyR:
      // The key is held over one frame so that code which looks at input frame by frame can see
      // it.
      engine::Input::KeyDown("R");
      Frames(1);
      engine::Input::KeyUp("R");
      break;
    case Ending::ServiceDestroyed:
      // The facade goes together with the simulator, as both sit on the root, and still the close
      // has to be announced and the game released.
      engine::Destroy(root);
      break;
    case Ending::PanelDestroyed:
      engine::Destroy(&Child("Rewarded"));
      break;
    case Ending::FacadeDisabled:
      manager->setEnabled(false);
      break;
    case Ending::ButtonDestroyed:
      // The video outlives the button that asked for it. R then ends it as watched, but the reward
      // must not be announced through the destroyed button, and the release must not depend on it.
      engine::Destroy(&rvButton->sceneObject());
      Frames(1);
      engine::Input::KeyDown("R");
      Frames(1);
      engine::Input::KeyUp("R");
      break;
  }
  // Gives a destruction or a key press time to work through before the state is read.
  Frames(2);
  ExpectFrozen(false);
  EXPECT_EQ(Count("reward while frozen"), test.rewarded ? 1 : 0);
  if (test.close) {
    EXPECT_EQ(Count(test.close), 1);
    // The sum catches a second close with the opposite outcome, which the count above would miss.
    EXPECT_EQ(Count("close Rewarded watched") + Count("close Rewarded unwatched"), 1);
  }
  EXPECT_TRUE(Errors().empty()) << Errors().front().message;
}

// The case's name becomes the end of the test's name, as in
// "Endings/AdEndingTest.HoweverAVideoEndsTheGameIsReleased/KeyR", so names must be unique and made
// of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Endings, AdEndingTest,
    testing::Values(EndingCase{Ending::CloseButton, "CloseButton", "close Rewarded unwatched", false},
                    EndingCase{Ending::KeyR, "KeyR", "close Rewarded watched", true},
                    EndingCase{Ending::ServiceDestroyed, "ServiceDestroyed", "close Rewarded unwatched",
                               false},
                    EndingCase{Ending::PanelDestroyed, "PanelDestroyed", "close Rewarded unwatched", false},
                    // The video stays on screen, but a facade without its listeners lets the game go.
                    EndingCase{Ending::FacadeDisabled, "FacadeDisabled", nullptr, false},
                    EndingCase{Ending::ButtonDestroyed, "ButtonDestroyed", "close Rewarded watched", false}),
    [](const testing::TestParamInfo<EndingCase>& info) { return std::string(info.param.name); });

TEST_F(AdsTest, ASecondRequestWhileAVideoShowsIsIgnoredSoOneVideoGrantsOneReward) {
  rvButton->button->Press();
  int availability = 0, completed = 0;
  rvButton->button->Press();
  // This request goes straight to the facade, past the button, with callbacks of its own that show
  // whether any part of it gets through.
  manager->ShowRewardedAd(
      AdsLocation::RVFreeMoneyMainScreen, [&] { ++completed; }, nullptr, [&](bool) { ++availability; }, {});
  EXPECT_EQ(events, (std::vector<std::string>{"show Rewarded", "start watching"}));
  EXPECT_EQ(availability, 0);
  EXPECT_TRUE(Logged(engine::LogType::Warning, "already on screen"));

  Frames(kVideoFrames);
  Claim().Press();
  EXPECT_EQ(Count("reward while frozen"), 1);
  // Still zero after the first video has paid out: the refused request has not put its callback in
  // place of the first one's.
  EXPECT_EQ(completed, 0);
  EXPECT_EQ(Count("close Rewarded watched"), 1);
  ExpectFrozen(false);

  manager->setEnabled(false);
  manager->setEnabled(true);
  rvButton->button->Press();
  ExpectFrozen(true);  // re-enabled, the facade still pauses
  Close().Press();
  ExpectFrozen(false);
}

TEST_F(AdsTest, AnUnavailableOrUnsimulatedVideoEndsAtOnceWithoutReward) {
  service->rewardedAdsIsReady = false;
  rvButton->button->Press();
  // Show and close both come within the one press, and "start watching" is missing: the button
  // announces a start only when a video really plays.
  EXPECT_EQ(events, (std::vector<std::string>{"show Rewarded", "close Rewarded unwatched"}));
  EXPECT_EQ(MessageManager::Title(), "OOPS!");
  EXPECT_EQ(MessageManager::Message(), "No video is ready to play. Please try again later.");
  EXPECT_FALSE(RewardedShows());
  ExpectFrozen(false);

  events.clear();
  service->rewardedAdsIsReady = true;
  service->isSimulateAdsBehaviour = false;
  int availability = 0;
  // Asked of the simulator directly, with null callbacks, so the bus events seen here owe nothing
  // to the button.
  service->ShowRewardedAd(AdsLocation::None, nullptr, nullptr, [&](bool) { ++availability; }, {});
  EXPECT_EQ(events, (std::vector<std::string>{"show Rewarded", "close Rewarded unwatched"}));
  EXPECT_EQ(availability, 0);
  ExpectFrozen(false);
}

TEST_F(AdsTest, OfflineTheButtonOnlyTellsSoAndOnlineHoldingRGrantsWithoutAnAd) {
  engine::Network::SetReachable(false);
  engine::Input::KeyDown("R");
  Frames(1);
  // R is held, yet being offline comes first: neither a reward nor an ad event follows.
  rvButton->button->Press();
  EXPECT_TRUE(events.empty());
  EXPECT_EQ(MessageManager::Title(), "NO CONNECTION");

  engine::Network::SetReachable(true);
  rvButton->button->Press();
  // R is still down from before. The entry is "reward" and not "reward while frozen", since
  // without an ad nothing stops the time.
  EXPECT_EQ(events, (std::vector<std::string>{"start watching", "reward"})) << "no ad event on the bus";
  engine::Input::KeyUp("R");
}

TEST_F(AdsTest, TheFacadePassesOnNoInterstitialOrBannerWhileTheSimulatorShowsThem) {
  int completed = 0;
  // The facade drops the completion callback along with the ad, so code that goes on only from
  // that callback would not go on.
  manager->ShowInterstitialAd(AdsLocation::None, [&] { ++completed; }, {});
  manager->ShowBanner();
  engine::SceneObject& button = engine::SceneObject::Create("Interstitial Button");
  button.AddComponent<engine::Button>();
  button.AddComponent<InterstitialAdButton>();
  Frames(1);
  button.GetComponent<engine::Button>()->Press();
  EXPECT_TRUE(events.empty());
  EXPECT_EQ(completed, 0);
  EXPECT_FALSE(Child("Interstitial").activeSelf());
  EXPECT_FALSE(Child("Banner").activeSelf());

  service->ShowBanner();
  EXPECT_TRUE(Child("Banner").activeSelf());
  // Unlike showing, hiding does go through the facade, so a banner that the simulator put up can
  // be taken down from there.
  manager->HideBanner();
  EXPECT_FALSE(Child("Banner").activeSelf()) << "hiding is passed on";

  service->ShowInterstitialAd(AdsLocation::None, [&] { ++completed; }, {});
  EXPECT_TRUE(Child("Interstitial").activeSelf());
  // The facade was not asked for this ad, and the game freezes all the same.
  ExpectFrozen(true);
  Child("Interstitial/Okay").GetComponent<engine::Button>()->Press();
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(events, (std::vector<std::string>{"show Interstitial", "close Interstitial watched"}));
  ExpectFrozen(false);
}

TEST_F(AdsTest, TheNetworkServicesOnlyLogTheirDefaults) {
  ZorvelAdsService& network = engine::SceneObject::Create("Network").AddComponent<ZorvelAdsService>();
  bool called = false;
  // Every callback sets the same flag, so one check covers them all.
  network.ShowRewardedAd(
      AdsLocation::None, [&] { called = true; }, [&] { called = true; }, [&](bool) { called = true; }, {});
  network.ShowInterstitialAd(AdsLocation::None, [&] { called = true; }, {});
  EXPECT_FALSE(called);
  EXPECT_FALSE(network.IsReadyRewarded() || network.IsReadyInterstitial() || network.IsReadyBanner());
  EXPECT_FALSE(network.HasInitialized());
  EXPECT_TRUE(Logged(engine::LogType::Log, "Show Rewarded Ad (default)"));
  EXPECT_TRUE(Logged(engine::LogType::Log, "Show Interstitial Ad (default)"));
  EXPECT_TRUE(events.empty());
}

}  // namespace
