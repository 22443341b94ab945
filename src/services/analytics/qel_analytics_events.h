#pragma once
// The game's analytics events. Each kind is a namespace with an ILogger interface, which adapters
// implement, and sending functions, which callers reach through QelAnalyticsManager::Instance(). "days"
// is the whole days since the app first ran, read once per receiving adapter.

#include <string>
#include <string_view>
#include <vector>

#include "services/shared_codes.h"

class QelAnalyticsManager;

namespace QelAnalyticsEvents {

struct DaysSinceInstalledGettter {
  static int Get();
};

namespace ResourceEvent {
class ILogger {
 public:
  virtual ~ILogger() = default;
  virtual void ConsumeResource(const std::string& itemType, const std::string& itemId,
                               const std::string& resourceCurrency, float amount) = 0;
  virtual void AcquireResource(const std::string& itemType, const std::string& itemId,
                               const std::string& resourceCurrency, float amount) = 0;
};
void ConsumeResource(QelAnalyticsManager& manager, std::string itemType, std::string itemId,
                     std::string resourceCurrency, float amount);
void AcquireResource(QelAnalyticsManager& manager, std::string itemType, std::string itemId,
                     std::string resourceCurrency, float amount);
}  // namespace ResourceEvent

namespace AdEvents {
class ILogger {
 public:
  virtual ~ILogger() = default;
  virtual void InterstitialAdShowed(AdsLocation location, const std::vector<std::string>& parameters) = 0;
  virtual void RewardedAdCompleted(AdsLocation location, const std::vector<std::string>& parameters) = 0;
};
void InterstitialAdShowed(QelAnalyticsManager& manager, AdsLocation location,
                          std::vector<std::string> parameters);
void RewardedAdCompleted(QelAnalyticsManager& manager, AdsLocation location,
                         std::vector<std::string> parameters);
}  // namespace AdEvents

namespace ClickButtonEvent {
class ILogger {
 public:
  virtual ~ILogger() = default;
  virtual void ClickButton(const std::string& buttonName, int clickTimes) = 0;
};
void ClickButton(QelAnalyticsManager& manager, std::string buttonName, int clickTimes);
}  // namespace ClickButtonEvent

namespace FTUEEvent {
class ILogger {
 public:
  virtual ~ILogger() = default;
  /// `status` is 0 when a tutorial step starts and 1 when it is completed; `type` names the step.
  virtual void LogFTUEEvent(int status, const std::string& type) = 0;
};
/// Sent at most once per install for each status and type.
void LogFTUEEvent(QelAnalyticsManager& manager, int status, std::string type);
/// Whether the event was sent before on this install; marks it as sent when it was not.
bool CheckIfEventHasRaised(std::string_view eventID);
inline constexpr const char* kRaisedKeyPrefix = "HasRaisedEvent_";
}  // namespace FTUEEvent

namespace LevelProgressionEvent {
class ILogger {
 public:
  virtual ~ILogger() = default;
  /// `levelStatus` is "Start", "Complete" or "Fail"; `levelIndex` the one-based level number.
  virtual void LevelProgression(const std::string& levelStatus, int levelIndex) = 0;
};
void LevelStarted(QelAnalyticsManager& manager, int levelIndex);
void LevelArchived(QelAnalyticsManager& manager, int levelIndex);
void LevelFailed(QelAnalyticsManager& manager, int levelIndex);
}  // namespace LevelProgressionEvent

namespace TrophyRoadEvent {
class ILogger {
 public:
  virtual ~ILogger() = default;
  virtual void ReachMilestone(int milestone, int daysSinceInstall) = 0;
};
/// `milestone` is the milestone's required medal count.
void ReachMilestone(QelAnalyticsManager& manager, int milestone);
}  // namespace TrophyRoadEvent

namespace UpgradableEvent {
class ILogger {
 public:
  virtual ~ILogger() = default;
  virtual void Upgrade(const std::string& type, const std::string& name, int formIndex,
                       int upgradeStepIndex) = 0;
  virtual void Owned(const std::string& type, const std::string& status, int count, int daysSinceInstall) = 0;
};
void Upgrade(QelAnalyticsManager& manager, std::string type, std::string name, int formIndex,
             int upgradeStepIndex);
void Owned(QelAnalyticsManager& manager, std::string type, std::string status, int count);
}  // namespace UpgradableEvent

namespace PVPEvent {
class ILogger {
 public:
  virtual ~ILogger() = default;
  virtual void UnlockPVP(int arena, int daysSinceInstall) = 0;
  virtual void Match(int count, int daysSinceInstall) = 0;
  virtual void LogPVPStatus(const std::string& status, int arena, int timesPlayed) = 0;
  virtual void LogPVPVictoryOrDefeated(const std::string& status, int arena, int timesPlayed,
                                       int timeEndRound) = 0;
  virtual void LogAIProfile(const std::string& profileName, const std::string& advantageState,
                            const std::string& status) = 0;
  virtual void Streak(const std::string& status, int count) = 0;
  virtual void Ranking(int rank, int daysSinceInstall) = 0;
};
void UnlockPVP(QelAnalyticsManager& manager, int arena);
void Match(QelAnalyticsManager& manager, int count);
void LogPVPStatus(QelAnalyticsManager& manager, std::string status, int arena, int timesPlayed);
void LogPVPVictoryOrDefeated(QelAnalyticsManager& manager, std::string status, int arena, int timesPlayed,
                             int timeEndRound);
void LogAIProfile(QelAnalyticsManager& manager, std::string profileName, std::string advantageState,
                  std::string status);
void Streak(QelAnalyticsManager& manager, std::string status, int count);
void Ranking(QelAnalyticsManager& manager, int rank);
}  // namespace PVPEvent

namespace FightingEvent {
class ILogger {
 public:
  virtual ~ILogger() = default;
  virtual void LogSkillPerformedCount(int formIndex, int skillIndex, int count) = 0;
};
void LogSkillPerformedCount(QelAnalyticsManager& manager, int formIndex, int skillIndex, int count);
}  // namespace FightingEvent

}  // namespace QelAnalyticsEvents
