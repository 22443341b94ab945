#include "economy/items/register_items.h"

#include "economy/items/descriptive_modules.h"
#include "economy/items/image_item_module.h"
#include "economy/items/item_so.h"
#include "economy/items/item_so_variable.h"
#include "economy/items/model_prefab_item_module.h"
#include "economy/items/requirement.h"
#include "economy/items/state_modules.h"
#include "engine/core/type_registry.h"

void RegisterItemTypes() {
  using engine::TypeRegistry;
  TypeRegistry::Enum<RarityType>("RarityType");
  TypeRegistry::Enum<PvPBoosterType>("PvPBoosterType");
  TypeRegistry::Enum<CompositeRequirementOperator>("CompositeRequirement.Operator");

  TypeRegistry::Asset<ItemSO>("ItemSO");
  TypeRegistry::Value<NameItemModule>("NameItemModule");
  TypeRegistry::Value<MonoImageItemModule>("MonoImageItemModule");
  TypeRegistry::Value<MultiImageItemModule>("MultiImageItemModule");
  TypeRegistry::Value<GameObjectModelPrefabItemModule>("GameObjectModelPrefabItemModule");
  TypeRegistry::Value<RarityItemModule>("RarityItemModule");
  TypeRegistry::Value<UnlockableItemModule>("UnlockableItemModule");
  TypeRegistry::Value<CardItemModule>("CardItemModule");
  TypeRegistry::Value<NewItemModule>("NewItemModule");

  TypeRegistry::Value<CompositeRequirement>("CompositeRequirement");
  TypeRegistry::Value<Requirement_Empty>("Requirement_Empty");
  TypeRegistry::Value<Requirement_GachaCard>("Requirement_GachaCard");
  TypeRegistry::Value<Requirement_RewardedAd>("Requirement_RewardedAd");

  TypeRegistry::Asset<ItemListSO>("ItemListSO");
  TypeRegistry::Asset<ItemSOVariable>("ItemSOVariable");
  TypeRegistry::Asset<PPrefItemSOVariable>("PPrefItemSOVariable");
}
