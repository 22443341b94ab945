#pragma once
// A world on the game's own content folder, for tests of what the shipped content does; any error
// logged during the test fails it.

#include <gtest/gtest.h>

#include <string>

#include "engine/content/content.h"
#include "engine/core/input.h"
#include "support/world.h"

namespace testing_support {

class GameContentTest : public WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    engine::Content::Open(std::string(DUSKVANE_SOURCE_DIR) + "/content");
  }
  void TearDown() override {
    for (const engine::LogEntry& error : Errors()) ADD_FAILURE() << error.message;
    engine::Input::Reset();
    engine::Content::Close();
    WorldTest::TearDown();
  }
};

}  // namespace testing_support
