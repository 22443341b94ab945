// The level loop: one level after another through Prepare, Playing and GameEnded, the achieved level
// raised by a victory only (by one in the game, to the list index in the template), a replay of the
// same level, requests dropped while a level loads, pause and resume only from their states, and the
// template's level reports.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/content/data_asset.h"
#include "engine/content/yaml.h"
#include "engine/core/archive.h"
#include "engine/core/scene_object.h"
#include "engine/platform/player_prefs.h"
#include "framework/data/pref_variables.h"
#include "framework/events/game_event_handler.h"
#include "gameplay/levels/level_analytics_emitters.h"
#include "gameplay/levels/level_asset.h"
#include "gameplay/levels/level_controller.h"
#include "gameplay/levels/level_storage.h"
#include "gameplay/levels/state_game_controller.h"
#include "services/analytics/analytics_manager.h"
#include "services/analytics/analytics_service.h"
#include "services/analytics/level_events.h"
#include "support/world.h"

namespace {

using engine::SceneObject;
using Kestrune::Events::GameEventHandler;
using Kestrune::Events::LevelEventCode;
using State = TarnwickGames::StateGameController::State;
using States = std::vector<State>;

/// Hears the template hub's level events.
class LevelEvents : public TarnwickGames::Analytics::AnalyticsService,
                    public TarnwickGames::Analytics::LevelStartedEvent::ILogger,
                    public TarnwickGames::Analytics::LevelAchievedEvent::ILogger,
                    public TarnwickGames::Analytics::LevelFailedEvent::ILogger {
 public:
  // Kind and index share one string, so a single comparison covers what was reported, for which
  // level and in which order.
  std::vector<std::string> heard;
  // The general log call is ignored, which keeps the list to level events.
  void SendEventLog(const std::string&, const TarnwickGames::Analytics::EventData&) override {}
  void LevelStarted(int index) override { heard.push_back("started " + std::to_string(index)); }
  void LevelAchieved(int index) override { heard.push_back("achieved " + std::to_string(index)); }
  void LevelFailed(int index) override { heard.push_back("failed " + std::to_string(index)); }
};

// Runs a level loop over three prefab levels and records what held at each state change. MakeLoop
// builds either loop class over the same list, End finishes the level being played, and the frames
// run after a request let the loading complete before anything is checked.
class LevelLoopTest : public testing_support::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    achieved = engine::Assets::Make<PPrefIntVariable>();
    // The value -1 stands for no level won yet: the next level is the achieved one plus one, so
    // the first start plays index 0.
    engine::ReadFields(*achieved, engine::ParseYaml("{m_Key: Achieved, m_InitialValue: -1}", "test"));
    storage = engine::Assets::Make<DVLevelStorage>();
    storage->SetEndLevelBehavior(DVLevelStorage::EndOfLevelBehaviour::Stay);
    std::vector<engine::Ref<TarnwickGames::LevelAsset>> list;
    for (int i = 0; i < 3; ++i) {
      // Kept inactive, the original runs nothing; the loop plays copies of it.
      SceneObject& original = SceneObject::Create("Level " + std::to_string(i));
      // Must come before AddComponent, so that the original's controller is never on an active
      // object.
      original.SetActive(false);
      original.AddComponent<BaseLevelController>();
      auto asset = engine::Assets::Make<TarnwickGames::PrefabBasedLevelAsset>();
      asset->levelPrefabSource().setOriginal(&original);
      assets.push_back(asset);
      list.emplace_back(asset);
    }
    storage->SetLevelAssets(std::move(list));
  }

  template <typename Loop>
  Loop& MakeLoop() {
    auto& made = SceneObject::Create("Loop").AddComponent<Loop>();
    made.SetLevelStorage(storage.get());
    // The template loop keeps its progress in PlayerPrefs and is not given this variable; if
    // constexpr leaves the call out when MakeLoop is built for it.
    if constexpr (std::is_same_v<Loop, DVStateGameController>) made.SetPlayerAchievedLevel(achieved.get());
    // The handler copies state, session and achieved value at the moment of the announcement,
    // because they may differ a frame later. The three lists grow together: the same position in
    // each belongs to the same change.
    made.StateChanged.Subscribe(&made, [this, &made] {
      states.push_back(made.CurrentState());
      // Before the first level there is no session, and null is recorded for it.
      sessionAtChange.push_back(made.CurrentSession() ? made.CurrentSession()->LevelAsset() : nullptr);
      achievedAtChange.push_back(achieved->value());
    });
    return made;
  }
  /// The list index of the level being played.
  int Playing(const TarnwickGames::StateGameController& loop) const {
    // Reads through the current session, so call it only once a level has loaded.
    return storage->GetLevelIndex(loop.CurrentSession()->LevelAsset());
  }
  // The three inactive originals are not found by this search, so a count of one means exactly one
  // playing copy.
  std::vector<BaseLevelController*> LiveLevels() const {
    return SceneObject::FindObjectsOfType<BaseLevelController>();
  }
  // Ends the level through the static game event instead of calling the loop, then runs two frames
  // so that the loop has reacted when this returns.
  void End(bool won) {
    GameEventHandler::Invoke(won ? LevelEventCode::OnWinLevel : LevelEventCode::OnLoseLevel);
    Frames(2);
  }

  std::shared_ptr<PPrefIntVariable> achieved;
  std::shared_ptr<DVLevelStorage> storage;
  std::vector<std::shared_ptr<TarnwickGames::PrefabBasedLevelAsset>> assets;
  States states;
  std::vector<TarnwickGames::LevelAsset*> sessionAtChange;
  std::vector<int> achievedAtChange;
};

