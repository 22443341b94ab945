/*
 * Delivers the template's level events through its hub. Each public function logs the event and
 * hands its key and interface method to Send, which supplies the hub with the cast, the typed call
 * and the generic fallback.
 */
#include "services/analytics/level_events.h"

#include <fmt/format.h>

#include <exception>

#include "engine/core/log.h"
#include "services/analytics/analytics_manager.h"

namespace TarnwickGames::Analytics {
namespace {

/// Fans one level event out; an adapter's error is logged and ends this event's fan-out there.
template <typename Logger>
void Send(AnalyticsManager& manager, const char* eventKey, int levelIndex, void (Logger::*call)(int)) {
  // Keeps an adapter's std::exception from reaching the code that reported the level.
  try {
    // Null from the cast is what sends the hub to the generic callback. It must be a dynamic_cast,
    // because Logger and AnalyticsService are unrelated types that only meet in a concrete
    // adapter.
    manager.LogEvent<Logger>([](AnalyticsService& service) { return dynamic_cast<Logger*>(&service); },
                             [&](Logger& logger) { (logger.*call)(levelIndex); },
                             [&](AnalyticsService& service) {
                               service.SendEventLog(eventKey, {{kLevelIndexKey, int64_t{levelIndex}}});
                             });
  } catch (const std::exception& error) {
    engine::Log::Error(fmt::format("Analytics event {} failed: {}", eventKey, error.what()), &manager);
  }
}

}  // namespace

void LevelStartedEvent::LevelStarted(AnalyticsManager& manager, int levelIndex) {
  manager.logger().Log(fmt::format("Send started level {}", levelIndex));
  // The method pointer also fixes the template's Logger type, so the key and the interface of an
  // event are paired here.
  Send(manager, kEventKey, levelIndex, &ILogger::LevelStarted);
}

void LevelAchievedEvent::LevelAchieved(AnalyticsManager& manager, int levelIndex) {
  manager.logger().Log(fmt::format("Send ended level {}", levelIndex));
  Send(manager, kEventKey, levelIndex, &ILogger::LevelAchieved);
}

void LevelFailedEvent::LevelFailed(AnalyticsManager& manager, int levelIndex) {
  manager.logger().Log(fmt::format("Send failed level {}", levelIndex));
  Send(manager, kEventKey, levelIndex, &ILogger::LevelFailed);
}

}  // namespace TarnwickGames::Analytics
