#pragma once
// The rarity scale of items and cards, and the kinds of PvP booster that a card can grant.

#include "engine/core/type_registry.h"

ENGINE_ENUM(RarityType, int, Common = 0, Uncommon = 1, Rare = 2, Epic = 3, Legendary = 4, Mythic = 5)

// Hp is declared first; the values are what content and saved counts rely on.
ENGINE_ENUM(PvPBoosterType, int, Hp = 1, Attack = 0)
