/*
 * Runs the services' registrations once per process: the static flag is set before the work, so
 * later calls return at once.
 */
#include "services/register.h"

#include "engine/core/type_registry.h"
#include "services/ads/register_ads.h"
#include "services/analytics/register_analytics.h"
#include "services/shared_codes.h"

namespace services {

void RegisterServices() {
  static bool registered = false;
  if (registered) return;
  registered = true;
  engine::TypeRegistry::SetModule("services");
  RegisterSharedCodes();
  RegisterAnalyticsTypes();
  RegisterAdsTypes();
}

}  // namespace services
