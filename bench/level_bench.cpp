// The cost of a level of the game's own content: switching from one level to the next (the old one
// unloaded, the new one made and its navigation baked), and drawing it with the level screen's
// interface at 540x960.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "app/register_all.h"
#include "engine/content/content.h"
#include "engine/core/scene.h"
#include "engine/core/world.h"
#include "engine/platform/player_prefs.h"
#include "engine/platform/preferences.h"
#include "engine/render/rendering.h"
#include "gameplay/levels/dv_prefab_based_level_asset.h"

namespace {

const std::string kContent = std::string(DUSKVANE_SOURCE_DIR) + "/content";

/// The game's content open on a clean world, with preferences in memory.
void OpenGame() {
  app::RegisterAll();
  engine::World::Reset();
  engine::PlayerPrefs::Use(std::make_unique<engine::MemoryPreferences>());
  engine::Content::Open(kContent);
}

DVPrefabBasedLevelAsset& Level(int number) {
  auto* level = dynamic_cast<DVPrefabBasedLevelAsset*>(
      engine::Content::FindAsset("levels/levels#Level " + std::to_string(number)));
  if (!level) throw std::runtime_error("no level " + std::to_string(number));
  return *level;
}

void LevelSwitch(benchmark::State& state) {
  OpenGame();
  engine::Scenes::LoadSceneNow("MainScene");
  engine::World::RunFrames(2);
  int number = 1;
  TarnwickGames::LevelController* current = Level(number).LoadLevelImmediately();
  for (auto _ : state) {
    Level(number).UnLoadLevelImmediately(current);
    number = number % 3 + 1;
    current = Level(number).LoadLevelImmediately();
    state.PauseTiming();
    engine::World::RunFrames(1);  // the old level's memory goes between frames, as in play
    state.ResumeTiming();
  }
  engine::World::Reset();
}

void DrawLevel(benchmark::State& state) {
  OpenGame();
  engine::Scenes::LoadSceneNow("MainScene");
  engine::World::RunFrames(240);  // past the splash's hand-over: the level and its screen stand
  int drawCalls = 0;
  for (auto _ : state) {
    engine::Rendering::DrawOffscreen();
    drawCalls = engine::Rendering::lastFrame().drawCalls;
  }
  state.counters["draw_calls"] = drawCalls;
  engine::World::Reset();
}

}  // namespace

BENCHMARK(LevelSwitch)->Unit(benchmark::kMillisecond);
BENCHMARK(DrawLevel)->Unit(benchmark::kMillisecond);
