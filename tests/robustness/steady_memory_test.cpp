// Scenes loaded one after the other, round after round, in the real program, with every level of a level
// loop started in turn and every pack of the game opened and tapped through: once the first rounds have
// warmed up the caches, the engine's live objects and the process's resident memory stay where they
// were. The scenes are those that the project lists, and the fixture's shop screen with the opening.
#include <unistd.h>

#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "app/program.h"
#include "economy/gacha/gacha_pack.h"
#include "economy/pack_opening/open_pack_animation_sm.h"
#include "economy/pack_opening/unpack_event_code.h"
#include "engine/content/content.h"
#include "engine/core/application.h"
#include "engine/core/component.h"
#include "engine/core/input.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "framework/events/game_event_handler.h"
#include "gameplay/levels/level_asset.h"
#include "gameplay/levels/level_storage.h"
#include "gameplay/levels/state_game_controller.h"
#include "robustness/game_copy.h"
#include "support/temp_folder.h"
#include "support/world.h"

namespace robustness {
namespace {

using Kestrune::Events::GameEventHandler;
using Kestrune::Events::ObjectArray;

constexpr int kRounds = 10;
constexpr int kWarmUpRounds = 4;
constexpr int kFramesPerScene = 90;  // long enough to settle, short of a splash's own move on
constexpr int kPacksPerRound = 3;
constexpr int kLongestWait = 1200;  // frames for a level to load or an opening to be tapped through
// What the allocator may keep back without anything being held: a few pages per round at most.
constexpr size_t kResidentTolerance = 3 << 20;
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kResidentMemoryTells = false;  // the address sanitizer keeps freed memory in quarantine
#else
constexpr bool kResidentMemoryTells = true;
#endif

size_t ResidentBytes() {
  std::ifstream statm("/proc/self/statm");
  size_t total = 0, resident = 0;
  statm >> total >> resident;
  return resident * static_cast<size_t>(::sysconf(_SC_PAGESIZE));
}

/// Kept across loads: plays the rounds, and counts once in each. In every scene it waits for the scene
/// to settle, and in one with a level loop it starts each level of the loop's list in turn; at the end
/// of the round it opens a few of the game's packs and taps through to their end.
class Rounds : public engine::Component {
 public:
  struct Sample {
    size_t objects;
    size_t resident;
  };
  static inline std::vector<std::string> scenes;
  static inline std::vector<Sample> samples;
  static inline int levelsPlayed = 0;
  static inline int packsOpened = 0;
  static inline int stuck = 0;

 protected:
  void OnStart() override {
    GameEventHandler::AddActionEvent(UnpackEventCode::OnUnpackDone, this,
                                     [this](const ObjectArray&) { m_Opening = false; });
    StartRoutine(Play());
  }

 private:
  static engine::Routine WaitFrames(int frames) {
    for (int frame = 0; frame < frames; ++frame) YIELD(nullptr);
  }

  engine::Routine PlayLevels() {
    auto* loop = engine::SceneObject::FindObjectOfType<TarnwickGames::StateGameController>();
    if (!loop || !loop->LevelStorage()) co_return;
    const std::vector<engine::Ref<TarnwickGames::LevelAsset>> levels = loop->LevelStorage()->LevelAssets();
    for (const engine::Ref<TarnwickGames::LevelAsset>& level : levels) {
      loop->StartLevel(level.get());
      for (int frame = 0;
           frame < kLongestWait && loop->CurrentState() != TarnwickGames::StateGameControllerState::Playing;
           ++frame)
        YIELD(nullptr);
      YIELD(WaitFrames(kFramesPerScene));
      ++(loop->CurrentState() == TarnwickGames::StateGameControllerState::Playing ? levelsPlayed : stuck);
    }
  }

  engine::Routine OpenPacks() {
    auto* opening =
        engine::SceneObject::FindObjectOfType<TarnwickGames::UnpackAnimation::OpenPackAnimationSM>(true);
    if (!opening) co_return;
    int opened = 0;
    for (engine::DataAsset* asset : engine::Content::AssetsBelow("economy")) {
      auto* pack = dynamic_cast<GachaSystem::Core::GachaPack*>(asset);
      if (!pack) continue;
      if (opened++ == kPacksPerRound) break;
      m_Opening = true;
      const ObjectArray request{
          std::any(), std::any(std::vector<engine::Ref<GachaSystem::Core::GachaPack>>{pack}), std::any()};
      GameEventHandler::Invoke(UnpackEventCode::OnUnpackStart, request);
      // A tap every few frames, anywhere: the opening takes every tap.
      for (int frame = 0; frame < kLongestWait && m_Opening; frame += 10) {
        engine::Input::PointerDown({270, 480});
        YIELD(nullptr);
        engine::Input::PointerUp();
        YIELD(WaitFrames(9));
      }
      ++(m_Opening ? stuck : packsOpened);
    }
    // A request with nothing to open replaces the last one, and with it the cards that it still shows.
    GameEventHandler::Invoke(UnpackEventCode::OnUnpackStart, ObjectArray{std::any(), std::any(), std::any()});
    YIELD(WaitFrames(2));
  }

