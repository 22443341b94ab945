#pragma once
// Codes that the services, the economy, level play and the arenas share: currencies, where a logged
// currency change happens, the wallet's bus events and the placement of an ad. The member names are
// sent to analytics as text, so they are part of what the game reports and must not be renamed.

#include "engine/core/type_registry.h"

/// The game's currencies: money, gems and trophy-road medals.
ENGINE_ENUM(CurrencyType, int, Standard = 0, Premium = 1, Medal = 2)

/// Where a logged currency change comes from or goes to.
ENGINE_ENUM(ResourceLocation, int, None = 0, FreeMoney = 1, MoneyPack = 2, GemPack = 3, PvP = 4, Box = 5,
            BoosterPack = 6, Upgrade = 7, TrophyRoad = 8)

/// The wallet's bus events. Payloads (object arrays):
///   ConsumeResource, AcquireResource   [CurrencyType currency, float amount, ResourceLocation location,
///                                       std::string itemId]
///   OnPurchaseItemCompleted,
///   OnPurchaseUnaffordableItem         [the CurrencyBuyButton]
ENGINE_ENUM(EconomyEventCode, int, ConsumeResource = 0, AcquireResource = 1, OnPurchaseItemCompleted = 2,
            OnPurchaseUnaffordableItem = 3)

/// The placement of an ad.
ENGINE_ENUM(AdsLocation, int, None = 0, RVFreeBoxIAPShop = 1, RVFreeBoxMainScreen = 2,
            RVFreeMoneyMainScreen = 3, RVFreeMoneyPVPChooseArena = 4, RV_PVPEndingVictory_DoubleMoney = 5,
            RV_PVPEndingDefeated_GetBackMoney = 6)

namespace services {

/// Registers the shared codes above and those of ad_codes.h.
void RegisterSharedCodes();

}  // namespace services
