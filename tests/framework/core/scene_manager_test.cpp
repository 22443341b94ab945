// The scene manager: one load at a time, refusals through the callback, phases on the bus, the back stack
// for single and additive loads, and tasks whose late listeners are called at once.
#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "framework/core/scene_manager.h"
#include "framework/events/game_event_handler.h"
#include "support/world.h"

namespace {

using namespace engine;
using Kestrune::Events::GameEventHandler;
using Kestrune::Events::ObjectArray;
using TarnwickGames::GameManagement::SceneManager;
using Response = SceneManager::LoadSceneResponse;

// Loads, stacks and unloads small built scenes through the static SceneManager and records what it
// reports. Each bus event becomes a Heard entry with its phase, scene name and frame, while load
// callbacks collect in responses, so tests can compare order and timing. Requests begin inside the
// call, but completion needs frames to run, which is why Frames stands between a load and its
// checks. Going back takes the newest stack entry and undoes it, by an unload for an additive load
// and by loading the origin for a single one.
struct Heard {
  SceneManagementEventCode code;
  std::string scene;
  int64_t frame;
};

class SceneManagerTest : public testing_support::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    Prepare();
  }
  /// The game's scenes, MainScene loaded, a kept manager and a bus listener of every phase.
  void Prepare() {
    heard.clear();
    // The first function fills a scene and the second says which names exist, so "Nowhere" can be
    // refused without being built.
    Scenes::SetBuilder(
        [](const std::string& name, Scene& scene) {
          SceneObject::Create(name + " Camera", &scene);
          SceneObject::Create(name + " Floor", &scene);
          return true;
        },
        [](std::string_view name) { return name == "MainScene" || name == "PvP" || name == "Characters"; });
    Scenes::LoadSceneNow("MainScene");
    SceneObject& keeper = SceneObject::Create("Scenes");
    keeper.AddComponent<SceneManager>();
    // A single load destroys the objects of the old scene. Without this the manager would go with
    // MainScene in the middle of its own load.
    Scenes::DontDestroyOnLoad(keeper);
    // Codes 0 to 5 are the six phases, and one listener is added for each. A new phase in the enum
    // would need a higher bound here.
    for (int code = 0; code <= 5; ++code) {
      auto id = static_cast<SceneManagementEventCode>(code);
      GameEventHandler::AddActionEvent(id, this, [this, id](const ObjectArray& payload) {
        // The first payload item must be exactly a std::string; any_cast throws for a string view
        // or a char pointer.
        heard.push_back({id, std::any_cast<std::string>(payload.at(0)), Time::frameCount()});
      });
    }
  }
  std::vector<SceneManagementEventCode> Codes() const {
    std::vector<SceneManagementEventCode> codes;
    for (const Heard& h : heard) codes.push_back(h.code);
    return codes;
  }
  std::string ActiveName() const { return Scenes::GetActiveScene()->name(); }

  std::vector<Heard> heard;
  std::vector<Response> responses;
  SceneManager::LoadCallback Record() {
    return [this](const Response& r) { responses.push_back(r); };
  }
};

TEST_F(SceneManagerTest, ASynchronousLoadStartsNowAndCompletesAFrameLater) {
  Frames(1);
  SceneManager::LoadScene(SceneName::PvP, LoadSceneMode::Single, true, true, Record());
  // Both opening events and the loading flag are there before any frame has run, while the
  // callback is still waiting.
  EXPECT_TRUE(SceneManager::isLoadingScene());
  EXPECT_EQ(Codes(), (std::vector{SceneManagementEventCode::OnStartLoadScene,
                                  SceneManagementEventCode::OnLoadSceneStarted}));
  EXPECT_TRUE(responses.empty());
  Frames(1);
  ASSERT_EQ(responses.size(), 1u);
  EXPECT_EQ(responses[0].status, SceneManager::Status::Succeeded);
  EXPECT_EQ(responses[0].errorMessage, "");
  ASSERT_EQ(heard.size(), 3u);
  EXPECT_EQ(heard[2].code, SceneManagementEventCode::OnLoadSceneCompleted);
  EXPECT_EQ(heard[2].scene, "PvP");
  // The frame number stored with each event proves the delay: completion falls exactly one frame
  // after the start.
  EXPECT_EQ(heard[2].frame, heard[0].frame + 1);
  EXPECT_EQ(ActiveName(), "PvP");
  EXPECT_FALSE(SceneManager::isLoadingScene());
  // The single load from MainScene to PvP left one entry, which a later step back would use.
  EXPECT_EQ(SceneManager::backStackSize(), 1u);
}

