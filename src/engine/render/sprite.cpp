/*
 * Turns parts of texture files into tinted quads and into content references. A Sprite holds a
 * path, an authored size and a pixel rectangle; the texture is fetched when first asked for and
 * then kept, while rect() and uv() are worked out anew on each call. SpriteRenderer::Build draws
 * on all of these to place four corners around the pivot, move them by the draw matrix and store
 * the box that bounds() returns. As a content field a sprite is written as its path alone, so a
 * custom rectangle, pivot or border is kept only by Sprite::Serialize.
 */
#include "engine/render/sprite.h"

#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/render/render_private.h"
#include "engine/render/texture.h"

namespace engine {

void Sprite::Serialize(Archive& archive) {
  archive.Field("m_Texture", m_TexturePath);
  archive.Field("m_TextureSize", m_TextureSize);
  archive.Field("m_Rect", m_Rect);
  archive.Field("m_Pivot", m_Pivot);
  archive.Field("m_Border", m_Border);
  archive.Field("m_PixelsPerUnit", m_PixelsPerUnit);
  // The path may just have changed, so the texture held for the old one and its failure mark are
  // dropped; texture() then loads afresh.
  if (archive.IsReading()) {
    m_Texture.reset();
    m_LoadFailed = false;
  }
}

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture2D> texture, Rect rect, Vector2 pivot,
                                       float pixelsPerUnit) {
  auto sprite = Assets::Make<Sprite>();
  // With a null texture the path stays empty, so texture() returns null without trying to load.
  if (texture) {
    sprite->m_TexturePath = texture->path();
    sprite->m_TextureSize = {float(texture->width()), float(texture->height())};
    sprite->setName(texture->name());
  }
  // Moved last, since the lines above still read from it.
  sprite->m_Texture = std::move(texture);
  sprite->m_Rect = {rect.x, rect.y, rect.width, rect.height};
  sprite->m_Pivot = pivot;
  sprite->m_PixelsPerUnit = pixelsPerUnit > 0 ? pixelsPerUnit : 100;
  return sprite;
}

std::shared_ptr<Sprite> Sprite::Create(std::string texturePath, Vector2 textureSize, Vector4 border) {
  auto sprite = Assets::Make<Sprite>();
  sprite->m_TexturePath = std::move(texturePath);
  sprite->m_TextureSize = textureSize;
  sprite->m_Border = border;
  return sprite;
}

std::shared_ptr<Sprite> Sprite::Load(const std::string& path) { return Create(Texture2D::Load(path)); }

// Const to callers, yet it fills the mutable cache. A failed load is remembered, so a bad path
// does not hit the disk on every draw.
const std::shared_ptr<Texture2D>& Sprite::texture() const {
  if (!m_Texture && !m_LoadFailed && !m_TexturePath.empty()) {
    try {
      m_Texture = Texture2D::Load(m_TexturePath);
    } catch (const TextureError& error) {
      m_LoadFailed = true;  // told once; the sprite draws as nothing
      Log::Error(error.what(), this);
    }
  }
  return m_Texture;
}

Vector2 Sprite::textureSize() const {
  // An authored size answers without loading the file, so layout can run before the texture is
  // there.
  if (m_TextureSize.x > 0 && m_TextureSize.y > 0) return m_TextureSize;
  if (const auto& loaded = texture()) return {float(loaded->width()), float(loaded->height())};
  return {0, 0};
}

Rect Sprite::rect() const {
  if (m_Rect.z <= 0 || m_Rect.w <= 0) return {0, 0, textureSize().x, textureSize().y};
  return {m_Rect.x, m_Rect.y, m_Rect.z, m_Rect.w};
}

// Dividing by the authored size keeps the fractions right even if the file loads at another
// resolution. A rectangle at x 32, 32 wide and 64 high, in a 128x64 texture gives (0.25, 0, 0.25,
// 1). The floor of 1 avoids dividing by zero when no size is known.
Rect Sprite::uv() const {
  const Rect r = rect();
  const Vector2 size = glm::max(textureSize(), Vector2(1));
  return {r.x / size.x, r.y / size.y, r.width / size.x, r.height / size.y};
}

void Serializer<std::shared_ptr<Sprite>>::Read(const Node& n, std::shared_ptr<Sprite>& v, Archive&) {
  if (n.IsNull() || n.AsString().empty()) {
    v.reset();
    return;
  }
  try {
    // Loads at once, so a bad path is reported against this node while the content is being read.
    v = Sprite::Load(n.AsString());
  } catch (const TextureError& error) {
    n.Fail(error.what());
  }
}

Node Serializer<std::shared_ptr<Sprite>>::Write(const std::shared_ptr<Sprite>& v, Archive&) {
  return v && !v->texturePath().empty() ? Node::Scalar(v->texturePath(), true) : Node::Null();
}

void SpriteRenderer::Serialize(Archive& archive) {
  Renderer::Serialize(archive);
  archive.Field("m_Sprite", m_Sprite);
  archive.Field("m_Color", m_Color);
  archive.Field("m_FlipX", m_FlipX);
  archive.Field("m_FlipY", m_FlipY);
}

void SpriteRenderer::OnCreate() {
  if (!sharedMaterial()) setSharedMaterial(&render_detail::BuiltInMaterial("sprite"));
  m_ShadowCasting = ShadowCastingMode::Off;
}

void SpriteRenderer::Build(const RenderView&, std::vector<RenderPiece>& out) {
  if (!m_Sprite || !m_Sprite->texture()) return;
  const Rect& r = m_Sprite->rect();
  const float ppu = m_Sprite->pixelsPerUnit();
  const float w = r.width / ppu, h = r.height / ppu;
  // The pivot lands on the object's origin: 64 pixels at 100 per unit are 0.64 wide, and pivot 0.5
  // puts the left edge at -0.32.
  const float x0 = -m_Sprite->pivot().x * w, y0 = -m_Sprite->pivot().y * h;
  Rect uv = m_Sprite->uv();
  float u0 = uv.x, u1 = uv.xMax(), v0 = uv.y, v1 = uv.yMax();
  // Flipping swaps texture coordinates only, so the quad stays in place around its pivot.
  if (m_FlipX) std::swap(u0, u1);
  if (m_FlipY) std::swap(v0, v1);
  const Matrix4 matrix = DrawMatrix();
  // The w of 0 keeps the object's position out of the direction.
  const Vector3 normal = glm::normalize(Vector3(matrix * Vector4(0, 0, -1, 0)));
  Color tint = TintColor(0);
  tint = {tint.r * m_Color.r, tint.g * m_Color.g, tint.b * m_Color.b, tint.a * m_Color.a};
  const uint32_t color = PackColor(tint);
  const Vector3 corners[4] = {{x0, y0, 0}, {x0, y0 + h, 0}, {x0 + w, y0 + h, 0}, {x0 + w, y0, 0}};
  const Vector2 uvs[4] = {{u0, v0}, {u0, v1}, {u1, v1}, {u1, v0}};
  Vector3 lo(0), hi(0);
  for (int i = 0; i < 4; ++i) {
    m_Vertices[i] = {Vector3(matrix * Vector4(corners[i], 1)), normal, color, uvs[i]};
    // The first corner seeds the box; starting from zero would stretch it to the world origin.
    lo = i == 0 ? m_Vertices[i].position : glm::min(lo, m_Vertices[i].position);
    hi = i == 0 ? m_Vertices[i].position : glm::max(hi, m_Vertices[i].position);
  }
  m_Bounds = Bounds::FromMinMax(lo, hi);
  out.push_back({0, m_Vertices, m_Indices, m_Sprite->texture()});
}

}  // namespace engine
