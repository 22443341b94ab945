#pragma once
// Item managers: the list of one kind of item (skins, weapons, avatars, frames) with the item in use,
// kept across restarts, and the actions that screens need. Every action is announced on the bus twice:
// under ItemManagementEventCode and under the manager's own code for the same action.

#include <memory>
#include <string>
#include <vector>

#include "economy/items/item_so.h"
#include "economy/items/item_so_helper.h"
#include "economy/items/item_so_variable.h"
#include "economy/items/state_modules.h"
#include "engine/core/archive.h"
#include "engine/core/ref.h"
#include "engine/core/type_registry.h"
#include "framework/events/event_code.h"
#include "framework/events/object_array.h"
#include "services/shared_codes.h"

/// Payloads: OnItemUsed and OnItemUnlocked [Ref<ItemManagerSO>, Ref<ItemSO>]; OnItemSelected
/// [Ref<ItemManagerSO>, Ref<ItemSO> now selected, Ref<ItemSO> selected before, possibly empty].
ENGINE_ENUM(ItemManagementEventCode, int, OnItemUsed = 0, OnItemSelected = 1, OnItemUnlocked = 2)

class ItemManagerSO : public ItemListSO {
 public:
  using EventCode = Kestrune::Events::EventCode;
  using ObjectArray = Kestrune::Events::ObjectArray;

  virtual const EventCode& itemUsedEventCode() const { return m_ItemUsedEventCode; }
  virtual const EventCode& itemSelectedEventCode() const { return m_ItemSelectedEventCode; }
  virtual const EventCode& itemUnlockedEventCode() const { return m_ItemUnlockedEventCode; }
  /// The kind's display name: its term translated now, as every term is (dashes for underscores).
  virtual std::string displayName() const;
  virtual const std::string& analyticsName() const { return m_AnalyticsName; }
  virtual AdsLocation adsLocation() const { return m_AdsLocation; }
  virtual ResourceLocation resourceLocation() const { return m_ResourceLocation; }
  virtual engine::Ref<ItemSO> currentItemInUse() const;
  virtual int itemCount() const { return count(); }
  virtual std::shared_ptr<List> items() const { return value(); }

  /// The manager as a T; null when it is not one.
  template <typename T>
  T* Cast() {
    return dynamic_cast<T*>(this);
  }
  /// Every item as a T; an item of another kind is an error.
  template <typename T>
  std::vector<engine::Ref<T>> GetItems() const {
    std::vector<engine::Ref<T>> typed;
    for (const engine::Ref<ItemSO>& item : *this) typed.push_back(CheckedCast<T>(item));
    return typed;
  }
  template <typename T>
  T* GetCurrentItemInUsed() const {
    return ItemSOHelper::Cast<T>(currentItemInUse().get());
  }

  /// Whether the price in force is affordable; false for an item without one.
  virtual bool IsAffordable(const ItemSO& item) const;
  /// Makes an unlocked item the one in use (persisted) and announces it; a locked item is ignored.
  virtual void Use(ItemSO& item);
  /// Only announces; nothing is stored.
  virtual void Select(ItemSO* current, ItemSO* previous);
  /// Unlocks when the requirements are met, spending nothing, and sets the new badge.
  virtual bool TryUnlock(ItemSO& item, bool isNotify);
  /// Unlocks (announced first) and then spends the price in force, logged with this kind's location.
  virtual bool TryUnlockByCurrency(ItemSO& item);
  /// After each rewarded ad watched for the item: counts it and unlocks at the required count.
  virtual bool TryUnlockByRewardedAd(ItemSO& item);
  /// A uniformly drawn item; none for an empty list.
  virtual engine::Ref<ItemSO> GetRandomItem() const;

  void Serialize(engine::Archive& archive) override;

 protected:
  /// Subscribes to the unlock of every item, so that any unlock with notification is announced.
  void OnEnable() override;
  void OnDisable() override;

  virtual void NotifyEventItemUsed(const ObjectArray& payload);
  virtual void NotifyEventItemSelected(const ObjectArray& payload);
  virtual void NotifyEventItemUnlocked(const ObjectArray& payload);
  virtual void OnItemUnlocked(UnlockableItemModule& module);

  ObjectArray Payload(ItemSO* item) const;
  /// Raises this manager's code of an action; an unset or unknown code is reported in the log.
  static void RaiseOwn(const EventCode& code, const ObjectArray& payload);
  /// Raises a code of this manager only when it names an enum member (an unset code raises nothing).
  static void RaiseIfSet(const EventCode& code, const ObjectArray& payload);

  /// Visits every item of the list; empty entries are left out.
  template <typename F>
  void ForEachItem(F&& visit) const {
    for (const engine::Ref<ItemSO>& item : *this) {
      if (item) visit(*item);
    }
  }
  /// Subscribes to an item's event, or unsubscribes from it.
  template <typename E, typename O, typename M>
  static void Listen(E& event, bool listen, O* owner, M method) {
    if (listen) {
      event.Subscribe(owner, method);
    } else {
      event.Unsubscribe(owner, method);
    }
  }

 private:
  void ListenToUnlocks(bool listen);
  /// The event a code names: nothing when it is unset; false, with the error logged when asked, when it
  /// names no enum member.
  static bool TryResolve(const EventCode& code, std::optional<engine::EnumValue>& id, bool logUnknown);
  template <typename T>
  static engine::Ref<T> CheckedCast(const engine::Ref<ItemSO>& item);

