/*
 * Keeps a graphic's quads and tint. Setters and layout changes only mark it dirty; quads()
 * compares that flag and the rectangle's size with the last build and calls the subclass's
 * PopulateQuads when either differs. Tint fades run beside this as tweens and never rebuild quads.
 */
#include "engine/canvas/graphic.h"

#include "engine/canvas/canvas.h"
#include "engine/canvas/layout_rebuilder.h"
#include "engine/canvas/rect_transform.h"
#include "engine/content/data_asset.h"
#include "engine/core/archive.h"
#include "engine/core/scene_object.h"
#include "engine/tween/tween.h"

namespace engine {

void AddQuad(std::vector<LocalQuad>& quads, Vector2 min, Vector2 max, Vector2 uvMin, Vector2 uvMax,
             const InterfaceTexture& texture, Color color) {
  LocalQuad& quad = quads.emplace_back();
  quad.position = {Vector2(min.x, min.y), Vector2(min.x, max.y), Vector2(max.x, max.y),
                   Vector2(max.x, min.y)};
  quad.uv = {Vector2(uvMin.x, uvMin.y), Vector2(uvMin.x, uvMax.y), Vector2(uvMax.x, uvMax.y),
             Vector2(uvMax.x, uvMin.y)};
  quad.color = color;
  quad.texture = texture;
}

void Graphic::Serialize(Archive& archive) {
  archive.Field("m_Color", m_Color);
  archive.Field("m_RaycastTarget", m_RaycastTarget);
  archive.Field("m_Material", m_Material);
  if (archive.IsReading()) m_VerticesDirty = true;
}

DataAsset* Graphic::material() const { return m_Material.get(); }
void Graphic::setMaterial(DataAsset* material) { m_Material = Ref<DataAsset>(material); }

RectTransform* Graphic::rectTransform() const { return dynamic_cast<RectTransform*>(&transform()); }

// Walks from this object up through its parents and takes the first usable canvas; one that is
// disabled or being destroyed is passed over for the next above.
Canvas* Graphic::canvas() const {
  for (Transform* at = &transform(); at; at = at->parent()) {
    for (Component* component : at->sceneObject().components()) {
      auto* found = dynamic_cast<Canvas*>(component);
      if (found && !found->IsDestroying() && found->enabled()) return found;
    }
  }
  return nullptr;
}

void Graphic::SetLayoutDirty() {
  if (RectTransform* rect = rectTransform()) LayoutRebuilder::MarkLayoutForRebuild(*rect);
}

void Graphic::OnEnable() { SetAllDirty(); }
void Graphic::OnDisable() { SetLayoutDirty(); }

const std::vector<LocalQuad>& Graphic::quads() {
  RectTransform* rect = rectTransform();
  const Vector2 size = rect ? rect->rect().size() : Vector2(0);
  if (m_VerticesDirty || size != m_BuiltSize) {
    m_Quads.clear();
    // Without a RectTransform the list stays empty, so PopulateQuads may rely on rectTransform()
    // not being null.
    if (rect) PopulateQuads(m_Quads);
    m_BuiltSize = size;
    m_VerticesDirty = false;
  }
  return m_Quads;
}

void Graphic::CrossFadeColor(const Color& target, float duration, bool ignoreTimeScale, bool useAlpha) {
  // Ends the previous fade first, even for an immediate change, or it would go on overwriting the
  // new tint.
  m_TintFade.Kill();
  Color end = target;
  if (!useAlpha) end.a = m_Tint.a;
  if (duration <= 0) {
    m_Tint = end;
    return;
  }
  // The tween calls these functions after this method has returned, so they hold a Ref instead of
  // `this`.
  const Ref<Graphic> self(this);
  m_TintFade = Tweens::To<Color>([self] { return self->tint(); },
                                 [self](Color value) { self->setTint(value); }, end, duration)
                   .SetUpdate(ignoreTimeScale)
                   .SetLink(this);
}

void Graphic::CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale) {
  // Aims at the colour the tint has right now, so only alpha moves from here on.
  Color end = m_Tint;
  end.a = alpha;
  CrossFadeColor(end, duration, ignoreTimeScale, true);
}

}  // namespace engine
