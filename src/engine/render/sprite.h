#pragma once
// Sprite: a rectangle of a texture with a pivot, sized in world units by pixels per unit; SpriteRenderer
// draws one in its object's x-y plane, facing -z.

#include <memory>
#include <string>

#include "engine/core/archive.h"
#include "engine/render/interface_batch.h"
#include "engine/render/renderer.h"

namespace engine {

class Texture2D;

class Sprite : public Object {
 public:
  /// `rect` in pixels of the texture; `pivot` 0..1 inside it.
  static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture2D> texture, Rect rect,
                                        Vector2 pivot = {0.5f, 0.5f}, float pixelsPerUnit = 100);
  /// The whole of a PNG or SVG file; throws TextureError naming the file.
  static std::shared_ptr<Sprite> Load(const std::string& path);

  const std::shared_ptr<Texture2D>& texture() const { return m_Texture; }
  const Rect& rect() const { return m_Rect; }
  /// The rectangle in texture coordinates, 0..1 from the bottom left.
  Rect uv() const;
  Vector2 pivot() const { return m_Pivot; }
  float pixelsPerUnit() const { return m_PixelsPerUnit; }
  const std::string& path() const { return m_Path; }

 private:
  std::shared_ptr<Texture2D> m_Texture;
  Rect m_Rect;
  Vector2 m_Pivot{0.5f, 0.5f};
  float m_PixelsPerUnit = 100;
  std::string m_Path;
};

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
