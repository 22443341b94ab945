#pragma once
// QelGameAnalyticsService: the game's events as the game-analytics service receives them. Currency flows
// become resource events, ads ad events with a placement text, tutorial steps progression events, and the
// rest design events with colon-separated identifiers. Those texts are what the dashboards read, so
// their formats stay as they are.

#include <string>
#include <vector>

#include "services/analytics/analytics_service.h"
#include "services/analytics/qel_analytics_events.h"
#include "services/shared_codes.h"

class QelGameAnalyticsService : public TarnwickGames::Analytics::AnalyticsService,
                                public QelAnalyticsEvents::ResourceEvent::ILogger,
                                public QelAnalyticsEvents::AdEvents::ILogger,
                                public QelAnalyticsEvents::FightingEvent::ILogger,
                                public QelAnalyticsEvents::PVPEvent::ILogger,
                                public QelAnalyticsEvents::FTUEEvent::ILogger,
                                public QelAnalyticsEvents::ClickButtonEvent::ILogger,
                                public QelAnalyticsEvents::UpgradableEvent::ILogger,
                                public QelAnalyticsEvents::TrophyRoadEvent::ILogger,
                                public QelAnalyticsEvents::LevelProgressionEvent::ILogger {
 public:
  static constexpr const char* kAdNetwork = "ZorvelAds";

  /// Sends nothing.
  void SendEventLog(const std::string& eventKey,
                    const TarnwickGames::Analytics::EventData& additionData) override;

  void ConsumeResource(const std::string& itemType, const std::string& itemId,
                       const std::string& resourceCurrency, float amount) override;
  void AcquireResource(const std::string& itemType, const std::string& itemId,
                       const std::string& resourceCurrency, float amount) override;
  void InterstitialAdShowed(AdsLocation location, const std::vector<std::string>& parameters) override;
  void RewardedAdCompleted(AdsLocation location, const std::vector<std::string>& parameters) override;
  void LogSkillPerformedCount(int formIndex, int skillIndex, int count) override;
  void UnlockPVP(int arena, int daysSinceInstall) override;
  void Match(int count, int daysSinceInstall) override;
  void LogPVPStatus(const std::string& status, int arena, int timesPlayed) override;
  /// Sends nothing.
  void LogPVPVictoryOrDefeated(const std::string& status, int arena, int timesPlayed,
                               int timeEndRound) override;
  void LogAIProfile(const std::string& profileName, const std::string& advantageState,
                    const std::string& status) override;
  void Streak(const std::string& status, int count) override;
  void Ranking(int rank, int daysSinceInstall) override;
  void LogFTUEEvent(int status, const std::string& type) override;
  /// Sends nothing: the click count stays in the preference store.
  void ClickButton(const std::string& buttonName, int clickTimes) override;
  /// Sends the name and the step; type and form are not sent.
  void Upgrade(const std::string& type, const std::string& name, int formIndex,
               int upgradeStepIndex) override;
  /// Sends the status, count and days; the name is not sent.
  void Owned(const std::string& name, const std::string& status, int count, int daysSinceInstall) override;
  void ReachMilestone(int milestone, int daysSinceInstall) override;
  void LevelProgression(const std::string& levelStatus, int levelIndex) override;

  void GANewDesignEvent(const std::string& eventName);

  /// The placement text of an ad location; "None" for None and for values without a placement.
  static std::string ToGAAdsLocation(AdsLocation location);

 protected:
  /// Starts the publisher's service. The game-analytics service is initialised elsewhere.
  void OnCreate() override;

 private:
  static void OnHalvaneSagevineReady() {}
  /// The placement text with the parameters put into its {0}, {1}, … places.
  static std::string Placement(AdsLocation location, const std::vector<std::string>& parameters);
};
