/*
 * Turns actions on an item into state changes and bus events. Use stores the item and announces
 * it, while Select only announces. The unlock methods announce nothing themselves: the item's
 * unlock module raises its event, OnItemUnlocked receives it through the subscription made in
 * OnEnable, and that handler builds the payload. A notification goes out first under the shared
 * code and then under the manager's own, with the same payload both times.
 */
#include "economy/items/item_manager_so.h"

#include <stdexcept>

#include "economy/items/item_wallet.h"
#include "economy/items/requirement_currency.h"
#include "economy/items/resource_location_provider.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "framework/events/game_event_handler.h"
#include "ui/feedback/i2l_helper.h"

using Kestrune::Events::GameEventHandler;

void item_manager_detail::ThrowWrongKind(const ItemSO& item, const char* wanted) {
  throw std::invalid_argument("the item '" + item.name() + "' is not a " + wanted);
}

std::string ItemManagerSO::displayName() const { return I2LHelper::TranslateTerm(m_DisplayNameTerm); }

engine::Ref<ItemSO> ItemManagerSO::currentItemInUse() const { return m_CurrentItemInUse->value(); }

bool ItemManagerSO::IsAffordable(const ItemSO& item) const {
  if (!ItemSOHelper::IsPricedItem(item)) return false;
  return RequireWallet().IsAffordable(ItemSOHelper::GetCurrencyType(item), ItemSOHelper::GetPrice(item));
}

void ItemManagerSO::Use(ItemSO& item) {
  if (!ItemSOHelper::IsUnlocked(item)) return;
  // Set before the event goes out, so a listener that reads currentItemInUse already gets the new
  // item.
  m_CurrentItemInUse->setValue(&item);
  NotifyEventItemUsed(Payload(&item));
}

void ItemManagerSO::Select(ItemSO* current, ItemSO* previous) {
  ObjectArray payload = Payload(current);
  // Wrapped even when null, so the payload keeps three entries and the last may be an empty
  // reference.
  payload.emplace_back(engine::Ref<ItemSO>(previous));
  NotifyEventItemSelected(payload);
}

bool ItemManagerSO::TryUnlock(ItemSO& item, bool isNotify) {
  // True therefore means that this call unlocked the item, not merely that it is unlocked.
  if (ItemSOHelper::IsUnlocked(item)) return false;
  return ItemSOHelper::TryUnlockItem(item, isNotify, true);
}

bool ItemManagerSO::TryUnlockByCurrency(ItemSO& item) {
  // Affordability has to be checked first, because the unlock below happens before anything is
  // spent.
  if (!IsAffordable(item)) return false;
  if (!ItemSOHelper::TryUnlockItem(item, true, true)) return false;
  std::shared_ptr<Requirement_Currency> price;
  if (ItemSOHelper::TryGetUnlockRequirement(item, price)) {
    // Set before the requirement runs, so that the spending carries this manager's location and
    // the item's analytics name.
    price->setResourceLocationProvider(
        std::make_shared<ResourceLocationProvider>(m_ResourceLocation, ItemSOHelper::GetAnalyticsName(item)));
    price->ExecuteRequirement();
  }
  return true;
}

bool ItemManagerSO::TryUnlockByRewardedAd(ItemSO& item) {
  if (!ItemSOHelper::IsRVItem(item)) return false;
  ItemSOHelper::UpdateRVWatched(item, 1);
  // With 3 ads required and none watched yet, the first two calls stop here and the third goes on
  // to TryUnlock, which still decides the result.
  if (ItemSOHelper::GetRVWatchedCount(item) != ItemSOHelper::GetRequiredRVCount(item)) return false;
  return TryUnlock(item, true);
}

engine::Ref<ItemSO> ItemManagerSO::GetRandomItem() const {
  if (count() == 0) return {};
  return GetItem(engine::Random::Range(0, count()));
}

void ItemManagerSO::OnEnable() { ListenToUnlocks(true); }

void ItemManagerSO::OnDisable() { ListenToUnlocks(false); }

void ItemManagerSO::ListenToUnlocks(bool listen) {
  ForEachItem([this, listen](ItemSO& item) {
    if (auto unlock = item.GetModule<UnlockableItemModule>())
      Listen(unlock->onItemUnlocked, listen, this, &ItemManagerSO::OnItemUnlocked);
  });
}

void ItemManagerSO::NotifyEventItemUsed(const ObjectArray& payload) {
  GameEventHandler::Invoke(ItemManagementEventCode::OnItemUsed, payload);
  RaiseOwn(m_ItemUsedEventCode, payload);
}

void ItemManagerSO::NotifyEventItemSelected(const ObjectArray& payload) {
  GameEventHandler::Invoke(ItemManagementEventCode::OnItemSelected, payload);
  RaiseOwn(m_ItemSelectedEventCode, payload);
}

void ItemManagerSO::NotifyEventItemUnlocked(const ObjectArray& payload) {
  GameEventHandler::Invoke(ItemManagementEventCode::OnItemUnlocked, payload);
  RaiseOwn(m_ItemUnlockedEventCode, payload);
}

void ItemManagerSO::OnItemUnlocked(UnlockableItemModule& module) {
  NotifyEventItemUnlocked(Payload(module.itemSO()));
}

// std::any gives back only the exact type stored, so listeners must cast the first entry to
// Ref<ItemManagerSO> even when the manager is of a derived class.
Kestrune::Events::ObjectArray ItemManagerSO::Payload(ItemSO* item) const {
  return ObjectArray{std::any(engine::Ref<ItemManagerSO>(const_cast<ItemManagerSO*>(this))),
                     std::any(engine::Ref<ItemSO>(item))};
}

// An unset code still returns true, with an empty id; only a name outside the enum returns false.
// A caller that wants silence for an unset code must therefore test id as well, as RaiseIfSet
// does.
bool ItemManagerSO::TryResolve(const EventCode& code, std::optional<engine::EnumValue>& id, bool logUnknown) {
  try {
    id = code.eventCode();
    return true;
  } catch (const std::invalid_argument& error) {
    if (logUnknown) engine::Log::Exception(error);  // as the bus reports an event it cannot raise
    return false;
  }
}

void ItemManagerSO::RaiseOwn(const EventCode& code, const ObjectArray& payload) {
  std::optional<engine::EnumValue> id;
  if (TryResolve(code, id, true)) GameEventHandler::Invoke(id, payload);  // the bus reports an unset code
}

void ItemManagerSO::RaiseIfSet(const EventCode& code, const ObjectArray& payload) {
  std::optional<engine::EnumValue> id;
  if (TryResolve(code, id, false) && id) GameEventHandler::Invoke(id, payload);
}

void ItemManagerSO::Serialize(engine::Archive& archive) {
  ItemListSO::Serialize(archive);
  archive.Field("m_ItemUsedEventCode", m_ItemUsedEventCode);
  archive.Field("m_ItemSelectedEventCode", m_ItemSelectedEventCode);
  archive.Field("m_ItemUnlockedEventCode", m_ItemUnlockedEventCode);
  archive.Field("m_DisplayNameTerm", m_DisplayNameTerm);
  archive.Field("m_AnalyticsName", m_AnalyticsName);
  archive.Field("m_AdsLocation", m_AdsLocation);
  archive.Field("m_ResourceLocation", m_ResourceLocation);
  archive.Field("m_CurrentItemInUse", m_CurrentItemInUse);
}
