#pragma once
// The item records that dress a character: a skin (its template, rooted in a CharacterSkin), the loadout
// that pairs each skin with the weapon that comes with it, and the skin manager's bus events.

#include <string>

#include "economy/items/item_so.h"
#include "engine/content/data_asset.h"
#include "engine/core/ref.h"
#include "engine/core/type_registry.h"
#include "framework/data/serialized_dictionary.h"

class CharacterSkin;
class WeaponItemSO;
namespace engine {
class Transform;
}

/// Raised by the skin item manager, whose item event codes name these members. Payloads: used and unlocked
/// [Ref<ItemManagerSO>, Ref<ItemSO> skin]; selected [manager, skin now selected, skin selected before].
/// Nothing raises OnCharacterSkinInitialized.
ENGINE_ENUM(CharacterSkinEventCode, int, OnCharacterSkinUsed = 0, OnCharacterSkinSelected = 1,
            OnCharacterSkinUnlocked = 2, OnCharacterSkinInitialized = 3)

class CharacterSkinSO : public ItemSO {
 public:
  void Serialize(engine::Archive& archive) override;

  /// The content path of the skin's template.
  const std::string& characterSkinPath() const { return m_CharacterSkin; }
  void setCharacterSkinPath(std::string path) { m_CharacterSkin = std::move(path); }
  /// A new copy of the skin's template under `parent`; null (with an error logged) when the template is
  /// missing or its root has no CharacterSkin.
  CharacterSkin* InstantiateSkin(engine::Transform& parent) const;

 private:
  std::string m_CharacterSkin;  // template path; its root carries a CharacterSkin
};

class CharacterSkinLoadoutSO : public engine::DataAsset {
 public:
  using LoadOut = Kestrune::SerializedDataStructure::SerializedDictionary<engine::Ref<CharacterSkinSO>,
                                                                          engine::Ref<WeaponItemSO>>;

  void Serialize(engine::Archive& archive) override;

  /// The weapon that comes with each skin.
  LoadOut CharacterLoadOut;
};
