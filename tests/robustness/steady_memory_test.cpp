// Scenes loaded one after the other, round after round, in the real program: once the first rounds have
// warmed up the caches, the engine's live objects and the process's resident memory stay where they
// were. The scenes are those that the project lists, and the fixture's shop screen.
#include <unistd.h>

#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "app/program.h"
#include "engine/core/application.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "robustness/game_copy.h"
#include "support/temp_folder.h"
#include "support/world.h"

namespace robustness {
namespace {

constexpr int kRounds = 12;
constexpr int kWarmUpRounds = 4;
constexpr int kFramesPerScene = 90;  // long enough to settle, short of a splash's own move on
// What the allocator may keep back without anything being held: a few pages per round at most.
constexpr size_t kResidentTolerance = 3 << 20;

size_t ResidentBytes() {
  std::ifstream statm("/proc/self/statm");
  size_t total = 0, resident = 0;
  statm >> total >> resident;
  return resident * static_cast<size_t>(::sysconf(_SC_PAGESIZE));
}

/// Kept across loads: moves on to the next scene every few frames and, at the end of each round, counts.
class SceneRounds : public engine::Component {
 public:
  struct Sample {
    size_t objects;
    size_t resident;
  };
  static inline std::vector<std::string> scenes;
  static inline std::vector<Sample> samples;

 protected:
  void OnFrame() override {
    if (++m_Frames < kFramesPerScene) return;
    m_Frames = 0;
    m_Scene = (m_Scene + 1) % scenes.size();
    if (m_Scene == 0) samples.push_back({engine::Object::LiveCount(), ResidentBytes()});
    engine::Scenes::LoadScene(scenes[m_Scene]);
  }

 private:
  int m_Frames = 0;
  size_t m_Scene = 0;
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
  SceneRounds::scenes = ListedScenes(GameContent(), Fixture("shop"));
  SceneRounds::samples.clear();
  CopyContent(GameContent(), content, SceneRounds::scenes.front(), Fixture("shop"));
  engine::StartupHooks::Add(engine::StartupPhase::AfterSceneLoad, "scene rounds", [] {
    engine::SceneObject& rounds = engine::SceneObject::Create("Scene Rounds");
    rounds.AddComponent<SceneRounds>();
    engine::Scenes::DontDestroyOnLoad(rounds);
  });

  const int frames = kRounds * static_cast<int>(SceneRounds::scenes.size()) * kFramesPerScene + 1;
  std::ofstream(folder / "script.txt") << fmt::format("wait {}\n", frames);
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
  ASSERT_EQ(app::Run(static_cast<int>(argv.size()), argv.data(), in, out, err), 0) << err.str();

  const std::vector<SceneRounds::Sample>& samples = SceneRounds::samples;
  ASSERT_EQ(samples.size(), static_cast<size_t>(kRounds));
  std::string figures;
  for (const SceneRounds::Sample& sample : samples)
    figures += fmt::format("\n  {} objects, {:.1f} MiB", sample.objects, sample.resident / 1048576.0);
  const SceneRounds::Sample& warm = samples[kWarmUpRounds - 1];
  for (size_t round = kWarmUpRounds; round < samples.size(); ++round) {
    EXPECT_LE(samples[round].objects, warm.objects)
        << "objects are left behind by round " << round + 1 << figures;
    EXPECT_LE(samples[round].resident, warm.resident + kResidentTolerance)
        << "memory grows by round " << round + 1 << figures;
  }
  std::cout << "[ figures  ] scenes " << testing::PrintToString(SceneRounds::scenes)
            << " per round:" << figures << "\n";
}

}  // namespace
}  // namespace robustness
