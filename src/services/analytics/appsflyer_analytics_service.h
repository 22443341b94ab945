#pragma once
// The attribution service's adapter: a won level becomes "af_level_achieved"; every other event is sent
// under its own key with its values as text.

#include <string>
#include <string_view>

#include "services/analytics/analytics_service.h"
#include "services/analytics/level_events.h"

namespace TarnwickGames::Analytics {

class AppsflyerAnalyticsService : public AnalyticsService, public LevelAchievedEvent::ILogger {
 public:
  static constexpr bool ServiceIsAvailable = true;

  /// Settings of the service's account; empty until the game has one.
  std::string DevKey;
  std::string AppId;

  void LevelAchieved(int levelIndex) override;
  void SendEventLog(const std::string& eventKey, const EventData& additionData) override;

  // The service's conversion callbacks: each only writes what it received to the service's log.
  static void onConversionDataSuccess(std::string_view conversionData);
  static void onConversionDataFail(std::string_view error);
  static void onAppOpenAttribution(std::string_view attributionData);
  static void onAppOpenAttributionFailure(std::string_view error);

  void Serialize(engine::Archive& archive) override;

 protected:
  /// Initialises and starts the service, debugging while the adapter's logger is on.
  void OnStart() override;
};

}  // namespace TarnwickGames::Analytics
