#pragma once

namespace pvp {

/// Registers the road's screen, its sections, banner, marker, found-in tab and reward views.
void RegisterTrophyRoadViewTypes();

}  // namespace pvp
