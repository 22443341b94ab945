#pragma once
// Item variables: an observable asset holding an item, and one that keeps the item's guid in the
// preference store and finds the item again through a list.

#include <string>

#include "economy/items/item_so.h"
#include "engine/core/ref.h"
#include "framework/data/list_variable.h"
#include "framework/data/variable.h"

/// The items of one kind, in authored order.
class ItemListSO : public ListVariable<engine::Ref<ItemSO>> {};

class ItemSOVariable : public Variable<engine::Ref<ItemSO>> {};

class PPrefItemSOVariable : public ItemSOVariable {
 public:
  /// The cached item; else the item of the list whose guid is stored (the initial item's guid when
  /// nothing is stored); the initial item when no item of the list has that guid.
  engine::Ref<ItemSO> value() const override;
  /// Stores the guid (empty for none), then sets the run-time value, which notifies when it changed.
  void setValue(engine::Ref<ItemSO> item) override;

  virtual bool hasKey() const;
  virtual const std::string& key() const { return m_Key; }
  /// Back to the initial item and the stored guid deleted.
  virtual void Clear();

  void setKey(std::string key) { m_Key = std::move(key); }
  void setItemSOList(ItemListSO* list) { m_ItemSOList = list; }

  void Serialize(engine::Archive& archive) override;

 protected:
  // The store is the truth: nothing is cached from the initial value when the asset loads.
  void OnBeforeStore() override {}
  void OnAfterLoad() override {}

 private:
  std::string m_Key;
  engine::Ref<ItemListSO> m_ItemSOList;
};
