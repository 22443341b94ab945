/*
 * Implements item state that is read from and written to the preference store on each access, with
 * no copy held in the module. The keys come from PrefsKey, so a module must belong to an item
 * before its state is touched. Unlocks and upgrades check first, then store, then raise the event
 * if asked, so a listener reads the new state.
 */
#include "economy/items/state_modules.h"

#include <stdexcept>

#include "engine/platform/player_prefs.h"

using engine::PlayerPrefs;

namespace {
// GetAllUpgradeRequirements makes one slot per level; kinds without a maximum would ask for billions.
constexpr int kMaxUpgradeSlots = 1 << 16;
}  // namespace

std::string PersistentItemModule::PrefsKey() const {
  ItemSO* item = itemSO();
  if (!item)
    throw std::logic_error(std::string("a module without an item has no stored state: ") + m_KeyPrefix + "?");
  return m_KeyPrefix + item->guid();
}
int PersistentItemModule::ReadInt(int defaultValue) const {
  return PlayerPrefs::GetInt(PrefsKey(), defaultValue);
}
void PersistentItemModule::WriteInt(int value) const { PlayerPrefs::SetInt(PrefsKey(), value); }
void PersistentItemModule::DeleteKey() const { PlayerPrefs::DeleteKey(PrefsKey()); }

bool UnlockableItemModule::TryUnlock(bool isNotify) {
  if (!isAbleToUnlock()) return false;
  Unlock(isNotify);
  return true;
}

bool UnlockableItemModule::TryUnlockIgnoreRequirement(bool isNotify) {
  if (isUnlocked()) return false;
  Unlock(isNotify);
  return true;
}

void UnlockableItemModule::Unlock(bool isNotify) {
  setIsUnlocked(true);
  if (isNotify) onItemUnlocked.Raise(*this);
}

bool UnlockableItemModule::IsMeetRequirements() const {
  if (!m_UnlockRequirementTree) return true;
  std::optional<RequirementList> leaves = GetUnlockRequirements();
  if (!leaves) return true;
  return std::all_of(leaves->begin(), leaves->end(),
                     [](const auto& leaf) { return leaf->IsMeetRequirement(); });
}

std::optional<RequirementList> UnlockableItemModule::GetUnlockRequirements() const {
  if (!m_UnlockRequirementTree) return std::nullopt;
  return Requirement::GetAvailableLeafRequirements(m_UnlockRequirementTree);
}

bool UpgradableItemModule::TryUpgrade(bool isNotify) {
  if (!isAbleToUpgrade()) return false;
  // The cost is looked up from the stored level, so it must be paid before the level rises: at
  // level 2 this charges for level 3, but after the raise it would charge for level 4.
  ExecuteCurrentUpgradeRequirements();
  RaiseLevel(isNotify);
  return true;
}

bool UpgradableItemModule::TryUpgradeIgnoreRequirement(bool isNotify) {
  if (isMaxUpgradeLevel()) return false;
  RaiseLevel(isNotify);
  return true;
}

void UpgradableItemModule::RaiseLevel(bool isNotify) {
  setUpgradeLevel(upgradeLevel() + 1);
  if (isNotify) onUpgradeLevelChanged.Raise(*this);
}

bool UpgradableItemModule::IsMeetRequirementsOfLevel(int level) const {
  const RequirementList list = GetUpgradeRequirementsOfLevel(level);
  return std::all_of(list.begin(), list.end(), [](const auto& entry) { return entry->IsMeetRequirement(); });
}

void UpgradableItemModule::ExecuteUpgradeRequirementsOfLevel(int level) {
  for (const std::shared_ptr<Requirement>& entry : GetUpgradeRequirementsOfLevel(level))
    entry->ExecuteRequirement();
}

std::vector<RequirementList> UpgradableItemModule::GetAllUpgradeRequirements() const {
  const int maximum = maxUpgradeLevel();
  if (maximum > kMaxUpgradeSlots) {
    throw std::length_error(
        "the upgrade requirements of every level are listed only for small maximum levels");
  }
  std::vector<RequirementList> slots(static_cast<size_t>(std::max(0, maximum)));
  // With a maximum of 5 and a current level of 3, slots 2 and 3 of the five receive levels 4 and
  // 5. Slots of levels already reached stay empty, and so does the last, whose level would pass
  // the maximum.
  for (int slot = std::max(0, upgradeLevel() - 1); slot <= maximum - 2; ++slot) {
    slots[static_cast<size_t>(slot)] = GetUpgradeRequirementsOfLevel(slot + 2);
  }
  return slots;
}

int GachaUpgradeRequirementData::GetRequiredNumOfCards(int level) const {
  const int count = RequiredNumOfCardsCount();
  // With 3 entries, level 2 reads entry 1 and level 7 is held to entry 2. The clamp also lets
  // isAbleToUpgrade ask for the level past the maximum. An empty list or a level below 1 gives a
  // negative index and throws.
  const int index = std::min(level - 1, count - 1);
  if (index < 0 || index >= count) {
    throw std::out_of_range("no card cost for upgrade level " + std::to_string(level));
  }
  return m_RequiredNumOfCardsLevels[static_cast<size_t>(index)];
}

void CardItemModule::UpdateNumOfCards(int count, bool isNotify) {
  setNumOfCards(count);
  if (isNotify) onNumOfCardsChanged.Raise(*this);
}

void NewItemModule::setIsNew(bool value) {
  // Read before the write replaces it. With nothing stored this is the authored default, so
  // storing that same value raises nothing.
  const bool previous = isNew();
  WriteInt(value ? 1 : 0);
  if (previous != value) onNewStateChanged.Raise(*this);
}
