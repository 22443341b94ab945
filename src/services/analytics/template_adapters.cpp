/*
 * Turns level events into what each service's adapter reports. The game-analytics adapter sends
 * progression events to the engine's service, which its OnCreate initialises. The AppMetrica and
 * Adjust adapters end in a log line.
 */
#include "services/analytics/template_adapters.h"

#include <fmt/format.h>

#include "engine/platform/analytics_services.h"

namespace TarnwickGames::Analytics {

void GameAnalyticsService::OnCreate() { engine::GameAnalytics::Initialize(); }

// The status travels as an int, so the header needs no engine type; callers must pass a
// ProgressionStatus value, as the cast checks nothing. Index 0 is logged as level 0 but sent as
// "Boss1".
void GameAnalyticsService::SendProgression(int levelIndex, int status) {
  logger.Log(fmt::format("Game analytics level {}", levelIndex));
  engine::GameAnalytics::AddProgressionEvent(static_cast<engine::ProgressionStatus>(status),
                                             fmt::format("Boss{}", levelIndex + 1));
}

void GameAnalyticsService::LevelStarted(int levelIndex) {
  SendProgression(levelIndex, static_cast<int>(engine::ProgressionStatus::Start));
}
void GameAnalyticsService::LevelAchieved(int levelIndex) {
  SendProgression(levelIndex, static_cast<int>(engine::ProgressionStatus::Complete));
}
void GameAnalyticsService::LevelFailed(int levelIndex) {
  SendProgression(levelIndex, static_cast<int>(engine::ProgressionStatus::Fail));
}

void GameAnalyticsService::SendEventLog(const std::string& eventKey, const EventData&) {
  logger.Log(fmt::format("Game analytics event {}", eventKey));
}

void AppMetricaAnalyticsService::LevelStarted(int levelIndex) {
  logger.Log(fmt::format("AppMetrica level started {}", levelIndex));
  // The number stays zero-based while the name counts from one: index 4 gives level_number 4 and
  // level_name "level_5".
  SendEventLog("level_start", {{"level_number", int64_t{levelIndex}},
                               {"level_name", fmt::format("level_{}", levelIndex + 1)}});
}

void AppMetricaAnalyticsService::LevelAchieved(int levelIndex) {
  logger.Log(fmt::format("AppMetrica level achieved {}", levelIndex));
  SendEventLog("level_finish", {{"level_number", int64_t{levelIndex}},
                                {"level_name", fmt::format("level_{}", levelIndex + 1)}});
}

// Only the key reaches the log; the level number and name built by the callers above are dropped
// here.
void AppMetricaAnalyticsService::SendEventLog(const std::string& eventKey, const EventData&) {
  logger.Log(fmt::format("AppMetrica event {}", eventKey));
}

void AdjustAnalyticsService::SendEventLog(const std::string&, const EventData&) {
  logger.Log("Not actually logging since log event required setup on dashboard");
}

}  // namespace TarnwickGames::Analytics
