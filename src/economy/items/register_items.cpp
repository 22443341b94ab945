/*
 * Enters the item system's types into the type registry under string names, grouped as enums, item
 * modules, requirement nodes, and item and gacha assets. Assets, values and enums each use their
 * own registration call. The last step hooks the wallet locator into the world's reset, so one
 * call to the function sets up both the names and the cleanup.
 */
#include "economy/items/register_items.h"

#include "economy/gacha/gacha_item_so.h"
#include "economy/gacha/gacha_packs_collection.h"
#include "economy/items/descriptive_modules.h"
#include "economy/items/image_item_module.h"
#include "economy/items/item_manager_so.h"
#include "economy/items/item_so.h"
#include "economy/items/item_so_variable.h"
#include "economy/items/item_wallet.h"
#include "economy/items/model_prefab_item_module.h"
#include "economy/items/requirement.h"
#include "economy/items/requirement_currency.h"
#include "economy/items/reward_modules.h"
#include "economy/items/state_modules.h"
#include "economy/pack_opening/unpack_event_code.h"
#include "engine/core/type_registry.h"
#include "engine/core/world.h"

void RegisterItemTypes() {
  using engine::TypeRegistry;
  TypeRegistry::Enum<RarityType>("RarityType");
  TypeRegistry::Enum<PvPBoosterType>("PvPBoosterType");
  // The registered name is separate from the C++ name: dots stand for nesting here and in the
  // GachaSystem names below. Renaming a C++ type does not call for a change to its string.
  TypeRegistry::Enum<CompositeRequirementOperator>("CompositeRequirement.Operator");
  TypeRegistry::Enum<ItemManagementEventCode>("ItemManagementEventCode");
  TypeRegistry::Enum<UnpackEventCode>("UnpackEventCode");

  TypeRegistry::Asset<ItemSO>("ItemSO");
  TypeRegistry::Value<NameItemModule>("NameItemModule");
  TypeRegistry::Value<MonoImageItemModule>("MonoImageItemModule");
  TypeRegistry::Value<MultiImageItemModule>("MultiImageItemModule");
  TypeRegistry::Value<GameObjectModelPrefabItemModule>("GameObjectModelPrefabItemModule");
  TypeRegistry::Value<RarityItemModule>("RarityItemModule");
  TypeRegistry::Value<UnlockableItemModule>("UnlockableItemModule");
  TypeRegistry::Value<CardItemModule>("CardItemModule");
  TypeRegistry::Value<NewItemModule>("NewItemModule");
  TypeRegistry::Value<CurrencyRewardModule>("CurrencyRewardModule");
  TypeRegistry::Value<GachaItemCardRewardModule>("GachaItemCardRewardModule");
  TypeRegistry::Value<PvPBoosterRewardModule>("PvPBoosterRewardModule");
  TypeRegistry::Value<RandomGachaPackRewardModule>("RandomGachaPackRewardModule");
  TypeRegistry::Value<CurrencyPunishmentModule>("CurrencyPunishmentModule");

  // The abstract Requirement base has no entry, as no object of it can be created; a new concrete
  // node needs its own line here.
  TypeRegistry::Value<CompositeRequirement>("CompositeRequirement");
  TypeRegistry::Value<Requirement_Empty>("Requirement_Empty");
  TypeRegistry::Value<Requirement_GachaCard>("Requirement_GachaCard");
  TypeRegistry::Value<Requirement_RewardedAd>("Requirement_RewardedAd");
  TypeRegistry::Value<Requirement_Currency>("Requirement_Currency");

  TypeRegistry::Asset<ItemListSO>("ItemListSO");
  TypeRegistry::Asset<ItemSOVariable>("ItemSOVariable");
  TypeRegistry::Asset<PPrefItemSOVariable>("PPrefItemSOVariable");
  TypeRegistry::Asset<ItemManagerSO>("ItemManagerSO");

  TypeRegistry::Asset<GachaItemSO>("GachaItemSO");
  TypeRegistry::Asset<GachaSystem::Core::GachaPack>("GachaSystem.Core.GachaPack");
  TypeRegistry::Asset<GachaSystem::Core::GachaPacksCollection>("GachaSystem.Core.GachaPacksCollection");
  TypeRegistry::Asset<GachaSystem::Core::RandomPackStrategySO>("GachaSystem.Core.RandomPackStrategySO");

  // The locator is a static and would outlive the world. Without this stage, ItemWallet::Current()
  // would go on calling the old lookup after a reset.
  engine::World::AddStage(engine::Stage::Reset, "item wallet", [] { ItemWallet::Reset(); });
}
