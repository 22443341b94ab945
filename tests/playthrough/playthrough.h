#pragma once
// The real program run in this process on the game's own content, with a fixture's scenes in place of
// the game's, and restarted as often as a test likes on one temporary data folder.

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/application.h"
#include "playthrough/program_run.h"
#include "support/temp_folder.h"
#include "support/world.h"

namespace testing_support {

class PlaythroughTest : public WorldTest {
 protected:
  using Outcome = ProgramRun::Outcome;

  void TearDown() override;

  /// Copies the game's content without its scenes, then the fixture folder of tests/playthrough/fixtures
  /// over it; the project starts with `firstScene`. The game's own scenes whose files `gameScenes` names
  /// are kept and listed after it.
  void UseFixture(const std::string& fixture, const std::string& firstScene,
                  const std::vector<std::string>& gameScenes = {});
  /// Copies the game's content, scenes included, and starts the project with `firstScene`.
  void UseGameScenes(const std::string& firstScene);
  /// Runs the program headless on the content and the data folder with `script`; `now` is the local time
  /// at the first frame.
  Outcome RunScript(const std::string& script, const std::string& now = kNow);
  /// Runs the program headless with a script that `next` writes as the program reads it, so that it
  /// can look at the world after the last frame; its empty answer ends the script. `now` is the local
  /// time at the first frame.
  Outcome RunPlayer(std::function<std::string()> next, const std::string& now = kNow,
                    const std::string& size = "540x960");

  static constexpr const char* kNow = "2026-01-31T10:00:00";
  /// Calls `hook` at that phase of every run.
  void OnStartup(engine::StartupPhase phase, std::function<void()> hook);

  engine::testing::TempFolder folder;
  std::filesystem::path content = folder / "content";
  std::filesystem::path data = folder / "data";

 private:
  std::vector<std::string> m_Hooks;
};

}  // namespace testing_support
