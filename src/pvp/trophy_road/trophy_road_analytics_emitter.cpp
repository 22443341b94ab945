/*
 * Subscribes a handler to each milestone of the road and sends the milestone's threshold to
 * analytics when its unlocking is announced. Report drops the handler it was called through, and
 * OnDestroy drops those that remain.
 */
#include "pvp/trophy_road/trophy_road_analytics_emitter.h"

#include <limits>

#include "framework/helpers/extension_methods.h"
#include "services/analytics/qel_analytics_events.h"
#include "services/analytics/qel_analytics_manager.h"

using TarnwickGames::PvP::TrophyRoad::TrophyRoadSO;

void TrophyRoadAnalyticsEmitter::OnTrophyRoadInitialized() {
  if (!m_TrophyRoadSO) return;
  for (TrophyRoadSO::ArenaSection& section : m_TrophyRoadSO->ArenaSections()) {
    for (TrophyRoadSO::Milestone& milestone : section.Milestones()) {
      // The handler keeps the milestone's address, so the road's milestones must stay where they
      // are in memory while it is attached.
      TrophyRoadSO::Milestone* hooked = &milestone;
      milestone.OnUnlocked.Subscribe(this, [this, hooked] { Report(*hooked); });
    }
  }
}

void TrophyRoadAnalyticsEmitter::Report(TrophyRoadSO::Milestone& milestone) {
  // This comes before the hub check, so a milestone announced without a hub is not sent later
  // either.
  milestone.OnUnlocked.UnsubscribeTarget(this);  // a milestone is reported once
  QelAnalyticsManager* hub = QelAnalyticsManager::Instance();
  if (!hub) return;
  QelAnalyticsEvents::TrophyRoadEvent::ReachMilestone(
      *hub, ExtensionMethods::RoundToInt(milestone.RequiredAmount(), std::numeric_limits<int32_t>::max()));
}

void TrophyRoadAnalyticsEmitter::OnDestroy() {
  if (!m_TrophyRoadSO) return;
  for (TrophyRoadSO::ArenaSection& section : m_TrophyRoadSO->ArenaSections()) {
    for (TrophyRoadSO::Milestone& milestone : section.Milestones())
      milestone.OnUnlocked.UnsubscribeTarget(this);
  }
}
