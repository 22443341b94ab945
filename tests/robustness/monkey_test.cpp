// The monkey on every scene that the project lists, each as the first scene of the run, and on the
// fixture's screens: no error, no crash, no screen without a way on, and the same answers when the run is
// replayed from its scripts. DUSKVANE_MONKEY_SEED picks one seed and DUSKVANE_MONKEY_STEPS the number of
// moves, for longer runs by hand.
#include <cstdlib>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "robustness/game_copy.h"
#include "robustness/monkey.h"
#include "robustness/run_cases.h"
#include "support/temp_folder.h"

namespace robustness {
namespace {

constexpr uint64_t kSeeds[] = {1, 2, 3};
constexpr int kSteps = 60;

struct MonkeyCase {
  std::string fixture;  // empty: the game's content as it is
  std::string scene;
  uint64_t seed;
};

void PrintTo(const MonkeyCase& monkey, std::ostream* out) {
  *out << (monkey.fixture.empty() ? "the game" : "fixture " + monkey.fixture) << ", " << monkey.scene
       << ", seed " << monkey.seed;
}

std::vector<MonkeyCase> Cases() {
  std::vector<uint64_t> seeds(std::begin(kSeeds), std::end(kSeeds));
  if (const auto seed = FromEnvironment("DUSKVANE_MONKEY_SEED")) seeds = {*seed};
  std::vector<MonkeyCase> cases;
  for (const uint64_t seed : seeds) {
    for (const std::string& scene : ListedScenes(GameContent())) cases.push_back({"", scene, seed});
    for (const std::string& scene : FixtureScenes(Fixture("shop"))) cases.push_back({"shop", scene, seed});
  }
  return cases;
}

class Monkey : public ::testing::TestWithParam<MonkeyCase> {};

TEST_P(Monkey, PlaysWithoutErrorsOrDeadEndsAndRepeatsItself) {
  const MonkeyCase& monkey = GetParam();
  const engine::testing::TempFolder folder;
  const std::filesystem::path overlay =
      monkey.fixture.empty() ? std::filesystem::path() : Fixture(monkey.fixture);
  CopyContent(GameContent(), folder / "content", monkey.scene, overlay);

  MonkeySettings settings;
  settings.seed = monkey.seed;
  settings.steps = static_cast<int>(FromEnvironment("DUSKVANE_MONKEY_STEPS").value_or(kSteps));
  settings.content = folder / "content";
  settings.folder = folder / "first";
  const MonkeyRun run = PlayMonkey(settings);
  for (const std::string& failure : run.failures) ADD_FAILURE() << failure;
  if (!run.failures.empty()) return;

  if (const auto difference = ReplayDiffers(run, folder / "replay"))
    ADD_FAILURE() << "seed " << monkey.seed << ": the replay differs at " << *difference;
}

INSTANTIATE_TEST_SUITE_P(Scenes, Monkey, ::testing::ValuesIn(Cases()), [](const auto& info) {
  return RunName(info.param.fixture, info.param.scene, info.param.seed);
});

}  // namespace
}  // namespace robustness