TEST_F(LevelLoopTest, AVictoryRaisesTheAchievedLevelByOneAndTheNextLevelReplacesIt) {
  auto& loop = MakeLoop<DVStateGameController>();
  // A new loop already stands in GameEnded, the state that Prepare has to follow, so the first
  // start needs no special case.
  EXPECT_EQ(loop.CurrentState(), State::GameEnded);
  loop.StartNextLevel();
  Frames(2);
  EXPECT_EQ(states, (States{State::Prepare, State::Playing}));
  EXPECT_EQ(sessionAtChange.front(), nullptr) << "at Prepare the session is still the previous one";
  EXPECT_EQ(Playing(loop), 0);
  ASSERT_EQ(LiveLevels().size(), 1u);
  // The playing object is the session's own controller, not a stray second copy.
  EXPECT_EQ(LiveLevels().front(), loop.CurrentSession()->LevelController());

  End(true);
  EXPECT_EQ(states.back(), State::GameEnded);
  EXPECT_EQ(achievedAtChange.back(), -1) << "GameEnded is announced before the level is counted";
  // By now the count has gone from -1 to 0. A GameEnded handler that reads the variable still sees
  // the old value.
  EXPECT_EQ(achieved->value(), 0);

  // Kept for comparing addresses. The level is unloaded by the next start, so the pointer must not
  // be followed after that.
  auto* won = loop.CurrentSession()->LevelController();
  loop.StartNextLevel();
  Frames(2);
  EXPECT_EQ(Playing(loop), 1);
  // Five changes are recorded by now, so size() - 2 is position 3, the second Prepare.
  EXPECT_EQ(sessionAtChange[states.size() - 2], assets[0].get()) << "Prepare still names the level won";
  EXPECT_EQ(LiveLevels().size(), 1u) << "the level won was unloaded";
  EXPECT_NE(LiveLevels().front(), won);
  EXPECT_EQ(states,
            (States{State::Prepare, State::Playing, State::GameEnded, State::Prepare, State::Playing}));
}

TEST_F(LevelLoopTest, ADefeatKeepsTheAchievedLevelAndAReplayLoadsAFreshCopy) {
  auto& loop = MakeLoop<DVStateGameController>();
  loop.StartNextLevel();
  Frames(2);
  auto* lost = loop.CurrentSession()->LevelController();
  End(false);
  EXPECT_EQ(achieved->value(), -1);
  // The same asset gives index 0 again, but with a new controller, so nothing of the lost run is
  // carried over.
  loop.StartLevel(loop.CurrentSession()->LevelAsset());
  Frames(2);
  EXPECT_EQ(Playing(loop), 0);
  ASSERT_EQ(LiveLevels().size(), 1u);
  EXPECT_NE(LiveLevels().front(), lost);
  // The game counts victories: a win after the list wrapped still adds one.
  achieved->setValue(7);
  // Level 0 is being played with 7 stored. Counting gives 8, while storing the list index would
  // give 0.
  End(true);
  EXPECT_EQ(achieved->value(), 8);
}

TEST_F(LevelLoopTest, ARequestWhileALevelLoadsIsDroppedAndOneAfterIsTaken) {
  auto& loop = MakeLoop<DVStateGameController>();
  loop.StartNextLevel();
  // No frame runs between the two requests, so the first level is still loading. The second
  // request is dropped, not queued: index 0 plays and index 2 does not follow it.
  loop.StartLevel(assets[2].get());
  Frames(2);
  EXPECT_EQ(Playing(loop), 0);
  EXPECT_EQ(LiveLevels().size(), 1u);
  loop.StartLevel(assets[2].get());
  Frames(2);
  EXPECT_EQ(Playing(loop), 2);
  EXPECT_EQ(LiveLevels().size(), 1u);
}

