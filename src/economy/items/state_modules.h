#pragma once
// The item modules whose state outlives a run: unlocked or not, the upgrade level, the owned card count
// and the new badge. Each keeps one integer in the preference store under its kind's name, an underscore
// and the item's guid, reads it on every access, and has a plain event for its changes.

#include <algorithm>
#include <climits>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "economy/items/item_so.h"
#include "economy/items/requirement.h"
#include "engine/core/archive.h"
#include "engine/core/event.h"

/// A module whose state lives in the preference store under "<kind>_<guid>".
class PersistentItemModule : public ItemModule {
 protected:
  explicit PersistentItemModule(const char* keyPrefix) : m_KeyPrefix(keyPrefix) {}
  std::string PrefsKey() const;
  int ReadInt(int defaultValue) const;
  void WriteInt(int value) const;
  void DeleteKey() const;

 private:
  const char* m_KeyPrefix;
};

class UnlockableItemModule : public PersistentItemModule {
 public:
  static constexpr const char* kKeyPrefix = "UnlockableItemModule_";

  /// Raised after an unlock made with notification on.
  engine::Event<UnlockableItemModule&> onItemUnlocked;

  UnlockableItemModule() : PersistentItemModule(kKeyPrefix) {}

  virtual bool isAbleToUnlock() const { return IsMeetRequirements() && !isUnlocked(); }
  /// Only a stored 1 is unlocked; without a stored value the authored default holds.
  virtual bool isUnlocked() const { return ReadInt(m_DefaultIsUnlocked ? 1 : 0) == 1; }
  /// Stores the flag; raises nothing.
  virtual void setIsUnlocked(bool unlocked) { WriteInt(unlocked ? 1 : 0); }
  virtual bool defaultIsUnlocked() const { return m_DefaultIsUnlocked; }
  /// Deletes the stored flag, so that the default holds again.
  virtual void ResetUnlockToDefault() { DeleteKey(); }
  /// Unlocks when the requirements in force are met. It spends nothing: the caller executes them.
  virtual bool TryUnlock(bool isNotify);
  virtual bool TryUnlockIgnoreRequirement(bool isNotify);
  /// True without a tree; otherwise whether every leaf in force is met.
  virtual bool IsMeetRequirements() const;
  virtual const std::shared_ptr<Requirement>& GetUnlockRequirementTree() const {
    return m_UnlockRequirementTree;
  }
  virtual std::optional<RequirementList> GetUnlockRequirements() const;

  /// The first leaf in force of kind T that the predicate accepts (any, without a predicate).
  template <typename T>
  bool TryGetUnlockRequirement(std::shared_ptr<T>& requirement,
                               const std::function<bool(const T&)>& predicate = {}) const {
    std::optional<RequirementList> leaves = GetUnlockRequirements();
    requirement = leaves ? Requirement::FirstOfKind<T>(*leaves, predicate) : nullptr;
    return requirement != nullptr;
  }

  void setUnlockRequirementTree(std::shared_ptr<Requirement> tree) {
    m_UnlockRequirementTree = std::move(tree);
  }
  void setDefaultIsUnlocked(bool unlocked) { m_DefaultIsUnlocked = unlocked; }

  void Serialize(engine::Archive& archive) override {
    archive.Field("m_DefaultIsUnlocked", m_DefaultIsUnlocked);
    archive.Field("m_UnlockRequirementTree", m_UnlockRequirementTree);
  }

 private:
  void Unlock(bool isNotify);

  bool m_DefaultIsUnlocked = false;
  std::shared_ptr<Requirement> m_UnlockRequirementTree;
};

/// An upgrade level from 1 with the requirements of reaching each level; kinds say what those are.
class UpgradableItemModule : public PersistentItemModule {
 public:
  static constexpr const char* kKeyPrefix = "UpgradableItemModule_";

  /// Raised after an upgrade made with notification on.
  engine::Event<UpgradableItemModule&> onUpgradeLevelChanged;

