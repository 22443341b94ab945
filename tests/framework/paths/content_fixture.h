#pragma once
// A small game written into a temporary folder: the project, a scene and whatever else a test needs.
// The scene's floor is 20 m square with its top at y = 0; walls go on the "Walls" layer, which the
// navigation mesh bakes as obstacles when the scene loads.

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/content/content.h"
#include "engine/core/scene.h"
#include "support/content_folder.h"
#include "support/temp_folder.h"

namespace paths_test {

inline constexpr const char* kFloor =
    "  - name: Floor\n"
    "    position: [0, -0.5, 0]\n"
    "    components:\n"
    "      - {type: BoxCollider, m_Size: [20, 1, 20]}\n";

class ContentTest : public testing_support::ContentFolderTest {
 protected:
  /// Writes the scene "Main" of these objects, opens the content and loads the scene.
  void LoadScene(const std::string& objects) {
    Write("project.yaml",
          "scenes: [Main]\ntags: [Player, Enemy]\nlayers: [Default, TransparentFX, Ignore Raycast, Walls]\n");
    Write("scenes/main.yaml", "scene: Main\nobjects:\n" + objects);
    engine::Content::Open(folder.path());
    ASSERT_NE(engine::Scenes::LoadSceneNow("Main"), nullptr);
    ASSERT_TRUE(Errors().empty()) << Errors().front().message;
  }
};

}  // namespace paths_test
