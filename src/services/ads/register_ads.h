#pragma once

namespace services {

/// Registers the ads facade, its services and the ad buttons.
void RegisterAdsTypes();

}  // namespace services
