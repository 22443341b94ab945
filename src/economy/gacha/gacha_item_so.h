#pragma once
// GachaItemSO: an item that gacha packs can drop (gear and characters).

#include "economy/items/item_so.h"
#include "engine/core/archive.h"

class GachaItemSO : public ItemSO {
 public:
  /// The arena in which the item is first found, counted from 1; a pack drops it only from that arena on.
  virtual int foundInArena() const { return m_FoundInArena; }
  virtual void setFoundInArena(int arena) { m_FoundInArena = arena; }

  void Serialize(engine::Archive& archive) override {
    ItemSO::Serialize(archive);
    archive.Field("m_FoundInArena", m_FoundInArena);
  }

 private:
  int m_FoundInArena = 1;
};

/// A gacha item kind of a particular data type; it adds nothing.
template <typename T>
class DVGachaItemSO : public GachaItemSO {};
