#pragma once
// The one world fixture: every test starts on a clean engine, with the log collected, and with the data
// and settings folders in a temporary folder of its own, so that no test reaches the player's files.

#include <gtest/gtest.h>

#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "support/temp_folder.h"

namespace testing_support {

class WorldTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  /// Runs frames of 1/60 s.
  void Frames(int count);
  /// Log entries at error or exception level since the test began.
  std::vector<engine::LogEntry> Errors() const;
  bool Logged(engine::LogType type, const std::string& part) const;

  std::vector<engine::LogEntry> log;

 private:
  int m_Callback = 0;
  std::mutex m_LogLock;
  std::unique_ptr<engine::testing::TempFolder> m_Folders;
};

}  // namespace testing_support
