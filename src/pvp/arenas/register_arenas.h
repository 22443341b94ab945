#pragma once

namespace pvp {

/// Registers the arena and match model, the arena-conditioned pack strategy and the trophy road.
void RegisterArenaTypes();

}  // namespace pvp
