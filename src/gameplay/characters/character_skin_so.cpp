/*
 * Maps the skin and loadout records to archive fields, and turns a skin's stored template path
 * into a live figure under a given parent.
 */
#include "gameplay/characters/character_skin_so.h"

#include "engine/content/content.h"
#include "engine/content/resources.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "gameplay/characters/character_skin.h"
#include "gameplay/characters/template_instance.h"
#include "gameplay/weapons/weapon_item_so.h"

void CharacterSkinSO::Serialize(engine::Archive& archive) {
  // The base record's fields go through the same archive; without this call they would be left
  // out.
  ItemSO::Serialize(archive);
  archive.Field("m_CharacterSkin", m_CharacterSkin);
}

CharacterSkin* CharacterSkinSO::InstantiateSkin(engine::Transform& parent) const {
  return gameplay::InstantiateTemplate<CharacterSkin>(m_CharacterSkin, parent, this);
}

void CharacterSkinLoadoutSO::Serialize(engine::Archive& archive) {
  archive.Field("CharacterLoadOut", CharacterLoadOut);
}
