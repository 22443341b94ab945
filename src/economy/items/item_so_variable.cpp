/*
 * Keeps an item across runs by storing its guid, and turns the guid back into an item by searching
 * a list.
 */
#include "economy/items/item_so_variable.h"

#include "engine/platform/player_prefs.h"

using engine::PlayerPrefs;

engine::Ref<ItemSO> PPrefItemSOVariable::value() const {
  if (m_RuntimeValue) return m_RuntimeValue;
  ItemListSO* list = m_ItemSOList.get();
  if (!list) return {};
  const std::string defaultGuid = m_InitialValue ? m_InitialValue->guid() : std::string();
  const std::string stored = PlayerPrefs::GetString(m_Key, defaultGuid);
  for (const engine::Ref<ItemSO>& item : *list) {
    if (item && item->guid() == stored) {
      m_RuntimeValue = item;
      break;
    }
  }
  // The initial item is returned without being cached, so the next read searches again and can
  // still find the stored guid.
  return m_RuntimeValue ? m_RuntimeValue : m_InitialValue;
}

void PPrefItemSOVariable::setValue(engine::Ref<ItemSO> item) {
  // The item replaced is the one a read answers, also before the first read.
  engine::Ref<ItemSO> previous = value();
  // This must follow the read above: once the new guid is stored, an uncached read would find the
  // new item.
  PlayerPrefs::SetString(m_Key, item ? item->guid() : std::string());
  m_RuntimeValue = previous;
  ItemSOVariable::setValue(std::move(item));
}

bool PPrefItemSOVariable::hasKey() const { return PlayerPrefs::HasKey(m_Key); }

void PPrefItemSOVariable::Clear() {
  ResetValue();
  PlayerPrefs::DeleteKey(m_Key);
}

void PPrefItemSOVariable::Serialize(engine::Archive& archive) {
  ItemSOVariable::Serialize(archive);
  archive.Field("m_Key", m_Key);
  archive.Field("m_ItemSOList", m_ItemSOList);
}