  EventCode m_ItemUsedEventCode;
  EventCode m_ItemSelectedEventCode;
  EventCode m_ItemUnlockedEventCode;
  std::string m_DisplayNameTerm;
  std::string m_AnalyticsName;
  AdsLocation m_AdsLocation = AdsLocation::None;
  ResourceLocation m_ResourceLocation = ResourceLocation::None;
  engine::Ref<PPrefItemSOVariable> m_CurrentItemInUse;
};

namespace item_manager_detail {
[[noreturn]] void ThrowWrongKind(const ItemSO& item, const char* wanted);
}

template <typename T>
engine::Ref<T> ItemManagerSO::CheckedCast(const engine::Ref<ItemSO>& item) {
  if (!item) return {};
  T* typed = dynamic_cast<T*>(item.get());
  if (!typed) item_manager_detail::ThrowWrongKind(*item, typeid(T).name());
  return typed;
}

/// A manager of one item kind (avatars, frames).
template <typename T>
class ItemManagerSOOf : public ItemManagerSO {
 public:
  T* currentGenericItemInUse() const { return ItemSOHelper::Cast<T>(currentItemInUse().get()); }
  /// A new list on every read.
  std::vector<engine::Ref<T>> genericItems() const { return GetItems<T>(); }
};

/// A manager of a gacha item kind, which also announces card counts, upgrades and new badges under its
/// own codes, with [manager, item, the new value]; an unset code raises nothing.
template <typename T>
class GachaItemManagerSO : public ItemManagerSOOf<T> {
 public:
  virtual const ItemManagerSO::EventCode& itemCardChangedEventCode() const {
    return m_ItemCardChangedEventCode;
  }
  virtual const ItemManagerSO::EventCode& itemUpgradedEventCode() const { return m_ItemUpgradedEventCode; }
  virtual const ItemManagerSO::EventCode& itemNewStateChangedEventCode() const {
    return m_ItemNewStateChangedEventCode;
  }

  virtual void UpdateItemCard(ItemSO& item, int numOfCards, bool isNotify) {
    ItemSOHelper::UpdateNumOfCards(item, numOfCards, isNotify);
  }
  virtual bool TryUpgradeItem(ItemSO& item, bool isNotify) {
    return ItemSOHelper::TryUpgrade(item, isNotify);
  }

  void Serialize(engine::Archive& archive) override {
    ItemManagerSO::Serialize(archive);
    archive.Field("m_ItemCardChangedEventCode", m_ItemCardChangedEventCode);
    archive.Field("m_ItemUpgradedEventCode", m_ItemUpgradedEventCode);
    archive.Field("m_ItemNewStateChangedEventCode", m_ItemNewStateChangedEventCode);
  }

 protected:
  void OnEnable() override {
    ItemManagerSO::OnEnable();
    ListenToModules(true);
  }
  void OnDisable() override {
    ItemManagerSO::OnDisable();
    ListenToModules(false);
  }

  virtual void NotifyEventItemCardChanged(const ItemManagerSO::ObjectArray& payload) {
    this->RaiseIfSet(m_ItemCardChangedEventCode, payload);
  }
  virtual void NotifyEventItemUpgraded(const ItemManagerSO::ObjectArray& payload) {
    this->RaiseIfSet(m_ItemUpgradedEventCode, payload);
  }
  virtual void NotifyEventItemNewStateChanged(const ItemManagerSO::ObjectArray& payload) {
    this->RaiseIfSet(m_ItemNewStateChangedEventCode, payload);
  }
  virtual void OnItemCardChanged(CardItemModule& module) {
    NotifyEventItemCardChanged(WithValue(module, module.numOfCards()));
  }
  virtual void OnItemUpgradeLevelChanged(UpgradableItemModule& module) {
    NotifyEventItemUpgraded(WithValue(module, module.upgradeLevel()));
  }
  virtual void OnItemNewStateChanged(NewItemModule& module) {
    NotifyEventItemNewStateChanged(WithValue(module, module.isNew()));
  }

 private:
  void ListenToModules(bool listen) {
    this->ForEachItem([this, listen](ItemSO& item) {
      if (auto cards = item.GetModule<CardItemModule>())
        this->Listen(cards->onNumOfCardsChanged, listen, this, &GachaItemManagerSO::OnItemCardChanged);
      if (auto upgrades = item.GetModule<UpgradableItemModule>()) {
        this->Listen(upgrades->onUpgradeLevelChanged, listen, this,
                     &GachaItemManagerSO::OnItemUpgradeLevelChanged);
      }
      if (auto isNew = item.GetModule<NewItemModule>())
        this->Listen(isNew->onNewStateChanged, listen, this, &GachaItemManagerSO::OnItemNewStateChanged);
    });
  }
  template <typename V>
  ItemManagerSO::ObjectArray WithValue(const ItemModule& module, V value) {
    ItemManagerSO::ObjectArray payload = this->Payload(module.itemSO());
    payload.emplace_back(value);
    return payload;
  }

  ItemManagerSO::EventCode m_ItemCardChangedEventCode;
  ItemManagerSO::EventCode m_ItemUpgradedEventCode;
  ItemManagerSO::EventCode m_ItemNewStateChangedEventCode;
};
