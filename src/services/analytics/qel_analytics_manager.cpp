/*
 * Saves the adapter list after whatever the singleton base stores.
 */
#include "services/analytics/qel_analytics_manager.h"

#include "engine/core/archive.h"

void QelAnalyticsManager::Serialize(engine::Archive& archive) {
  Singleton<QelAnalyticsManager>::Serialize(archive);
  archive.Field("services", services);
}
