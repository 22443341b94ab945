/*
 * Looks up one of an item's modules for each question or change and hands the call on; when the
 * module is missing, the caller gets a fallback value or nothing happens. Price and rewarded-ad
 * functions go through GetUnlockRequirement, so each reads a single leaf of the unlock
 * requirements. The filtered upgrade lists build on GetCurrentUpgradeRequirements. Nothing is
 * stored here: an item is taken by const reference, yet the setters do change the modules it hands
 * out.
 */
#include "economy/items/item_so_helper.h"

#include <algorithm>

#include "economy/currency/currency_so.h"
#include "economy/items/image_item_module.h"
#include "economy/items/item_wallet.h"
#include "economy/items/reward_module.h"

namespace {

// Null when the item has no module of kind T, so callers test the result before using it.
template <typename T>
std::shared_ptr<T> Module(const ItemSO& item) {
  return item.GetModule<T>();
}

// No predicate is given, so this is the first rewarded-ad leaf in force. The RV functions below
// share this lookup, which keeps the required count and the progress on the same leaf.
std::shared_ptr<Requirement_RewardedAd> RewardedAdInForce(const ItemSO& item) {
  return ItemSOHelper::GetUnlockRequirement<Requirement_RewardedAd>(item);
}

// Keeps the entries whose test equals `met`, in their order. With three requirements of which two
// are met, true gives two entries and false gives one. No value means there is no current list; an
// empty list means there is one, but no entry is in the wanted state.
std::optional<RequirementList> FilterCurrent(const ItemSO& item, bool met) {
  std::optional<RequirementList> current = ItemSOHelper::GetCurrentUpgradeRequirements(item);
  if (!current) return std::nullopt;
  RequirementList result;
  for (const std::shared_ptr<Requirement>& entry : *current) {
    if (entry->IsMeetRequirement() == met) result.push_back(entry);
  }
  return result;
}

/// One of the unlock module's attempts; a successful one may set the new badge, after the unlock event.
bool UnlockWith(const ItemSO& item, bool (UnlockableItemModule::*attempt)(bool), bool isNotify,
                bool isSetNew) {
  auto module = Module<UnlockableItemModule>(item);
  // The attempt runs as part of this test, so a missing module or a refused unlock returns before
  // the badge is touched.
  if (!module || !((*module).*attempt)(isNotify)) return false;
  if (isSetNew) ItemSOHelper::SetNewItem(item, true);
  return true;
}

}  // namespace

std::string ItemSOHelper::GetDisplayName(const ItemSO& item) {
  auto module = Module<NameItemModule>(item);
  // An item without a name module shows the asset's own name, so the text may be one not meant for
  // players.
  return module ? module->displayName() : item.name();
}

std::string ItemSOHelper::GetInternalName(const ItemSO& item) {
  auto module = Module<NameItemModule>(item);
  return module ? module->internalName() : item.name();
}

std::string ItemSOHelper::GetAnalyticsName(const ItemSO& item) {
  auto module = Module<NameItemModule>(item);
  return module ? module->analyticsName() : item.name();
}

engine::Image& ItemSOHelper::CreateIconImage(const ItemSO& item, engine::Image& image) {
  auto module = Module<ImageItemModule>(item);
  return module ? module->CreateThumbnailImage(image) : image;
}

std::shared_ptr<engine::Sprite> ItemSOHelper::GetThumbnailImage(const ItemSO& item) {
  auto module = Module<ImageItemModule>(item);
  return module ? module->thumbnailImage() : nullptr;
}

const engine::Template* ItemSOHelper::GetModelPrefabAsGameObject(const ItemSO& item) {
  auto module = Module<ModelPrefabItemModule>(item);
  return module ? module->GetModelPrefabAsGameObject() : nullptr;
}

RarityType ItemSOHelper::GetRarityType(const ItemSO& item) {
  auto module = Module<RarityItemModule>(item);
  // Common is also the answer for an item without a rarity, so the result alone does not tell the
  // two cases apart.
  return module ? module->rarityType() : RarityType::Common;
}

bool ItemSOHelper::HasNextForm(const ItemSO& item) {
  auto module = Module<FormItemModule>(item);
  return module && module->hasNextForm();
}

int ItemSOHelper::GetFormCount(const ItemSO& item) {
  auto module = Module<FormItemModule>(item);
  return module ? module->formCount() : 0;
}