  virtual bool isAbleToUpgrade() const { return IsMeetCurrentRequirements() && !isMaxUpgradeLevel(); }
  virtual bool isMaxUpgradeLevel() const { return upgradeLevel() >= maxUpgradeLevel(); }
  virtual int maxUpgradeLevel() const { return INT_MAX; }
  virtual int defaultUpgradeLevel() const { return 1; }
  virtual int upgradeLevel() const { return ReadInt(defaultUpgradeLevel()); }
  /// Stores the level; raises nothing.
  virtual void setUpgradeLevel(int level) { WriteInt(level); }
  /// Writes the default level (the key stays).
  virtual void ResetUpgradeLevelToDefault() { setUpgradeLevel(defaultUpgradeLevel()); }
  /// Spends the current requirements and raises the level when they are met and the level is below the
  /// maximum.
  virtual bool TryUpgrade(bool isNotify);
  virtual bool TryUpgradeIgnoreRequirement(bool isNotify);
  virtual bool IsMeetCurrentRequirements() const { return IsMeetRequirementsOfLevel(upgradeLevel() + 1); }
  virtual bool IsMeetRequirementsOfLevel(int level) const;
  /// Slot i holds the requirements of level i + 2, filled from the current level on.
  virtual std::vector<RequirementList> GetAllUpgradeRequirements() const;
  virtual void ExecuteCurrentUpgradeRequirements() { ExecuteUpgradeRequirementsOfLevel(upgradeLevel() + 1); }
  virtual void ExecuteUpgradeRequirementsOfLevel(int level);
  virtual RequirementList GetCurrentUpgradeRequirements() const {
    return GetUpgradeRequirementsOfLevel(upgradeLevel() + 1);
  }
  /// The requirements of reaching `level`.
  virtual RequirementList GetUpgradeRequirementsOfLevel(int level) const = 0;

  template <typename T>
  bool TryGetUpgradeRequirementOfLevel(int level, std::shared_ptr<T>& requirement) const {
    requirement = Requirement::FirstOfKind<T>(GetUpgradeRequirementsOfLevel(level));
    return requirement != nullptr;
  }
  template <typename T>
  bool TryGetCurrentUpgradeRequirement(std::shared_ptr<T>& requirement) const {
    requirement = Requirement::FirstOfKind<T>(GetCurrentUpgradeRequirements());
    return requirement != nullptr;
  }

 protected:
  UpgradableItemModule() : PersistentItemModule(kKeyPrefix) {}

 private:
  void RaiseLevel(bool isNotify);
};

/// The card cost of each level: entry k is what reaching level k + 1 costs; entry 0 belongs to the
/// starting level and is never charged, and the last entry serves every level beyond the list.
class GachaUpgradeRequirementData {
 public:
  virtual ~GachaUpgradeRequirementData() = default;
  /// The number of entries, which is the maximum level.
  virtual int RequiredNumOfCardsCount() const { return static_cast<int>(m_RequiredNumOfCardsLevels.size()); }
  virtual int GetRequiredNumOfCards(int level) const;

  std::vector<int>& requiredNumOfCardsLevels() { return m_RequiredNumOfCardsLevels; }

  virtual void Serialize(engine::Archive& archive) {
    archive.Field("m_RequiredNumOfCardsLevels", m_RequiredNumOfCardsLevels);
  }

 private:
  std::vector<int> m_RequiredNumOfCardsLevels;
};

/// Upgrades paid in cards of the item itself; a gacha item kind closes it over its requirement data.
template <typename T>
class GachaUpgradableItemModule : public UpgradableItemModule {
 public:
  int maxUpgradeLevel() const override { return m_UpgradeRequirementData.RequiredNumOfCardsCount(); }
  RequirementList GetUpgradeRequirementsOfLevel(int level) const override {
    auto cards = std::make_shared<Requirement_GachaCard>();
    cards->setRequiredNumOfCards(m_UpgradeRequirementData.GetRequiredNumOfCards(level));
    cards->setGachaItemSO(itemSO());
    return {cards};
  }
  T& upgradeRequirementData() { return m_UpgradeRequirementData; }

  void Serialize(engine::Archive& archive) override {
    archive.Field("m_UpgradeRequirementData", m_UpgradeRequirementData);
  }

 protected:
  T m_UpgradeRequirementData;
};

class CardItemModule : public PersistentItemModule {
 public:
  static constexpr const char* kKeyPrefix = "CardItemModule_";

  engine::Event<CardItemModule&> onNumOfCardsChanged;

  CardItemModule() : PersistentItemModule(kKeyPrefix) {}

  virtual int numOfCards() const { return ReadInt(0); }
  /// Stores the count; raises nothing.
  virtual void setNumOfCards(int count) { WriteInt(count); }
  /// Stores the count, then raises the event when asked, also when the count did not change.
  virtual void UpdateNumOfCards(int count, bool isNotify);
};

class NewItemModule : public PersistentItemModule {
 public:
  static constexpr const char* kKeyPrefix = "NewItemModule_";

  engine::Event<NewItemModule&> onNewStateChanged;

  NewItemModule() : PersistentItemModule(kKeyPrefix) {}

  virtual bool isNew() const { return ReadInt(m_DefaultIsNew ? 1 : 0) == 1; }
  /// Always stores the flag; raises the event only when it changed.
  virtual void setIsNew(bool isNew);

  void setDefaultIsNew(bool isNew) { m_DefaultIsNew = isNew; }

  void Serialize(engine::Archive& archive) override { archive.Field("m_DefaultIsNew", m_DefaultIsNew); }

 private:
  bool m_DefaultIsNew = false;
};
