#pragma once
// A world whose content is a temporary folder that the test writes file by file; whatever content the
// test opened is closed at its end.

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/content/content.h"
#include "support/temp_folder.h"
#include "support/world.h"

namespace testing_support {

class ContentFolderTest : public WorldTest {
 protected:
  void TearDown() override {
    engine::Content::Close();
    WorldTest::TearDown();
  }
  /// Writes one file of the content, `path` relative to the folder, making its folders first.
  void Write(const std::string& path, const std::string& text) {
    std::filesystem::create_directories((folder / path).parent_path());
    std::ofstream(folder / path) << text;
  }

  engine::testing::TempFolder folder;
};

}  // namespace testing_support