int ItemSOHelper::GetCurrentFormIndex(const ItemSO& item) {
  auto module = Module<FormItemModule>(item);
  // Index 0 is also returned when there are no forms, where GetFormCount gives 0; a valid index
  // therefore needs a count above 0.
  return module ? module->currentFormIndex() : 0;
}

bool ItemSOHelper::IsNew(const ItemSO& item) {
  auto module = Module<NewItemModule>(item);
  return module && module->isNew();
}

void ItemSOHelper::SetNewItem(const ItemSO& item, bool isNew) {
  if (auto module = Module<NewItemModule>(item)) module->setIsNew(isNew);
}

bool ItemSOHelper::IsUnlocked(const ItemSO& item) {
  auto module = Module<UnlockableItemModule>(item);
  // The missing module counts as unlocked here, while IsMeetUnlockRequirements and both unlock
  // attempts answer false for the same item. Callers should ask this first and not read those
  // false answers as "locked".
  return !module || module->isUnlocked();
}

bool ItemSOHelper::IsMeetUnlockRequirements(const ItemSO& item) {
  auto module = Module<UnlockableItemModule>(item);
  return module && module->IsMeetRequirements();
}

void ItemSOHelper::ResetUnlockToDefault(const ItemSO& item) {
  if (auto module = Module<UnlockableItemModule>(item)) module->ResetUnlockToDefault();
}

bool ItemSOHelper::TryUnlockItem(const ItemSO& item, bool isNotify, bool isSetNew) {
  // False covers both a refused attempt and an item without an unlock module. Passing the member
  // function lets both variants share the same badge handling.
  return UnlockWith(item, &UnlockableItemModule::TryUnlock, isNotify, isSetNew);
}

bool ItemSOHelper::TryUnlockIgnoreRequirement(const ItemSO& item, bool isNotify, bool isSetNew) {
  return UnlockWith(item, &UnlockableItemModule::TryUnlockIgnoreRequirement, isNotify, isSetNew);
}

std::optional<RequirementList> ItemSOHelper::GetUnlockRequirements(const ItemSO& item) {
  auto module = Module<UnlockableItemModule>(item);
  return module ? module->GetUnlockRequirements() : std::nullopt;
}

bool ItemSOHelper::IsPricedItem(const ItemSO& item) {
  // The leaf's existence decides, not its amount: an item with a currency leaf of amount 0 is
  // still priced.
  return GetUnlockRequirement<Requirement_Currency>(item) != nullptr;
}

float ItemSOHelper::GetPrice(const ItemSO& item) {
  auto leaf = GetUnlockRequirement<Requirement_Currency>(item);
  // The negative value marks "no price", which keeps it apart from a real price of 0. Test for it
  // before adding or comparing prices.
  return leaf ? leaf->requiredAmountOfCurrency() : -1;
}

CurrencyType ItemSOHelper::GetCurrencyType(const ItemSO& item) {
  auto leaf = GetUnlockRequirement<Requirement_Currency>(item);
  // Standard is a real currency too, so IsPricedItem has to tell whether the answer means
  // anything.
  if (!leaf) return CurrencyType::Standard;
  // The wallet's asset names the currency; where there is no wallet (a tool, a test), the leaf's own type.
  CurrencySO* currency = ItemWallet::Current() ? leaf->currencySO() : nullptr;
  // A wallet may be present and the asset still be null; the leaf's own type answers then as well.
  return currency ? currency->currencyType() : leaf->currencyType();
}

bool ItemSOHelper::IsRVItem(const ItemSO& item) { return RewardedAdInForce(item) != nullptr; }

int ItemSOHelper::GetRequiredRVCount(const ItemSO& item) {
  auto leaf = RewardedAdInForce(item);
  // -1 keeps "no ad requirement" apart from a requirement of 0 ads.
  return leaf ? leaf->requiredRewardedAd() : -1;
}

int ItemSOHelper::GetRVWatchedCount(const ItemSO& item) {
  auto leaf = RewardedAdInForce(item);
  return leaf ? leaf->progressRewardedAd() : -1;
}

void ItemSOHelper::UpdateRVWatched(const ItemSO& item, int count) {
  // `count` is a difference, not a new total. With 3 ads required and 2 watched, a count of 2 asks
  // for 4 and stores 3; a negative count lowers the progress, but not below 0.
  if (auto leaf = RewardedAdInForce(item)) leaf->setProgressRewardedAd(leaf->progressRewardedAd() + count);
}

bool ItemSOHelper::IsUpgradable(const ItemSO& item) {
  auto module = Module<UpgradableItemModule>(item);
  return module && module->isAbleToUpgrade();
}

