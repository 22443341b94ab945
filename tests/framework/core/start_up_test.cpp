// Start-up: the game manager spawns from its template and says so once, late listeners hear it at once,
// the keep-alive marker works, and the frame-rate label shows a sampled rate.
#include <gtest/gtest.h>

#include <fstream>
#include <limits>
#include <string>

#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/screen.h"
#include "engine/content/content.h"
#include "engine/core/application.h"
#include "engine/core/immediate_gui.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/render/interface_batch.h"
#include "framework/core/dont_destroy_on_load.h"
#include "framework/core/fps.h"
#include "framework/core/game_manager.h"
#include "support/content_folder.h"
#include "support/temp_folder.h"

namespace {

using namespace engine;
using TarnwickGames::GameManagement::GameManager;

// Each listener is one object with its own count, so a test can tell which subscriber was called
// and how often. The object's address together with &Counter::Heard names the subscription, and
// the same pair is needed to remove it again.
struct Counter {
  int calls = 0;
  void Heard() { ++calls; }
};

class StartUpTest : public testing_support::ContentFolderTest {};

TEST_F(StartUpTest, TheGameManagerSpawnsFromItsTemplateAndLateListenersAreCalledAtOnce) {
  Write("project.yaml", "scenes: [Main]\n");
  // The template calls its object "Boot", yet the spawned object is expected to be called
  // "GameManager". The name in the template therefore does not decide the name in the world.
  Write("resources/GameManager.yaml",
        "template:\n  name: Boot\n  components:\n    - type: GameManager\n      m_KeepAlive: true\n");
  Content::Open(folder.path());
  Counter early, late;
  // This listener joins before anything has spawned, so its count has to stay 0 until the spawn
  // and reach 1 with it.
  GameManager::onSpawnCompleted.Subscribe(&early, &Counter::Heard);
  EXPECT_FALSE(GameManager::isSpawned());
  EXPECT_EQ(early.calls, 0);

  GameManager::AutoInstantiate_Resources();
  ASSERT_TRUE(GameManager::isSpawned());
  EXPECT_EQ(GameManager::Instance()->sceneObject().name(), "GameManager");
  EXPECT_TRUE(GameManager::Instance()->sceneObject().scene()->isKeptObjectsScene());
  EXPECT_EQ(early.calls, 1);

  // Subscribing after the spawn calls the new listener from within Subscribe. The early listener
  // stays at 1, which shows that the announcement is replayed to the newcomer and not raised again
  // for everybody.
  GameManager::onSpawnCompleted.Subscribe(&late, &Counter::Heard);
  EXPECT_EQ(late.calls, 1);
  EXPECT_EQ(early.calls, 1);
  GameManager::onSpawnCompleted.Unsubscribe(&late, &Counter::Heard);
  // Raising once more shows that the removal took effect: a listener still subscribed would now
  // count 2.
  GameManager::onSpawnCompleted.Raise();
  EXPECT_EQ(late.calls, 1);
}

TEST_F(StartUpTest, WithoutATemplateTheHookFailsAndAnnouncesNothing) {
  Write("project.yaml", "scenes: [Main]\n");
  Content::Open(folder.path());
  Counter listener;
  GameManager::onSpawnCompleted.Subscribe(&listener, &Counter::Heard);
  // Going through the start-up hook, not calling the function directly, lets the failure end up as
  // a logged exception while the test carries on. No listener may be called and no half-made
  // object may stay behind.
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
  // The first frame already takes a sample: 1 / 0.02 s gives 50. The rectangle checked below, 100
  // by 25 at (5, 40), is the one the next test looks for among the drawn quads.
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
  // Only 0.05 s have passed since the sample, short of the 0.1 s interval, so the old text stays
  // although this frame ran at 20 per second.
  EXPECT_EQ(ImmediateGui::Labels().at(0).text, "FPS: 50");
  // The second frame of 0.05 s completes the interval, and the new sample reads 1 / 0.05 = 20.
  World::Frame(1.0f / 20);
  EXPECT_EQ(ImmediateGui::Labels().at(0).text, "FPS: 20");
  EXPECT_EQ(ImmediateGui::Labels().size(), 1u) << "each frame draws anew";
}

TEST_F(StartUpTest, TheFrameRateLabelIsDrawnInTheTopLeftCornerAboveTheInterfaceWhileItIsAskedFor) {
  // A full-screen panel that the label must sit on.
  SceneObject& canvas = SceneObject::CreateWith<RectTransform>("Canvas");
  canvas.AddComponent<Canvas>().setSortingOrder(100);
  canvas.AddComponent<Image>();
  SceneObject& stats = SceneObject::Create("Stats");
  stats.AddComponent<Fps>();
  Frames(2);

  // Labels are placed from the top of the screen and quads from the bottom, so y has to be
  // flipped. On a screen 600 high the label would span from 560 down to 535.
  const float top = float(Screen::height()) - 40;  // the label's rectangle, from the bottom left
  const float bottom = top - 25;
  int labelQuads = 0, textured = 0;
  const auto sorted = InterfaceBatch::Sorted();
  // This has to stop the test on an empty batch, because back() on the next line needs an element.
  ASSERT_FALSE(sorted.empty());
  EXPECT_EQ(sorted.back()->layer, std::numeric_limits<int>::max()) << "the label is drawn last";
  for (const InterfaceBatch::Quad& quad : InterfaceBatch::quads()) {
    // The label's quads are recognised by the highest possible layer, far above the canvas at 100.
    // The full-screen image is skipped here, as its corners would fail the bounds below.
    if (quad.layer != std::numeric_limits<int>::max()) continue;
    ++labelQuads;
    if (quad.texture) ++textured;
    for (const InterfaceBatch::Vertex& corner : quad.corners) {
      // The label spans 5 to 105 across. The extra unit or two on each side is tolerance for glyph
      // edges and the shadow.
      EXPECT_GE(corner.position.x, 5 - 1);
      EXPECT_LE(corner.position.x, 105 + 1);
      EXPECT_GE(corner.position.y, bottom - 2);
      EXPECT_LE(corner.position.y, top + 1);
    }
  }
  // "FPS: 60" has seven characters, but the space draws nothing. That leaves six glyphs, twice
  // each, so 12 quads.
  EXPECT_EQ(labelQuads, 2 * 6) << "the six glyphs of \"FPS: 60\", each over its shadow";
  EXPECT_EQ(textured, labelQuads) << "glyphs of the interface's font";

  Destroy(&stats);
  // The batch has to be built anew after the destruction, since the quads counted above belong to
  // the earlier frame.
  Frames(1);
  for (const InterfaceBatch::Quad& quad : InterfaceBatch::quads()) {
    EXPECT_NE(quad.layer, std::numeric_limits<int>::max()) << "nobody asks for a label any more";
  }
  EXPECT_TRUE(Errors().empty());
}

}  // namespace