TEST_F(LevelLoopTest, PauseAndResumeActOnlyFromTheirStatesThroughTheLevel) {
  auto& loop = MakeLoop<DVStateGameController>();
  // The loop is in GameEnded here, so neither call may change the state or announce anything.
  loop.Pause();
  loop.Resume();
  EXPECT_TRUE(states.empty());
  loop.StartNextLevel();
  Frames(2);
  std::vector<std::string> heard;
  // The level's events can be subscribed to only now, since the controller is created by the
  // loading.
  auto* level = loop.CurrentSession()->LevelController();
  level->LevelPaused.Subscribe(level, [&](TarnwickGames::LevelController&) { heard.push_back("paused"); });
  level->LevelResumed.Subscribe(level, [&](TarnwickGames::LevelController&) { heard.push_back("resumed"); });
  // Resume while playing and the second Pause have no effect, so four calls leave two entries in
  // the list.
  loop.Resume();
  loop.Pause();
  loop.Pause();
  EXPECT_EQ(loop.CurrentState(), State::Pause);
  loop.Resume();
  EXPECT_EQ(loop.CurrentState(), State::Playing);
  EXPECT_EQ(heard, (std::vector<std::string>{"paused", "resumed"}));
  loop.Prepare();
  EXPECT_EQ(loop.CurrentState(), State::Playing) << "Prepare only follows GameEnded";
}

TEST_F(LevelLoopTest, TheTemplateLoopStoresTheIndexOfTheLevelWon) {
  auto& loop = MakeLoop<TarnwickGames::StateGameController>();
  // With 1 stored, the template loop starts index 2, the last of the three levels.
  engine::PlayerPrefs::SetInt(TarnwickGames::StateGameController::k_PlayerAchievedLevelKey, 1);
  loop.StartNextLevel();
  Frames(2);
  EXPECT_EQ(states, (States{State::Playing})) << "the template never prepares";
  EXPECT_EQ(Playing(loop), 2);
  End(true);
  EXPECT_EQ(engine::PlayerPrefs::GetInt(TarnwickGames::StateGameController::k_PlayerAchievedLevelKey), 2);
  // An earlier level is won after a later one. The stored number drops from 2 to 0, because this
  // loop writes the index of the level won whatever was there before.
  loop.StartLevel(assets[0].get());
  Frames(2);
  End(true);
  EXPECT_EQ(engine::PlayerPrefs::GetInt(TarnwickGames::StateGameController::k_PlayerAchievedLevelKey), 0);
}

TEST_F(LevelLoopTest, TheTemplateEmitterReportsEachLevelByItsIndexOnceAndNotItsResume) {
  SceneObject& analytics = SceneObject::Create("Analytics");
  auto* hub = &analytics.AddComponent<TarnwickGames::Analytics::AnalyticsManager>();
  auto* events = &analytics.AddComponent<LevelEvents>();
  hub->services = {events};
  auto& loop = MakeLoop<TarnwickGames::StateGameController>();
  {
    engine::InstantiationScope scope;  // the emitter finds the loop beside it before it subscribes
    loop.sceneObject().AddComponent<TarnwickGames::Template::StateBasedAnalyticsEmitter>().Validate();
  }
  // With 0 achieved the next level is index 1, the number in the reports below.
  engine::PlayerPrefs::SetInt(TarnwickGames::StateGameController::k_PlayerAchievedLevelKey, 0);
  loop.StartNextLevel();
  Frames(2);
  // Resume returns the loop to Playing, the same state that a fresh start enters. The emitter has
  // to tell the two apart, or a second "started 1" would appear before the failure.
  loop.Pause();
  loop.Resume();
  End(false);
  // A replay does count as a new start, although the asset and index are unchanged.
  loop.StartLevel(loop.CurrentSession()->LevelAsset());
  Frames(2);
  End(true);
  EXPECT_EQ(events->heard, (std::vector<std::string>{"started 1", "failed 1", "started 1", "achieved 1"}));
}

TEST_F(LevelLoopTest, WithoutALevelListNoLevelStarts) {
  auto& loop = MakeLoop<DVStateGameController>();
  // Takes away the list that MakeLoop has just set. The request must stop before Prepare, hence no
  // recorded state at all.
  loop.SetLevelStorage(nullptr);
  loop.StartNextLevel();
  Frames(2);
  EXPECT_TRUE(Logged(engine::LogType::Warning, "LevelStorage is null"));
  EXPECT_TRUE(states.empty());
}

}  // namespace
