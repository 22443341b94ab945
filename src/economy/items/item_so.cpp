/*
 * Serializes an item's module list and, after loading, points each module back at its item.
 */
#include "economy/items/item_so.h"

#include "engine/core/archive.h"

void item_detail::ThrowNullModule(const ItemSO& item) {
  throw std::logic_error("the item '" + item.name() + "' has an empty entry in its module list");
}

void ItemSO::Serialize(engine::Archive& archive) {
  SerializableScriptableObject::Serialize(archive);
  archive.Field("m_ItemModules", m_ItemModules);
}

void ItemSO::OnAfterLoad() {
  for (const std::shared_ptr<ItemModule>& module : m_ItemModules) {
    // Empty entries are passed over here; GetModule throws on reaching one.
    if (module) module->m_ItemSO = this;
  }
}
