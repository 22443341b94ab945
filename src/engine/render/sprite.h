#pragma once
// Sprite: a rectangle of a texture file with a pivot, pixels per unit and the borders that slicing keeps
// unscaled. SpriteRenderer draws one in its object's x-y plane, facing -z; the interface's images and
// rich text draw them on screen. Sizes are in the texture's pixels, x and y from its bottom left; the
// texture is loaded from its path when it is first needed.

#include <memory>
#include <string>

#include "engine/content/data_asset.h"
#include "engine/core/archive.h"
#include "engine/core/rect.h"
#include "engine/render/renderer.h"

namespace engine {

class Texture2D;

class Sprite : public DataAsset {
 public:
  void Serialize(Archive& archive) override;

  /// A sprite over `rect` (pixels; all zero for the whole texture) of a texture in hand.
  static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture2D> texture, Rect rect = {},
                                        Vector2 pivot = {0.5f, 0.5f}, float pixelsPerUnit = 100);
  /// A sprite over a whole texture file of that pixel size, loaded when first drawn.
  static std::shared_ptr<Sprite> Create(std::string texturePath, Vector2 textureSize,
                                        Vector4 border = Vector4(0));
  /// The whole of a PNG or SVG file, loaded now; throws TextureError naming the file.
  static std::shared_ptr<Sprite> Load(const std::string& path);

  /// The content path of the texture file ("sprites/panel.svg"); empty for a texture made at run time.
  const std::string& texturePath() const { return m_TexturePath; }
  /// The texture, loaded on first use; null when there is none or the file cannot be read (logged once).
  const std::shared_ptr<Texture2D>& texture() const;
  /// The texture's size in pixels: as authored, else the loaded texture's.
  Vector2 textureSize() const;
  /// The part of the texture in pixels.
  Rect rect() const;
  Vector2 size() const { return rect().size(); }
  /// The rectangle in texture coordinates, 0..1 from the bottom left.
  Rect uv() const;
  /// Left, bottom, right and top borders in pixels.
  const Vector4& border() const { return m_Border; }
  Vector2 pivot() const { return m_Pivot; }
  float pixelsPerUnit() const { return m_PixelsPerUnit; }

 private:
  std::string m_TexturePath;
  Vector2 m_TextureSize{0, 0};  // pixels; zero: the loaded texture's
  Vector4 m_Rect{0, 0, 0, 0};   // x, y, width, height in pixels; zero size: the whole texture
  Vector2 m_Pivot{0.5f, 0.5f};  // 0..1 inside the rectangle
  Vector4 m_Border{0, 0, 0, 0};
  float m_PixelsPerUnit = 100;
  mutable std::shared_ptr<Texture2D> m_Texture;
  mutable bool m_LoadFailed = false;
};

/// A content field holding a sprite by the path of its texture file: the whole file.
template <>
struct Serializer<std::shared_ptr<Sprite>> {
  static void Read(const Node& n, std::shared_ptr<Sprite>& v, Archive&);
  static Node Write(const std::shared_ptr<Sprite>& v, Archive&);
};

class SpriteRenderer : public Renderer {
 public:
  void Serialize(Archive& archive) override;
  const std::shared_ptr<Sprite>& sprite() const { return m_Sprite; }
  void setSprite(std::shared_ptr<Sprite> sprite) { m_Sprite = std::move(sprite); }
  Color color() const { return m_Color; }
  void setColor(Color color) { m_Color = color; }
  bool flipX() const { return m_FlipX; }
  void setFlipX(bool flip) { m_FlipX = flip; }
  bool flipY() const { return m_FlipY; }
  void setFlipY(bool flip) { m_FlipY = flip; }

  Bounds bounds() const override { return m_Bounds; }
  void Build(const RenderView& view, std::vector<RenderPiece>& out) override;

 protected:
  void OnCreate() override;

 private:
  std::shared_ptr<Sprite> m_Sprite;
  Color m_Color = Color::White();
  bool m_FlipX = false, m_FlipY = false;
  RenderVertex m_Vertices[4];
  uint32_t m_Indices[6] = {0, 1, 2, 0, 2, 3};
  Bounds m_Bounds;
};

}  // namespace engine
