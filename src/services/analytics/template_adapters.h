#pragma once
// The template hub's adapters that need no waiting: the game-analytics one, one that only builds and logs
// its events, and the stubs that receive events and pass nothing on.

#include <string>

#include "services/analytics/analytics_service.h"
#include "services/analytics/level_events.h"

namespace TarnwickGames::Analytics {

/// Level events become game-analytics progression events named "Boss1", "Boss2", … (index + 1).
class GameAnalyticsService : public AnalyticsService,
                             public LevelStartedEvent::ILogger,
                             public LevelAchievedEvent::ILogger,
                             public LevelFailedEvent::ILogger {
 public:
  void LevelStarted(int levelIndex) override;
  void LevelAchieved(int levelIndex) override;
  void LevelFailed(int levelIndex) override;
  /// Logs the key; nothing is sent.
  void SendEventLog(const std::string& eventKey, const EventData& additionData) override;

 protected:
  /// Initialises the game-analytics service.
  void OnCreate() override;

 private:
  void SendProgression(int levelIndex, int status);
};

/// Builds "level_start" and "level_finish" events and only logs them.
class AppMetricaAnalyticsService : public AnalyticsService,
                                   public LevelStartedEvent::ILogger,
                                   public LevelAchievedEvent::ILogger {
 public:
  void LevelStarted(int levelIndex) override;
  void LevelAchieved(int levelIndex) override;
  void SendEventLog(const std::string& eventKey, const EventData& additionData) override;
};

/// Its events need setting up on the service's dashboard first, so it only says that it sends nothing.
class AdjustAnalyticsService : public AnalyticsService {
 public:
  void SendEventLog(const std::string& eventKey, const EventData& additionData) override;
};

/// Takes the typed started and achieved events and does nothing with them or with the rest.
class ZorvelAnalyticsService : public AnalyticsService,
                               public LevelStartedEvent::ILogger,
                               public LevelAchievedEvent::ILogger {
 public:
  void LevelStarted(int) override {}
  void LevelAchieved(int) override {}
  void SendEventLog(const std::string&, const EventData&) override {}
};

// Stubs for services the game does not use: every event reaches them as a keyed event that goes nowhere.
class DrelkAnalyticsService : public AnalyticsService {
 public:
  void SendEventLog(const std::string&, const EventData&) override {}
};
class FlurryAnalyticsService : public AnalyticsService {
 public:
  void SendEventLog(const std::string&, const EventData&) override {}
};
class NorvaneAnalyticsService : public AnalyticsService {
 public:
  void SendEventLog(const std::string&, const EventData&) override {}
};

}  // namespace TarnwickGames::Analytics
