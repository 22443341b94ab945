/*
 * Works out which part of a texture a sprite shows, in pixels and in texture coordinates, and
 * finds sprites by name in a sheet.
 */
#include "engine/canvas/sprite.h"

#include "engine/core/archive.h"

namespace engine {
namespace {
Ref<SpriteSheet> s_DefaultSheet;
}

void Sprite::Serialize(Archive& archive) {
  archive.Field("m_Texture", m_Texture);
  archive.Field("m_TextureSize", m_TextureSize);
  archive.Field("m_Rect", m_Rect);
  archive.Field("m_Border", m_Border);
  archive.Field("m_PixelsPerUnit", m_PixelsPerUnit);
}

std::shared_ptr<Sprite> Sprite::Create(std::string texture, Vector2 textureSize, Vector4 border) {
  // m_Rect keeps its zero default, which rect() reads as the whole texture.
  auto sprite = Assets::Make<Sprite>();
  sprite->m_Texture = std::move(texture);
  sprite->m_TextureSize = textureSize;
  sprite->m_Border = border;
  return sprite;
}

Vector4 Sprite::rect() const {
  if (m_Rect.z <= 0 || m_Rect.w <= 0) return {0, 0, m_TextureSize.x, m_TextureSize.y};
  return m_Rect;
}

Vector4 Sprite::uv() const {
  const Vector4 r = rect();
  // The floor of one pixel avoids dividing by zero. A 200 by 100 texture with rectangle 50, 0,
  // 100, 50 gives 0.25, 0, 0.75, 0.5.
  const Vector2 size = glm::max(m_TextureSize, Vector2(1));
  return {r.x / size.x, r.y / size.y, (r.x + r.z) / size.x, (r.y + r.w) / size.y};
}

void SpriteSheet::Serialize(Archive& archive) { archive.Field("m_Sprites", m_Sprites); }

Sprite* SpriteSheet::Find(std::string_view name) const {
  for (const Ref<Sprite>& sprite : m_Sprites) {
    if (sprite && sprite->name() == name) return sprite.get();
  }
  return nullptr;
}

SpriteSheet* SpriteSheet::Default() { return s_DefaultSheet.get(); }
void SpriteSheet::SetDefault(SpriteSheet* sheet) { s_DefaultSheet = Ref<SpriteSheet>(sheet); }

}  // namespace engine
