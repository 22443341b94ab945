#pragma once
// The template's level events: started, achieved (won) and failed, each with the zero-based index of the
// level in the level list. Callers test AnalyticsManager::Instance() first and send nothing without a hub.

namespace TarnwickGames::Analytics {

class AnalyticsManager;

/// The generic table of every level event holds this key with the index.
inline constexpr const char* kLevelIndexKey = "level_index";

namespace LevelStartedEvent {
inline constexpr const char* kEventKey = "level_started";
class ILogger {
 public:
  virtual ~ILogger() = default;
  virtual void LevelStarted(int levelIndex) = 0;
};
void LevelStarted(AnalyticsManager& manager, int levelIndex);
}  // namespace LevelStartedEvent

namespace LevelAchievedEvent {
inline constexpr const char* kEventKey = "level_achieved";
class ILogger {
 public:
  virtual ~ILogger() = default;
  virtual void LevelAchieved(int levelIndex) = 0;
};
void LevelAchieved(AnalyticsManager& manager, int levelIndex);
}  // namespace LevelAchievedEvent

namespace LevelFailedEvent {
inline constexpr const char* kEventKey = "level_failed";
class ILogger {
 public:
  virtual ~ILogger() = default;
  virtual void LevelFailed(int levelIndex) = 0;
};
void LevelFailed(AnalyticsManager& manager, int levelIndex);
}  // namespace LevelFailedEvent

}  // namespace TarnwickGames::Analytics
