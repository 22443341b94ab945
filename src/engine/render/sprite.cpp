#include "engine/render/sprite.h"

#include "engine/core/transform.h"
#include "engine/render/render_private.h"
#include "engine/render/texture.h"

namespace engine {

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture2D> texture, Rect rect, Vector2 pivot,
                                       float pixelsPerUnit) {
  auto sprite = std::make_shared<Sprite>();
  sprite->m_Texture = std::move(texture);
  sprite->m_Rect = rect;
  sprite->m_Pivot = pivot;
  sprite->m_PixelsPerUnit = pixelsPerUnit > 0 ? pixelsPerUnit : 100;
  if (sprite->m_Texture) sprite->setName(sprite->m_Texture->name());
  return sprite;
}

std::shared_ptr<Sprite> Sprite::Load(const std::string& path) {
  auto texture = Texture2D::Load(path);
  auto sprite = Create(texture, {0, 0, float(texture->width()), float(texture->height())});
  sprite->m_Path = path;
  return sprite;
}

Rect Sprite::uv() const {
  if (!m_Texture) return {0, 0, 1, 1};
  const float w = float(m_Texture->width()), h = float(m_Texture->height());
  return {m_Rect.x / w, m_Rect.y / h, m_Rect.width / w, m_Rect.height / h};
}

void Serializer<std::shared_ptr<Sprite>>::Read(const Node& n, std::shared_ptr<Sprite>& v, Archive&) {
  if (n.IsNull() || n.AsString().empty()) {
    v.reset();
    return;
  }
  try {
    v = Sprite::Load(n.AsString());
  } catch (const TextureError& error) {
    n.Fail(error.what());
  }
}

Node Serializer<std::shared_ptr<Sprite>>::Write(const std::shared_ptr<Sprite>& v, Archive&) {
  return v && !v->path().empty() ? Node::Scalar(v->path(), true) : Node::Null();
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
  const float x0 = -m_Sprite->pivot().x * w, y0 = -m_Sprite->pivot().y * h;
  Rect uv = m_Sprite->uv();
  float u0 = uv.x, u1 = uv.xMax(), v0 = uv.y, v1 = uv.yMax();
  if (m_FlipX) std::swap(u0, u1);
  if (m_FlipY) std::swap(v0, v1);
  const Matrix4 matrix = DrawMatrix();
  const Vector3 normal = glm::normalize(Vector3(matrix * Vector4(0, 0, -1, 0)));
  Color tint = TintColor(0);
  tint = {tint.r * m_Color.r, tint.g * m_Color.g, tint.b * m_Color.b, tint.a * m_Color.a};
  const uint32_t color = PackColor(tint);
  const Vector3 corners[4] = {{x0, y0, 0}, {x0, y0 + h, 0}, {x0 + w, y0 + h, 0}, {x0 + w, y0, 0}};
  const Vector2 uvs[4] = {{u0, v0}, {u0, v1}, {u1, v1}, {u1, v0}};
  Vector3 lo(0), hi(0);
  for (int i = 0; i < 4; ++i) {
    m_Vertices[i] = {Vector3(matrix * Vector4(corners[i], 1)), normal, color, uvs[i]};
    lo = i == 0 ? m_Vertices[i].position : glm::min(lo, m_Vertices[i].position);
    hi = i == 0 ? m_Vertices[i].position : glm::max(hi, m_Vertices[i].position);
  }
  m_Bounds = Bounds::FromMinMax(lo, hi);
  out.push_back({0, m_Vertices, m_Indices, m_Sprite->texture()});
}

}  // namespace engine
