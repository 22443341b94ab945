#pragma once

namespace services {

/// Registers the analytics and ads' types, enums and content-callable methods.
void RegisterServices();

}  // namespace services