TEST_F(SceneManagerTest, RefusedLoadsAnswerFailedAndChangeNothing) {
  struct Case {
    const char* scene;
    bool whileLoading;
    std::string message;
  };
  // Each case isolates one reason. Characters exists and is not loaded, so the load in progress is
  // the one thing that can refuse it.
  for (const Case& c : {Case{"Characters", true, "Another scene is being loaded in-progress"},
                        Case{"MainScene", false, "This scene (MainScene) has already been loaded"},
                        Case{"Nowhere", false, "This scene (Nowhere) does not exist"}}) {
    World::Reset();
    Prepare();
    if (c.whileLoading) SceneManager::LoadScene("PvP");
    // Stack and event counts are taken after the optional PvP load, so what that load adds is not
    // mistaken for an effect of the refusal.
    const size_t stack = SceneManager::backStackSize();
    const size_t events = heard.size();
    SceneManager::LoadScene(c.scene, LoadSceneMode::Single, true, true, Record());
    // Both forms answer through the callback during the call itself, hence two responses without a
    // frame. The asynchronous form also returns no task.
    EXPECT_EQ(SceneManager::LoadSceneAsync(c.scene, LoadSceneMode::Single, true, true, Record()), nullptr);
    ASSERT_EQ(responses.size(), 2u) << c.scene;
    for (const Response& r : responses) {
      EXPECT_EQ(r.status, SceneManager::Status::Failed);
      EXPECT_EQ(r.errorMessage, c.message);
    }
    EXPECT_EQ(SceneManager::backStackSize(), stack);
    EXPECT_EQ(heard.size(), events);
    EXPECT_EQ(SceneManager::isLoadingScene(), c.whileLoading);
    responses.clear();
    // These frames let the PvP load of the first case finish; otherwise the next request would be
    // refused as well.
    Frames(3);
    SceneManager::LoadScene("Characters", LoadSceneMode::Additive, true, true, Record());
    Frames(1);
    ASSERT_EQ(responses.size(), 1u) << "a later load goes through after " << c.scene;
    EXPECT_EQ(responses[0].status, SceneManager::Status::Succeeded);
    responses.clear();
  }
}

TEST_F(SceneManagerTest, AnAdditiveLoadThatKeepsTheActiveSceneIsUndoneByGoingBack) {
  // The last flag is false here, so MainScene is expected to stay active although Characters is
  // loaded beside it.
  auto task = SceneManager::LoadSceneAsync("Characters", LoadSceneMode::Additive, true, false);
  ASSERT_NE(task, nullptr);
  EXPECT_FALSE(task->isCompleted());
  Frames(3);
  EXPECT_TRUE(task->isCompleted());
  EXPECT_EQ(task->percentageComplete(), 1.0f);
  EXPECT_NE(Scenes::GetSceneByName("Characters"), nullptr);
  EXPECT_EQ(ActiveName(), "MainScene");

  int backs = 0;
  // The additive entry is undone by unloading Characters, so MainScene is not loaded again.
  SceneManager::BackToPreviousScene([&] { ++backs; });
  Frames(2);
  EXPECT_EQ(backs, 1);
  EXPECT_EQ(Scenes::GetSceneByName("Characters"), nullptr);
  EXPECT_EQ(ActiveName(), "MainScene");
  EXPECT_EQ(SceneManager::backStackSize(), 0u);
  EXPECT_EQ(heard.back().code, SceneManagementEventCode::OnUnloadSceneCompleted);
  EXPECT_EQ(heard.back().scene, "Characters");
}

