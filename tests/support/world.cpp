/*
 * Gives each test an empty world and a record of what the engine logs. SetUp clears the world,
 * points both data paths at a new temporary folder and only then starts collecting entries.
 * TearDown clears the world while the callback is still attached, so entries logged by that
 * clearing are collected too. Errors and Logged search the collected list.
 */
#include "support/world.h"

#include <filesystem>

#include "app/register_all.h"
#include "engine/core/application.h"
#include "engine/core/world.h"
#include "engine/platform/device.h"

namespace testing_support {

void WorldTest::SetUp() {
  app::RegisterAll();
  engine::World::Reset();
  m_Folders = std::make_unique<engine::testing::TempFolder>();
  std::filesystem::create_directories(*m_Folders / "data");
  engine::SetPersistentDataFolder(*m_Folders / "data");
  engine::Application::SetPersistentDataPath((*m_Folders / "data").string());
  engine::Log::SetEchoToStandardError(false);
  engine::Log::ResetErrorCount();
  // The log may be written from any thread.
  m_Callback = engine::Log::AddCallback([this](const engine::LogEntry& entry) {
    std::lock_guard lock(m_LogLock);
    log.push_back(entry);
  });
}

void WorldTest::TearDown() {
  engine::World::Reset();
  // The callback captures this fixture, so it has to be gone before the fixture is destroyed.
  engine::Log::RemoveCallback(m_Callback);
  engine::Log::SetEchoToStandardError(true);
}

void WorldTest::Frames(int count) { engine::World::RunFrames(count); }

std::vector<engine::LogEntry> WorldTest::Errors() const {
  std::vector<engine::LogEntry> errors;
  for (const auto& entry : log) {
    if (entry.type == engine::LogType::Error || entry.type == engine::LogType::Exception)
      errors.push_back(entry);
  }
  return errors;
}

bool WorldTest::Logged(engine::LogType type, const std::string& part) const {
  for (const auto& entry : log) {
    if (entry.type == type && entry.message.find(part) != std::string::npos) return true;
  }
  return false;
}

}  // namespace testing_support
