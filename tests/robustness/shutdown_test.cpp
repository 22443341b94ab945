// The end of a run: the scenes are destroyed while the content and the preferences are still open, so
// that what an object does as it goes (a last save) reaches the data folder, and an error then still
// sets the exit status.
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/program.h"
#include "engine/core/application.h"
#include "engine/core/component.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/platform/player_prefs.h"
#include "engine/platform/preferences.h"
#include "support/temp_folder.h"
#include "support/world.h"

namespace {

/// Stores a preference as it is destroyed, and logs an error when asked to.
class LastWords : public engine::Component {
 public:
  static inline bool failing = false;

 protected:
  void OnDestroy() override {
    engine::PlayerPrefs::SetInt("last words", 1);
    if (failing) engine::Log::Error("could not say goodbye");
  }
};

class ShutdownTest : public testing_support::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    LastWords::failing = false;
    engine::StartupHooks::Add(engine::StartupPhase::AfterSceneLoad, "last words", [] {
      engine::SceneObject& keeper = engine::SceneObject::Create("Keeper");
      keeper.AddComponent<LastWords>();
      engine::Scenes::DontDestroyOnLoad(keeper);
      engine::SceneObject::Create("Scene object").AddComponent<LastWords>();
    });
  }
  void TearDown() override {
    engine::StartupHooks::Remove("last words");
    WorldTest::TearDown();
  }

  int Run() {
    std::ofstream(folder / "script.txt") << "wait 2\n";
    const std::string content = std::string(DUSKVANE_SOURCE_DIR) + "/tests/app/fixtures/game";
    const std::vector<std::string> arguments = {
        "duskvane",    "--content",  content,    "--data-dir",
        data.string(), "--headless", "--script", (folder / "script.txt").string()};
    std::vector<const char*> argv;
    for (const std::string& argument : arguments) argv.push_back(argument.c_str());
    std::istringstream in;
    std::ostringstream out, err;
    return app::Run(static_cast<int>(argv.size()), argv.data(), in, out, err);
  }

  engine::testing::TempFolder folder;
  std::filesystem::path data = folder / "data";
};

TEST_F(ShutdownTest, WhatObjectsStoreAsTheyGoAtTheEndIsKept) {
  ASSERT_EQ(Run(), 0);
  EXPECT_EQ(engine::SqlitePreferences(data / "preferences.db").GetInt("last words"), 1);
}

TEST_F(ShutdownTest, AnErrorAsTheScenesGoSetsTheExitStatus) {
  LastWords::failing = true;
  EXPECT_EQ(Run(), 1);
}

}  // namespace
