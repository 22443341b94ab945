/*
 * Looks up a sheet's sprites by name and holds the default sheet.
 */
#include "engine/canvas/sprite_sheet.h"

#include "engine/core/archive.h"

namespace engine {
namespace {
Ref<SpriteSheet> s_DefaultSheet;
}

void SpriteSheet::Serialize(Archive& archive) { archive.Field("m_Sprites", m_Sprites); }

Sprite* SpriteSheet::Find(std::string_view name) const {
  // Empty references are skipped, and the first of two equal names wins.
  for (const Ref<Sprite>& sprite : m_Sprites) {
    if (sprite && sprite->name() == name) return sprite.get();
  }
  return nullptr;
}

SpriteSheet* SpriteSheet::Default() { return s_DefaultSheet.get(); }
void SpriteSheet::SetDefault(SpriteSheet* sheet) { s_DefaultSheet = Ref<SpriteSheet>(sheet); }

}  // namespace engine
