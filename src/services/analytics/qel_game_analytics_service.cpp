/*
 * Translates the game's events into GameAnalytics calls. OnCreate hooks a listener to the
 * publisher service and initialises it. Resource, ad and tutorial events have dedicated calls,
 * while the others that are sent become design events, whose colon-separated names carry the
 * values as text. Zero-based indices become one-based as those names are built, and events whose
 * method is empty are accepted and dropped.
 */
#include "services/analytics/qel_game_analytics_service.h"

#include <fmt/args.h>
#include <fmt/format.h>

#include "engine/platform/analytics_services.h"

using engine::GameAnalytics;

void QelGameAnalyticsService::OnCreate() {
  // The listener is added before Initialize, so a ready signal raised during initialisation still
  // finds it.
  engine::Publisher::AddReadyListener(&QelGameAnalyticsService::OnHalvaneSagevineReady);
  engine::Publisher::Initialize();
}

// The base declares this pure virtual, so it needs a body; a keyed event handed to this adapter is
// dropped.
void QelGameAnalyticsService::SendEventLog(const std::string&, const TarnwickGames::Analytics::EventData&) {}

void QelGameAnalyticsService::ConsumeResource(const std::string& itemType, const std::string& itemId,
                                              const std::string& resourceCurrency, float amount) {
  // The argument order differs from the method's own: currency and amount come before item type
  // and id. Sink marks the amount as spent, so it needs no minus sign.
  GameAnalytics::AddResourceEvent(engine::ResourceFlow::Sink, resourceCurrency, amount, itemType, itemId);
}

void QelGameAnalyticsService::AcquireResource(const std::string& itemType, const std::string& itemId,
                                              const std::string& resourceCurrency, float amount) {
  GameAnalytics::AddResourceEvent(engine::ResourceFlow::Source, resourceCurrency, amount, itemType, itemId);
}

std::string QelGameAnalyticsService::ToGAAdsLocation(AdsLocation location) {
  switch (location) {
    case AdsLocation::RVFreeBoxIAPShop:
      return "RV:FreeBox:IAPShop";
    case AdsLocation::RVFreeBoxMainScreen:
      return "RV:FreeBox:MainScreen";
    case AdsLocation::RVFreeMoneyMainScreen:
      return "RV:FreeMoney:MainScreen";
    case AdsLocation::RVFreeMoneyPVPChooseArena:
      return "RV:FreeMoney:PVPChooseArena";
    case AdsLocation::RV_PVPEndingVictory_DoubleMoney:
      return "RV:PvPEnding:Victory_DoubleMoney";
    case AdsLocation::RV_PVPEndingDefeated_GetBackMoney:
      return "RV:PvPEnding:Defeated_GetBackMoney";
    // A location without a case of its own is still reported, under this name.
    default:
      return "None";
  }
}

// Uses the location's text as the format string, with the parameters as its arguments in order.
// Their number is known only at run time, hence the dynamic store and vformat. The present texts
// hold no replacement fields and fmt ignores surplus arguments, so RVFreeBoxMainScreen gives
// "RV:FreeBox:MainScreen" for any list. A text with more fields than parameters would make fmt
// throw.
std::string QelGameAnalyticsService::Placement(AdsLocation location,
                                               const std::vector<std::string>& parameters) {
  fmt::dynamic_format_arg_store<fmt::format_context> arguments;
  for (const std::string& parameter : parameters) arguments.push_back(parameter);
  return fmt::vformat(ToGAAdsLocation(location), arguments);
}

void QelGameAnalyticsService::InterstitialAdShowed(AdsLocation location,
                                                   const std::vector<std::string>& parameters) {
  GameAnalytics::AddAdEvent(engine::AdAction::Show, engine::AdType::Interstitial, kAdNetwork,
                            Placement(location, parameters));
}

void QelGameAnalyticsService::RewardedAdCompleted(AdsLocation location,
                                                  const std::vector<std::string>& parameters) {
  // A completed ad is recorded as a reward received, not as a show, so the action differs from the
  // interstitial's as well as the type.
  GameAnalytics::AddAdEvent(engine::AdAction::RewardReceived, engine::AdType::RewardedVideo, kAdNetwork,
                            Placement(location, parameters));
}

