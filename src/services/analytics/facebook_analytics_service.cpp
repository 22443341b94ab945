/*
 * Passes events to the social network once its service is initialised. OnCreate activates the app
 * at once or starts the initialisation, whose callback then activates it. Typed level events and
 * keyed events meet in SendAppEvent, which starts a separate routine for each event.
 */
#include "services/analytics/facebook_analytics_service.h"

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/core/routine.h"
#include "engine/core/time.h"
#include "engine/platform/analytics_services.h"

namespace TarnwickGames::Analytics {
namespace {

// Takes its arguments by value because the routine can outlive the call that started it;
// references to the sender's strings could dangle while it waits.
engine::Routine SendWhenInitialized(TarnwickGames::InternalLogger logger, std::string eventName,
                                    EventData parameters) {
  logger.Log(fmt::format("Sending social event {}", eventName));
  while (!engine::SocialNetwork::isInitialized()) YIELD(nullptr);
  logger.Log(fmt::format("Social network ready, sending {}", eventName));
  engine::SocialNetwork::LogAppEvent(eventName, std::nullopt, parameters);
  YIELD(nullptr);
}

}  // namespace

void FacebookAnalyticsService::OnCreate() {
  if (engine::SocialNetwork::isInitialized()) {
    engine::SocialNetwork::ActivateApp();
  } else {
    engine::SocialNetwork::Init(&FacebookAnalyticsService::OnInitialized,
                                &FacebookAnalyticsService::OnHideUnity);
  }
}

void FacebookAnalyticsService::OnInitialized() {
  // The callback receives no result, so the service is asked again whether initialisation worked.
  if (engine::SocialNetwork::isInitialized()) {
    engine::SocialNetwork::ActivateApp();
  } else {
    engine::Log::Error("Failed to initialise the social network's service");
  }
}

void FacebookAnalyticsService::OnHideUnity(bool isGameShown) {
  engine::Time::setTimeScale(isGameShown ? 1.0f : 0.0f);
}

void FacebookAnalyticsService::LevelStarted(int levelIndex) {
  SendAppEvent("level_started", {{"fb_level", int64_t{levelIndex}}});
}

void FacebookAnalyticsService::LevelAchieved(int levelIndex) {
  // The typed route sends this name in place of the hub's own "level_achieved" key.
  SendAppEvent("fb_mobile_level_achieved", {{"fb_level", int64_t{levelIndex}}});
}

// A failed level arrives here as "level_failed" with its "level_index", since this adapter does
// not implement that event's interface.
void FacebookAnalyticsService::SendEventLog(const std::string& eventKey, const EventData& additionData) {
  SendAppEvent(eventKey, additionData);
}

void FacebookAnalyticsService::SendAppEvent(std::string eventName, EventData parameters) {
  StartRoutine(SendWhenInitialized(logger, std::move(eventName), std::move(parameters)));
}

}  // namespace TarnwickGames::Analytics
