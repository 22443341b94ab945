#pragma once

namespace framework {

/// Registers the bus components, the event channels, the asset pools and their enums, and resets the
/// shared constants with the world.
void RegisterEventTypes();

}  // namespace framework
