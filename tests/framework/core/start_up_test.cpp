// Start-up: the game manager spawns from its template and says so once, late listeners hear it at once,
// the keep-alive marker works, and the frame-rate label shows a sampled rate.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "engine/content/content.h"
#include "engine/core/application.h"
#include "engine/core/immediate_gui.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "framework/core/dont_destroy_on_load.h"
#include "framework/core/fps.h"
#include "framework/core/game_manager.h"
#include "support/temp_folder.h"
#include "support/world.h"

namespace {

using namespace engine;
using TarnwickGames::GameManagement::GameManager;

struct Counter {
  int calls = 0;
  void Heard() { ++calls; }
};

class StartUpTest : public testing_support::WorldTest {
 protected:
  void TearDown() override {
    Content::Close();
    WorldTest::TearDown();
  }
  void Write(const std::string& path, const std::string& text) {
    std::filesystem::create_directories((folder.path() / path).parent_path());
    std::ofstream(folder.path() / path) << text;
  }
  engine::testing::TempFolder folder;
};

TEST_F(StartUpTest, TheGameManagerSpawnsFromItsTemplateAndLateListenersAreCalledAtOnce) {
  Write("project.yaml", "scenes: [Main]\n");
  Write("resources/GameManager.yaml",
        "template:\n  name: Boot\n  components:\n    - type: GameManager\n      m_KeepAlive: true\n");
  Content::Open(folder.path());
  Counter early, late;
  GameManager::onSpawnCompleted.Subscribe(&early, &Counter::Heard);
  EXPECT_FALSE(GameManager::isSpawned());
  EXPECT_EQ(early.calls, 0);

  GameManager::AutoInstantiate_Resources();
  ASSERT_TRUE(GameManager::isSpawned());
  EXPECT_EQ(GameManager::Instance()->sceneObject().name(), "GameManager");
  EXPECT_TRUE(GameManager::Instance()->sceneObject().scene()->isKeptObjectsScene());
  EXPECT_EQ(early.calls, 1);

  GameManager::onSpawnCompleted.Subscribe(&late, &Counter::Heard);
  EXPECT_EQ(late.calls, 1);
  EXPECT_EQ(early.calls, 1);
  GameManager::onSpawnCompleted.Unsubscribe(&late, &Counter::Heard);
  GameManager::onSpawnCompleted.Raise();
  EXPECT_EQ(late.calls, 1);
}

TEST_F(StartUpTest, WithoutATemplateTheHookFailsAndAnnouncesNothing) {
  Write("project.yaml", "scenes: [Main]\n");
  Content::Open(folder.path());
  Counter listener;
  GameManager::onSpawnCompleted.Subscribe(&listener, &Counter::Heard);
  StartupHooks::Add(StartupPhase::BeforeSceneLoad, "game manager", &GameManager::AutoInstantiate_Resources);
  StartupHooks::Run(StartupPhase::BeforeSceneLoad);
  EXPECT_TRUE(Logged(LogType::Exception, "GameManager"));
  EXPECT_EQ(listener.calls, 0);
  EXPECT_EQ(SceneObject::Find("GameManager"), nullptr);
}

TEST_F(StartUpTest, TheKeepAliveMarkerMovesItsObjectOutOfTheScene) {
  SceneObject& object = SceneObject::Create("Music");
  object.AddComponent<TarnwickGames::Utils::DontDestroyOnLoad>();
  EXPECT_TRUE(object.scene()->isKeptObjectsScene());
}

TEST_F(StartUpTest, TheFrameRateLabelShowsTheSampledRateRoundedToAWholeNumber) {
  SceneObject::Create("Stats").AddComponent<Fps>();
  World::Frame(1.0f / 50);
  const auto& labels = ImmediateGui::Labels();
  ASSERT_EQ(labels.size(), 1u);
  EXPECT_EQ(labels[0].text, "FPS: 50");
  EXPECT_EQ(labels[0].depth, 2);
  EXPECT_EQ(labels[0].x, 5);
  EXPECT_EQ(labels[0].y, 40);
  EXPECT_EQ(labels[0].width, 100);
  EXPECT_EQ(labels[0].height, 25);

  // Sampled every 0.1 s of game time, not every frame.
  World::Frame(1.0f / 20);
  EXPECT_EQ(ImmediateGui::Labels().at(0).text, "FPS: 50");
  World::Frame(1.0f / 20);
  EXPECT_EQ(ImmediateGui::Labels().at(0).text, "FPS: 20");
  EXPECT_EQ(ImmediateGui::Labels().size(), 1u) << "each frame draws anew";
}

}  // namespace