bool ItemSOHelper::IsMaxUpgradeLevel(const ItemSO& item) {
  auto module = Module<UpgradableItemModule>(item);
  // False without a module, although the current and the maximum level are then both reported as
  // 1. Comparing those two levels is therefore no substitute for this call.
  return module && module->isMaxUpgradeLevel();
}

bool ItemSOHelper::IsEnoughCardToUpgrade(const ItemSO& item) {
  auto module = Module<UpgradableItemModule>(item);
  // At the maximum level the answer is false however many cards are owned, and the requirements
  // are not looked at.
  if (!module || module->isMaxUpgradeLevel()) return false;
  std::shared_ptr<Requirement_GachaCard> cards;
  // Only the card requirement is tested: other upgrade requirements may still be unmet, and an
  // upgrade without a card requirement gives false. The order matters, since `cards` may be used
  // only after the lookup has succeeded.
  return module->TryGetCurrentUpgradeRequirement(cards) && cards->IsMeetRequirement();
}

int ItemSOHelper::GetDefaultUpgradeLevel(const ItemSO& item) {
  auto module = Module<UpgradableItemModule>(item);
  return module ? module->defaultUpgradeLevel() : 1;
}

int ItemSOHelper::GetCurrentUpgradeLevel(const ItemSO& item) {
  auto module = Module<UpgradableItemModule>(item);
  return module ? module->upgradeLevel() : 1;
}

int ItemSOHelper::GetNextUpgradeLevel(const ItemSO& item) {
  auto module = Module<UpgradableItemModule>(item);
  if (!module) return 1;
  const int level = module->upgradeLevel();
  const int maximum = module->maxUpgradeLevel();
  // Level 3 of 10 gives 4, and 10 of 10 stays at 10. A level above the maximum, such as 12 of 10,
  // also gives 10.
  return level >= maximum ? maximum : level + 1;  // no overflow at the largest level
}

int ItemSOHelper::GetMaxUpgradeLevel(const ItemSO& item) {
  auto module = Module<UpgradableItemModule>(item);
  return module ? module->maxUpgradeLevel() : 1;
}

bool ItemSOHelper::TryUpgrade(const ItemSO& item, bool isNotify) {
  auto module = Module<UpgradableItemModule>(item);
  return module && module->TryUpgrade(isNotify);
}

bool ItemSOHelper::TryUpgradeIgnoreRequirement(const ItemSO& item, bool isNotify) {
  auto module = Module<UpgradableItemModule>(item);
  return module && module->TryUpgradeIgnoreRequirement(isNotify);
}

void ItemSOHelper::ExecuteCurrentUpgradeRequirements(const ItemSO& item) {
  // Nothing is tested here, so the caller has to know beforehand that the requirements are met.
  if (auto module = Module<UpgradableItemModule>(item)) module->ExecuteCurrentUpgradeRequirements();
}

std::optional<RequirementList> ItemSOHelper::GetUpgradeRequirementsOfLevel(const ItemSO& item, int level) {
  auto module = Module<UpgradableItemModule>(item);
  if (!module) return std::nullopt;
  // The level is handed on unchecked; what an out-of-range level yields is up to the module.
  return module->GetUpgradeRequirementsOfLevel(level);
}

std::optional<RequirementList> ItemSOHelper::GetCurrentUpgradeRequirements(const ItemSO& item) {
  auto module = Module<UpgradableItemModule>(item);
  if (!module) return std::nullopt;
  return module->GetCurrentUpgradeRequirements();
}

std::optional<RequirementList> ItemSOHelper::GetCurrentSatisfiedUpgradeRequirements(const ItemSO& item) {
  return FilterCurrent(item, true);
}

std::optional<RequirementList> ItemSOHelper::GetCurrentUnsatisfiedUpgradeRequirements(const ItemSO& item) {
  return FilterCurrent(item, false);
}

int ItemSOHelper::GetNumOfCards(const ItemSO& item) {
  auto module = Module<CardItemModule>(item);
  return module ? module->numOfCards() : 0;
}

void ItemSOHelper::UpdateNumOfCards(const ItemSO& item, int numOfCards, bool isNotify) {
  // `numOfCards` is the new total, not a difference: Requirement_GachaCard, taking 3 cards from 5,
  // passes 2.
  if (auto module = Module<CardItemModule>(item)) module->UpdateNumOfCards(numOfCards, isNotify);
}

void ItemSOHelper::GrantReward(const ItemSO& item) {
  if (auto module = Module<RewardModule>(item)) module->GrantReward();
}
