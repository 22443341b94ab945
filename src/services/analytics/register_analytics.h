#pragma once

namespace services {

/// Registers the analytics hubs, adapters and emitters, and the reset of their statics.
void RegisterAnalyticsTypes();

}  // namespace services