void QelGameAnalyticsService::LevelProgression(const std::string& levelStatus, int levelIndex) {
  // The level number is already one-based and gets no offset: "Fail" with 3 gives
  // "Level:Fail:Level_3".
  GameAnalytics::AddDesignEvent(fmt::format("Level:{}:Level_{}", levelStatus, levelIndex));
}

void QelGameAnalyticsService::LogFTUEEvent(int status, const std::string& type) {
  // Only 0 counts as a start; any other status is sent as a completion.
  GameAnalytics::AddProgressionEvent(
      status == 0 ? engine::ProgressionStatus::Start : engine::ProgressionStatus::Complete, type);
}

void QelGameAnalyticsService::ReachMilestone(int milestone, int daysSinceInstall) {
  // A milestone of 200 medals reached on day 3 gives "TrophyRoad:Trophy_200:3".
  GameAnalytics::AddDesignEvent(fmt::format("TrophyRoad:Trophy_{}:{}", milestone, daysSinceInstall));
}

void QelGameAnalyticsService::LogSkillPerformedCount(int formIndex, int skillIndex, int count) {
  // Only the indices are shifted: form 0, skill 2 and count 5 give "SSkill:Form_1:SSkill_3:5".
  GameAnalytics::AddDesignEvent(
      fmt::format("SSkill:Form_{}:SSkill_{}:{}", formIndex + 1, skillIndex + 1, count));
}

void QelGameAnalyticsService::UnlockPVP(int arena, int daysSinceInstall) {
  // Arena 0 unlocked on day 2 gives "UnlockPvP:1:2".
  GameAnalytics::AddDesignEvent(fmt::format("UnlockPvP:{}:{}", arena + 1, daysSinceInstall));
}

void QelGameAnalyticsService::Match(int count, int daysSinceInstall) {
  GameAnalytics::AddDesignEvent(fmt::format("Match:{}:{}", count, daysSinceInstall));
}

void QelGameAnalyticsService::LogPVPStatus(const std::string& status, int arena, int timesPlayed) {
  // The arena follows a space, not an underscore as in the other names: status "Start", arena 0
  // and 4 plays give "PvP:Start:Arena 1:Times_4".
  GameAnalytics::AddDesignEvent(fmt::format("PvP:{}:Arena {}:Times_{}", status, arena + 1, timesPlayed));
}

void QelGameAnalyticsService::LogPVPVictoryOrDefeated(const std::string&, int, int, int) {}

void QelGameAnalyticsService::LogAIProfile(const std::string& profileName, const std::string& advantageState,
                                           const std::string& status) {
  // Profile and advantage state share one level of the name, joined by an underscore: "Easy",
  // "Ahead" and "Win" give "AIProfile:Easy_Ahead:Win".
  GameAnalytics::AddDesignEvent("AIProfile:" + profileName + "_" + advantageState + ":" + status);
}

void QelGameAnalyticsService::Streak(const std::string& status, int count) {
  // A status of "Win" with count 3 gives "Streak:Win:Times_3".
  GameAnalytics::AddDesignEvent(fmt::format("Streak:{}:Times_{}", status, count));
}

void QelGameAnalyticsService::Ranking(int rank, int daysSinceInstall) {
  GameAnalytics::AddDesignEvent(fmt::format("Ranking:{}:{}", rank, daysSinceInstall));
}

void QelGameAnalyticsService::Upgrade(const std::string&, const std::string& name, int,
                                      int upgradeStepIndex) {
  // Type and form are left out, so upgrades with the same name and step share one event: "Sword"
  // at step 0 gives "Upgrade:Sword:UpgradeStep_1" for any form.
  GameAnalytics::AddDesignEvent(fmt::format("Upgrade:{}:UpgradeStep_{}", name, upgradeStepIndex + 1));
}

void QelGameAnalyticsService::Owned(const std::string&, const std::string& status, int count,
                                    int daysSinceInstall) {
  // The type is left out here too: "Unlocked", count 4 and day 6 give "Owned:Unlocked:4:6".
  GameAnalytics::AddDesignEvent(fmt::format("Owned:{}:{}:{}", status, count, daysSinceInstall));
}

// Clicks are accepted without being sent; the stored total is kept by the emitter and does not
// depend on this adapter.
void QelGameAnalyticsService::ClickButton(const std::string&, int) {}

// Sends the name unchanged, so the caller builds the colon-separated form itself.
void QelGameAnalyticsService::GANewDesignEvent(const std::string& eventName) {
  GameAnalytics::AddDesignEvent(eventName);
}