TEST_F(SceneManagerTest, GoingBackFromASingleLoadLoadsTheOriginAndConsumesTheEntry) {
  SceneManager::LoadScene("PvP");
  Frames(2);
  int backs = 0;
  SceneManager::BackToPreviousScene([&] { ++backs; });
  Frames(2);
  EXPECT_EQ(backs, 1);
  EXPECT_EQ(ActiveName(), "MainScene");
  // If the way back were pushed too, a second step back would return to PvP, and the two scenes
  // would alternate without end.
  EXPECT_EQ(SceneManager::backStackSize(), 0u) << "the load back is not pushed";

  SceneManager::BackToPreviousScene([&] { ++backs; });
  // With nothing to go back to there is neither a task nor a callback, so a caller must not wait
  // for one.
  EXPECT_EQ(SceneManager::BackToPreviousSceneAsync([&] { ++backs; }), nullptr);
  Frames(2);
  EXPECT_EQ(backs, 1) << "an empty stack does nothing";
}

TEST_F(SceneManagerTest, GoingBackCallsBackEvenWhenItsLoadIsRefused) {
  SceneManager::LoadScene("PvP");
  Frames(2);
  // The stack now holds two entries, PvP below and Characters on top, and the second load is still
  // running because no frame follows it.
  SceneManager::LoadScene("Characters", LoadSceneMode::Additive);
  int backs = 0;
  SceneManager::BackToPreviousScene([&] { ++backs; });  // pops the additive request: an unload
  SceneManager::BackToPreviousScene([&] { ++backs; });  // a load of MainScene, refused while loading
  // No frame has passed, so the refused load answers during the call. Its entry is used up all the
  // same, which takes the stack from 2 to 0.
  EXPECT_EQ(backs, 1);
  EXPECT_EQ(SceneManager::backStackSize(), 0u);
}

TEST_F(SceneManagerTest, AFinishedTaskCallsALateListenerAtOnce) {
  auto task = SceneManager::LoadSceneAsync("PvP");
  int early = 0, late = 0;
  task->onCompleted().Subscribe(this, [&] { ++early; });
  Frames(3);
  EXPECT_EQ(early, 1);
  ASSERT_EQ(heard.size(), 3u);
  EXPECT_EQ(heard[1].code, SceneManagementEventCode::OnLoadSceneStarted);
  EXPECT_EQ(heard[2].code, SceneManagementEventCode::OnLoadSceneCompleted);
  // The listener runs inside Subscribe, so code that subscribes after completion needs no check of
  // its own. Earlier listeners are not called a second time.
  task->onCompleted().Subscribe(&late, [&] { ++late; });
  EXPECT_EQ(late, 1);
  EXPECT_EQ(early, 1);
  EXPECT_EQ(task->result(), task->asyncOperation());
}

TEST_F(SceneManagerTest, TheStartedEventCarriesTheRequestAndTheTask) {
  ObjectArray started;
  // The payload is copied, so it can be examined after the event has returned. The event fires
  // inside LoadSceneAsync, which is why it is filled before the next frame.
  GameEventHandler::AddActionEvent(SceneManagementEventCode::OnLoadSceneStarted, this,
                                   [&](const ObjectArray& payload) { started = payload; });
  auto task = SceneManager::LoadSceneAsync("PvP");
  ASSERT_EQ(started.size(), 4u);
  EXPECT_EQ(std::any_cast<std::string>(started[1]), "MainScene");
  auto request = std::any_cast<SceneManager::Request>(started[2]);
  EXPECT_EQ(request->destinationSceneName, "PvP");
  EXPECT_EQ(request->originSceneName, "MainScene");
  // any_cast needs the exact stored type, here the shared pointer to the task. Comparing it shows
  // that listeners and caller hold the same task.
  EXPECT_EQ(std::any_cast<std::shared_ptr<LoadSceneAsyncTask>>(started[3]), task);

  // The first load has to finish, or the second would be refused and started would still hold the
  // old payload.
  Frames(3);
  SceneManager::LoadScene("Characters", LoadSceneMode::Additive);
  // The slot itself remains and holds an empty any, so listeners should test has_value before they
  // cast.
  EXPECT_FALSE(started[3].has_value()) << "a synchronous load has no task";
}

}  // namespace
