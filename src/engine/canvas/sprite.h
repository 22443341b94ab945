#pragma once
// Sprite: a rectangle of a texture file in the content, with the borders that slicing keeps unscaled.
// Sizes are in the texture's pixels; the texture's v runs upwards from its bottom edge.

#include <string>
#include <vector>

#include "engine/content/data_asset.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace engine {

class Sprite : public DataAsset {
 public:
  void Serialize(Archive& archive) override;

  /// A sprite over a whole texture of that pixel size.
  static std::shared_ptr<Sprite> Create(std::string texture, Vector2 textureSize,
                                        Vector4 border = Vector4(0));

  const std::string& texture() const { return m_Texture; }
  const Vector2& textureSize() const { return m_TextureSize; }
  /// The part of the texture in pixels: x, y from the bottom left, then width and height.
  Vector4 rect() const;
  Vector2 size() const { return {rect().z, rect().w}; }
  /// Left, bottom, right and top borders in pixels.
  const Vector4& border() const { return m_Border; }
  float pixelsPerUnit() const { return m_PixelsPerUnit; }
  /// The sprite's rectangle as texture coordinates: min in x, y and max in z, w.
  Vector4 uv() const;

 private:
  std::string m_Texture;
  Vector2 m_TextureSize{100, 100};
  Vector4 m_Rect{0, 0, 0, 0};  // all zero: the whole texture
  Vector4 m_Border{0, 0, 0, 0};
  float m_PixelsPerUnit = 100;
};

/// A named set of sprites that rich text places inline with <sprite name=...>.
class SpriteSheet : public DataAsset {
 public:
  void Serialize(Archive& archive) override;
  /// The sprite of that name (its asset name), or null.
  Sprite* Find(std::string_view name) const;
  void Add(Sprite& sprite) { m_Sprites.emplace_back(&sprite); }

  /// The sheet that rich text falls back to when its own has no such sprite.
  static SpriteSheet* Default();
  static void SetDefault(SpriteSheet* sheet);

 private:
  std::vector<Ref<Sprite>> m_Sprites;
};

}  // namespace engine
