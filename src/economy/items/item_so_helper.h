#pragma once
// ItemSOHelper: the one way to ask an item anything or change its state. Each query forwards to the
// item's first module of the kind it needs and gives a fixed neutral answer when there is none, so that
// items of every kind are handled alike.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "economy/gacha/rarity_type.h"
#include "economy/items/descriptive_modules.h"
#include "economy/items/item_so.h"
#include "economy/items/model_prefab_item_module.h"
#include "economy/items/requirement.h"
#include "economy/items/requirement_currency.h"
#include "economy/items/state_modules.h"
#include "engine/render/sprite.h"
#include "services/shared_codes.h"

namespace engine {
class Image;
}

class ItemSOHelper {
 public:
  // Identity and presentation.
  static const std::string& GetItemID(const ItemSO& item) { return item.guid(); }
  static std::string GetDisplayName(const ItemSO& item);
  static std::string GetInternalName(const ItemSO& item);
  static std::string GetAnalyticsName(const ItemSO& item);
  static std::shared_ptr<engine::Sprite> GetThumbnailImage(const ItemSO& item);
  /// The image module draws the icon into `image`; without one the image is left as it is.
  static engine::Image& CreateIconImage(const ItemSO& item, engine::Image& image);
  static const engine::Template* GetModelPrefabAsGameObject(const ItemSO& item);
  template <typename T>
  static const engine::Template* GetModelPrefab(const ItemSO& item) {
    auto module = item.GetModule<ModelPrefabItemModule>();
    return module ? module->GetModelPrefab<T>() : nullptr;
  }
  static RarityType GetRarityType(const ItemSO& item);
  static bool HasNextForm(const ItemSO& item);
  static int GetFormCount(const ItemSO& item);
  static int GetCurrentFormIndex(const ItemSO& item);
  template <typename T>
  static std::shared_ptr<T> GetForm(const ItemSO& item, int index) {
    auto module = item.GetModule<FormItemModuleOf<T>>();
    return module ? module->GetForm(index) : nullptr;
  }
  template <typename T>
  static std::shared_ptr<T> GetCurrentForm(const ItemSO& item) {
    return GetForm<T>(item, GetCurrentFormIndex(item));
  }
  static bool IsNew(const ItemSO& item);
  static void SetNewItem(const ItemSO& item, bool isNew);
  /// The item as a T; null when it is not one.
  template <typename T>
  static T* Cast(ItemSO* item) {
    return dynamic_cast<T*>(item);
  }
  static bool IsProgressionItem(const ItemSO&) { return false; }
  static bool IsProgressionItemExposed(const ItemSO&) { return true; }

  // Unlock, price and rewarded ads. Without an unlock module an item counts as unlocked.
  static bool IsUnlocked(const ItemSO& item);
  static bool IsOwned(const ItemSO& item) { return IsUnlocked(item); }
  static bool IsMeetUnlockRequirements(const ItemSO& item);
  static void ResetUnlockToDefault(const ItemSO& item);
  /// Never spends: the caller executes the requirements. A successful unlock may set the new badge.
  static bool TryUnlockItem(const ItemSO& item, bool isNotify, bool isSetNew);
  static bool TryUnlockIgnoreRequirement(const ItemSO& item, bool isNotify, bool isSetNew);
  static std::optional<RequirementList> GetUnlockRequirements(const ItemSO& item);
  template <typename T>
  static bool TryGetUnlockRequirement(const ItemSO& item, std::shared_ptr<T>& requirement,
                                      const std::function<bool(const T&)>& predicate = {}) {
    requirement = nullptr;
    auto module = item.GetModule<UnlockableItemModule>();
    return module && module->TryGetUnlockRequirement<T>(requirement, predicate);
  }
  template <typename T>
  static std::shared_ptr<T> GetUnlockRequirement(const ItemSO& item,
                                                 const std::function<bool(const T&)>& predicate = {}) {
    std::shared_ptr<T> requirement;
    TryGetUnlockRequirement<T>(item, requirement, predicate);
    return requirement;
  }
  /// Whether a currency leaf is in force.
  static bool IsPricedItem(const ItemSO& item);
  /// The price in force; -1 without one.
  static float GetPrice(const ItemSO& item);
  /// The currency of the wallet's asset of the price in force; Standard without one.
  static CurrencyType GetCurrencyType(const ItemSO& item);
  static bool IsRVItem(const ItemSO& item);
  /// -1 when no rewarded-ad leaf is in force.
  static int GetRequiredRVCount(const ItemSO& item);
  static int GetRVWatchedCount(const ItemSO& item);
  /// Adds to the progress of the rewarded-ad leaf in force; the write clamps it.
  static void UpdateRVWatched(const ItemSO& item, int count);

  // Upgrade. Without an upgradable module an item stays at level 1 of 1.
  static bool IsUpgradable(const ItemSO& item);
  static bool IsMaxUpgradeLevel(const ItemSO& item);
  static bool IsEnoughCardToUpgrade(const ItemSO& item);
  static int GetDefaultUpgradeLevel(const ItemSO& item);
  static int GetCurrentUpgradeLevel(const ItemSO& item);
  static int GetNextUpgradeLevel(const ItemSO& item);
  static int GetMaxUpgradeLevel(const ItemSO& item);
  static bool TryUpgrade(const ItemSO& item, bool isNotify);
  static bool TryUpgradeIgnoreRequirement(const ItemSO& item, bool isNotify);
  static void ExecuteCurrentUpgradeRequirements(const ItemSO& item);
  static std::optional<RequirementList> GetUpgradeRequirementsOfLevel(const ItemSO& item, int level);
  static std::optional<RequirementList> GetCurrentUpgradeRequirements(const ItemSO& item);
  static std::optional<RequirementList> GetCurrentSatisfiedUpgradeRequirements(const ItemSO& item);
  static std::optional<RequirementList> GetCurrentUnsatisfiedUpgradeRequirements(const ItemSO& item);
  template <typename T>
  static bool TryGetCurrentUpgradeRequirement(const ItemSO& item, std::shared_ptr<T>& requirement) {
    requirement = nullptr;
    auto module = item.GetModule<UpgradableItemModule>();
    return module && module->TryGetCurrentUpgradeRequirement<T>(requirement);
  }
  template <typename T>
  static bool TryGetUpgradeRequirementOfLevel(const ItemSO& item, int level,
                                              std::shared_ptr<T>& requirement) {
    requirement = nullptr;
    auto module = item.GetModule<UpgradableItemModule>();
    return module && module->TryGetUpgradeRequirementOfLevel<T>(level, requirement);
  }

  // Cards and rewards.
  static int GetNumOfCards(const ItemSO& item);
  static void UpdateNumOfCards(const ItemSO& item, int numOfCards, bool isNotify);
  /// Grants the item's first reward module of any kind; nothing without one.
  static void GrantReward(const ItemSO& item);
};
