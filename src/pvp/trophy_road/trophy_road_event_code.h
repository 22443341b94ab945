#pragma once
// The trophy road's bus events; both carry an empty payload.

#include "engine/core/type_registry.h"

namespace TarnwickGames::PvP::TrophyRoad {

/// OnTrophyRoadOpened: the road's screen is to open. OnTrophyRoadClosed: it has closed.
ENGINE_ENUM(TrophyRoadEventCode, int, OnTrophyRoadOpened = 0, OnTrophyRoadClosed = 1)

}  // namespace TarnwickGames::PvP::TrophyRoad
