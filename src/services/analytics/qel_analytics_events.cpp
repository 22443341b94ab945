/*
 * Sends the game's events: each function wraps its arguments in a lambda, and the manager's Send
 * runs it on the enabled adapters that implement the event's ILogger. The fan-out finishes before
 * the function returns, so capturing the parameters by reference is valid. Tutorial events alone
 * pass a gate first, a marker in PlayerPrefs that stops repeats.
 */
#include "services/analytics/qel_analytics_events.h"

#include <fmt/format.h>

#include "engine/platform/player_prefs.h"
#include "framework/data/date_time_utils.h"
#include "services/analytics/qel_analytics_manager.h"

namespace QelAnalyticsEvents {

// Events that carry an age all take it from here, so they count days the same way.
int DaysSinceInstalledGettter::Get() { return DateTimeUtils::DaysSinceInstalled(); }

// Spending and gaining are told apart by the method called, not by the sign of the amount, which
// passes unchanged.
void ResourceEvent::ConsumeResource(QelAnalyticsManager& manager, std::string itemType, std::string itemId,
                                    std::string resourceCurrency, float amount) {
  manager.Send<ILogger>([&](ILogger& l) { l.ConsumeResource(itemType, itemId, resourceCurrency, amount); });
}

void ResourceEvent::AcquireResource(QelAnalyticsManager& manager, std::string itemType, std::string itemId,
                                    std::string resourceCurrency, float amount) {
  manager.Send<ILogger>([&](ILogger& l) { l.AcquireResource(itemType, itemId, resourceCurrency, amount); });
}

void AdEvents::InterstitialAdShowed(QelAnalyticsManager& manager, AdsLocation location,
                                    std::vector<std::string> parameters) {
  // The location travels as an enum value, and the receiving adapter turns it into its own
  // placement text.
  manager.Send<ILogger>([&](ILogger& l) { l.InterstitialAdShowed(location, parameters); });
}

void AdEvents::RewardedAdCompleted(QelAnalyticsManager& manager, AdsLocation location,
                                   std::vector<std::string> parameters) {
  manager.Send<ILogger>([&](ILogger& l) { l.RewardedAdCompleted(location, parameters); });
}

void ClickButtonEvent::ClickButton(QelAnalyticsManager& manager, std::string buttonName, int clickTimes) {
  // The count is a total supplied by the caller; ButtonClickAnalyticsEmitter stores it before
  // sending.
  manager.Send<ILogger>([&](ILogger& l) { l.ClickButton(buttonName, clickTimes); });
}

// Tests and marks in one step, so a call made only to look uses the event up. For the id
// "0FTUEMove" the key is "HasRaisedEvent_0FTUEMove": the first call stores 1 and returns false,
// and later calls return true.
bool FTUEEvent::CheckIfEventHasRaised(std::string_view eventID) {
  const std::string key = kRaisedKeyPrefix + std::string(eventID);
  if (engine::PlayerPrefs::GetInt(key, 0) == 1) return true;
  engine::PlayerPrefs::SetInt(key, 1);
  return false;
}

// The id joins status and type, so the start and the completion of one step are gated separately,
// as "0FTUEMove" and "1FTUEMove".
void FTUEEvent::LogFTUEEvent(QelAnalyticsManager& manager, int status, std::string type) {
  // Marked before the fan-out: a step reported while no adapter listens is not reported again.
  if (CheckIfEventHasRaised(fmt::format("{}FTUE{}", status, type))) return;
  manager.Send<ILogger>([&](ILogger& l) { l.LogFTUEEvent(status, type); });
}

void LevelProgressionEvent::LevelStarted(QelAnalyticsManager& manager, int levelIndex) {
  manager.Send<ILogger>([&](ILogger& l) { l.LevelProgression("Start", levelIndex); });
}

// Reports the word "Complete", not the function's name. QelGameAnalyticsService puts the word into
// its event name, so changing it changes what is sent.
void LevelProgressionEvent::LevelArchived(QelAnalyticsManager& manager, int levelIndex) {
  manager.Send<ILogger>([&](ILogger& l) { l.LevelProgression("Complete", levelIndex); });
}

void LevelProgressionEvent::LevelFailed(QelAnalyticsManager& manager, int levelIndex) {
  manager.Send<ILogger>([&](ILogger& l) { l.LevelProgression("Fail", levelIndex); });
}

void TrophyRoadEvent::ReachMilestone(QelAnalyticsManager& manager, int milestone) {
  // With no receiving adapter the lambda never runs and the days are not computed.
  manager.Send<ILogger>([&](ILogger& l) { l.ReachMilestone(milestone, DaysSinceInstalledGettter::Get()); });
}

void UpgradableEvent::Upgrade(QelAnalyticsManager& manager, std::string type, std::string name, int formIndex,
                              int upgradeStepIndex) {
  // The step has to be zero-based, since QelGameAnalyticsService adds one when it builds the name.
  manager.Send<ILogger>([&](ILogger& l) { l.Upgrade(type, name, formIndex, upgradeStepIndex); });
}

void UpgradableEvent::Owned(QelAnalyticsManager& manager, std::string type, std::string status, int count) {
  manager.Send<ILogger>([&](ILogger& l) { l.Owned(type, status, count, DaysSinceInstalledGettter::Get()); });
}

void PVPEvent::UnlockPVP(QelAnalyticsManager& manager, int arena) {
  // The arena is zero-based here for the same reason: arena 0 is written as 1.
  manager.Send<ILogger>([&](ILogger& l) { l.UnlockPVP(arena, DaysSinceInstalledGettter::Get()); });
}

void PVPEvent::Match(QelAnalyticsManager& manager, int count) {
  manager.Send<ILogger>([&](ILogger& l) { l.Match(count, DaysSinceInstalledGettter::Get()); });
}

void PVPEvent::LogPVPStatus(QelAnalyticsManager& manager, std::string status, int arena, int timesPlayed) {
  manager.Send<ILogger>([&](ILogger& l) { l.LogPVPStatus(status, arena, timesPlayed); });
}

void PVPEvent::LogPVPVictoryOrDefeated(QelAnalyticsManager& manager, std::string status, int arena,
                                       int timesPlayed, int timeEndRound) {
  // QelGameAnalyticsService accepts this event but sends nothing for it.
  manager.Send<ILogger>(
      [&](ILogger& l) { l.LogPVPVictoryOrDefeated(status, arena, timesPlayed, timeEndRound); });
}

void PVPEvent::LogAIProfile(QelAnalyticsManager& manager, std::string profileName, std::string advantageState,
                            std::string status) {
  // These texts become parts of a colon-separated event name in QelGameAnalyticsService, so a
  // colon inside one would add a level to that name.
  manager.Send<ILogger>([&](ILogger& l) { l.LogAIProfile(profileName, advantageState, status); });
}

void PVPEvent::Streak(QelAnalyticsManager& manager, std::string status, int count) {
  manager.Send<ILogger>([&](ILogger& l) { l.Streak(status, count); });
}

void PVPEvent::Ranking(QelAnalyticsManager& manager, int rank) {
  // Unlike an arena, the rank gets no offset later, so the caller passes the number that should
  // appear.
  manager.Send<ILogger>([&](ILogger& l) { l.Ranking(rank, DaysSinceInstalledGettter::Get()); });
}

void FightingEvent::LogSkillPerformedCount(QelAnalyticsManager& manager, int formIndex, int skillIndex,
                                           int count) {
  // Form and skill are zero-based indices, while the count is a plain number.
  manager.Send<ILogger>([&](ILogger& l) { l.LogSkillPerformedCount(formIndex, skillIndex, count); });
}

}  // namespace QelAnalyticsEvents
