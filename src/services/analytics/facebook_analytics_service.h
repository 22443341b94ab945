#pragma once
// The social network's adapter: level started and achieved become app events, everything else arrives
// as a keyed app event. An event sent before the service is initialised waits for it, a frame at a time.

#include <string>

#include "services/analytics/analytics_service.h"
#include "services/analytics/level_events.h"

namespace TarnwickGames::Analytics {

class FacebookAnalyticsService : public AnalyticsService,
                                 public LevelStartedEvent::ILogger,
                                 public LevelAchievedEvent::ILogger {
 public:
  void LevelStarted(int levelIndex) override;
  void LevelAchieved(int levelIndex) override;
  void SendEventLog(const std::string& eventKey, const EventData& additionData) override;

  /// The service's callbacks.
  static void OnInitialized();
  /// The service's overlay hides the game (false) or shows it again (true): the game stops meanwhile.
  static void OnHideUnity(bool isGameShown);

 protected:
  /// Reports the app as activated, initialising the service first when it is not.
  void OnCreate() override;

 private:
  void SendAppEvent(std::string eventName, EventData parameters);
};

}  // namespace TarnwickGames::Analytics
