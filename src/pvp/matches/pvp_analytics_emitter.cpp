/*
 * Asks for the hub's instance on each call and keeps no pointer to it.
 */
#include "pvp/matches/pvp_analytics_emitter.h"

#include "services/analytics/qel_analytics_manager.h"

QelAnalyticsManager* PVPAnalyticsEmitter::AnalyticsManager() const { return QelAnalyticsManager::Instance(); }
