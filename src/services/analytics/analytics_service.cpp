/*
 * Stores the switch that both hubs read before they deliver an event to an adapter.
 */
#include "services/analytics/analytics_service.h"

#include "engine/core/archive.h"

namespace TarnwickGames::Analytics {

void AnalyticsService::Serialize(engine::Archive& archive) {
  archive.Field("EnableAnalyticsLogging", EnableAnalyticsLogging);
}

}  // namespace TarnwickGames::Analytics
