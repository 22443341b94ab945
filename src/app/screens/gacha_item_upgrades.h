#pragma once
// The upgrade of the game's gacha items: each level is paid in cards of the item itself, as many as the
// item's authored list says.

#include "economy/items/state_modules.h"

namespace app {

class DVGachaUpgradableItemModule : public GachaUpgradableItemModule<GachaUpgradeRequirementData> {};

}  // namespace app