  // Counted once the round's first scene has settled, when everything of the other scenes has gone.
  engine::Routine Play() {
    for (int round = 0; round < kRounds; ++round) {
      for (size_t scene = 0; scene < scenes.size(); ++scene) {
        if (round > 0 || scene > 0) engine::Scenes::LoadScene(scenes[scene]);
        YIELD(WaitFrames(kFramesPerScene));
        if (scene == 0) samples.push_back({engine::Object::LiveCount(), ResidentBytes()});
        YIELD(PlayLevels());
      }
      YIELD(OpenPacks());
    }
    engine::Application::Quit();
  }

  bool m_Opening = false;
};

class SteadyMemory : public testing_support::WorldTest {
 protected:
  void TearDown() override {
    engine::StartupHooks::Remove("scene rounds");
    WorldTest::TearDown();
  }
  engine::testing::TempFolder folder;
};

TEST_F(SteadyMemory, ObjectsAndResidentMemoryStayFlatOverRoundsOfSceneLoads) {
  const std::filesystem::path content = folder / "content";
  Rounds::scenes = ListedScenes(GameContent(), Fixture("shop"));
  Rounds::samples.clear();
  CopyContent(GameContent(), content, Rounds::scenes.front(), Fixture("shop"));
  engine::StartupHooks::Add(engine::StartupPhase::AfterSceneLoad, "scene rounds", [] {
    engine::SceneObject& rounds = engine::SceneObject::Create("Scene Rounds");
    rounds.AddComponent<Rounds>();
    engine::Scenes::DontDestroyOnLoad(rounds);
  });

  Rounds::levelsPlayed = Rounds::packsOpened = Rounds::stuck = 0;
  std::ofstream(folder / "script.txt") << "wait 1000000\n";  // the rounds quit at their end
  const std::vector<std::string> arguments = {"duskvane",
                                              "--content",
                                              content.string(),
                                              "--data-dir",
                                              (folder / "data").string(),
                                              "--headless",
                                              "--script",
                                              (folder / "script.txt").string(),
                                              "--seed",
                                              "3"};
  std::vector<const char*> argv;
  for (const std::string& argument : arguments) argv.push_back(argument.c_str());
  std::istringstream in;
  std::ostringstream out, err;
  const int status = app::Run(static_cast<int>(argv.size()), argv.data(), in, out, err);
  std::string errors;
  for (const engine::LogEntry& entry : Errors()) errors += "\n  " + entry.message;
  ASSERT_EQ(status, 0) << err.str() << errors;

  const std::vector<Rounds::Sample>& samples = Rounds::samples;
  ASSERT_EQ(samples.size(), static_cast<size_t>(kRounds));
  std::string figures;
  for (const Rounds::Sample& sample : samples)
    figures += fmt::format("\n  {} objects, {:.1f} MiB", sample.objects, sample.resident / 1048576.0);
  const Rounds::Sample& warm = samples[kWarmUpRounds - 1];
  for (size_t round = kWarmUpRounds; round < samples.size(); ++round) {
    EXPECT_LE(samples[round].objects, warm.objects)
        << "objects are left behind by round " << round + 1 << figures;
    if (kResidentMemoryTells) {
      EXPECT_LE(samples[round].resident, warm.resident + kResidentTolerance)
          << "memory grows by round " << round + 1 << figures;
    }
  }
  EXPECT_GT(Rounds::levelsPlayed, 0) << "no level loop started a level";
  EXPECT_GT(Rounds::packsOpened, 0) << "no pack opening went to its end";
  EXPECT_EQ(Rounds::stuck, 0) << "levels that never played or openings that never ended";
  std::cout << "[ figures  ] scenes " << testing::PrintToString(Rounds::scenes) << ", "
            << Rounds::levelsPlayed << " levels and " << Rounds::packsOpened
            << " pack openings in all; per round:" << figures << "\n";
}

}  // namespace
}  // namespace robustness
