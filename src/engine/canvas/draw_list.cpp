#include "engine/canvas/draw_list.h"

#include <algorithm>

#include "engine/canvas/canvas_group.h"
#include "engine/canvas/mask.h"
#include "engine/canvas/rect_transform.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/render/material.h"

namespace engine {

std::vector<CanvasBatch> InterfaceDrawList::s_Batches;

namespace {

bool StartsOwnBatch(const SceneObject& object) {
  for (const Component* component : object.components()) {
    const auto* canvas = dynamic_cast<const Canvas*>(component);
    if (canvas && !canvas->IsDestroying() && canvas->enabled() && canvas->drawsOwnBatch()) return true;
  }
  return false;
}

void Collect(const Transform& at, Canvas& batch, bool isBatchRoot, std::vector<DrawnGraphic>& out) {
  const SceneObject& object = at.sceneObject();
  if (!object.activeSelf() || object.IsDestroying()) return;
  if (!isBatchRoot && StartsOwnBatch(object)) return;
  for (Component* component : object.components()) {
    if (component->IsDestroying() || !component->enabled()) continue;
    if (auto* graphic = dynamic_cast<Graphic*>(component)) out.push_back({graphic, &batch});
  }
  for (const Transform* child : at.children()) Collect(*child, batch, false, out);
}

/// The canvases that draw as batches of their own, in drawing order. The list is rebuilt in place each
/// frame.
const std::vector<Canvas*>& BatchCanvases() {
  static std::vector<Canvas*> active, batches, screen;
  Canvas::ActiveCanvases(active);
  batches.clear();
  screen.clear();
  // World-space canvases first, then the screen's; each kind by sorting order, else as registered. An
  // insertion sort keeps that order without the buffer that a stable sort allocates, and runs in one
  // pass over canvases that share their order, as world-space ones do. Whether a canvas draws its own
  // batch walks its parents, so it is asked once.
  for (Canvas* canvas : active) {
    if (!canvas->drawsOwnBatch()) continue;
    (canvas->renderMode() == RenderMode::WorldSpace ? batches : screen).push_back(canvas);
  }
  const size_t worldCount = batches.size();
  batches.insert(batches.end(), screen.begin(), screen.end());
  for (const auto& [first, last] :
       {std::pair{size_t(0), worldCount}, std::pair{worldCount, batches.size()}}) {
    for (size_t i = first + 1; i < last; ++i) {
      Canvas* canvas = batches[i];
      size_t at = i;
      for (; at > first && batches[at - 1]->sortingOrder() > canvas->sortingOrder(); --at)
        batches[at] = batches[at - 1];
      batches[at] = canvas;
    }
  }
  return batches;
}

bool AxisAligned(const std::array<Vector3, 4>& p) {
  return p[0].x == p[1].x && p[2].x == p[3].x && p[1].y == p[2].y && p[0].y == p[3].y;
}

/// Cuts an axis-aligned quad to the clip rectangle, texture coordinates following; false when nothing
/// is left.
bool ClipQuad(InterfaceQuad& quad, const Rect& clip) {
  std::array<Vector3, 4> p;
  for (int i = 0; i < 4; ++i) p[size_t(i)] = quad.vertices[size_t(i)].position;
  if (!AxisAligned(p)) return true;
  const Vector2 min(std::min(p[0].x, p[2].x), std::min(p[0].y, p[1].y));
  const Vector2 max(std::max(p[0].x, p[2].x), std::max(p[0].y, p[1].y));
  const Vector2 low = glm::max(min, clip.min()), high = glm::min(max, clip.max());
  if (high.x <= low.x || high.y <= low.y) return false;
  if (low == min && high == max) return true;
  for (InterfaceVertex& vertex : quad.vertices) {
    const Vector2 position(vertex.position);
    const Vector2 moved = glm::clamp(position, low, high);
    vertex.position = Vector3(moved, vertex.position.z);
  }
  // Texture coordinates are linear over the quad: remap from the old corners 0 and 2.
  const Vector2 uv0 = quad.vertices[0].uv, uv2 = quad.vertices[2].uv;
  const Vector2 p0(p[0]), span = Vector2(p[2]) - p0;
  for (InterfaceVertex& vertex : quad.vertices) {
    const Vector2 offset = Vector2(vertex.position) - p0;
    const Vector2 t(span.x != 0 ? offset.x / span.x : 0, span.y != 0 ? offset.y / span.y : 0);
    vertex.uv = uv0 + (uv2 - uv0) * t;
  }
  return true;
}

}  // namespace

std::vector<DrawnGraphic> GraphicsInDrawOrder() {
  std::vector<DrawnGraphic> out;
  for (Canvas* canvas : BatchCanvases()) Collect(canvas->transform(), *canvas, true, out);
  return out;
}

const std::vector<CanvasBatch>& InterfaceDrawList::Build(bool worldSpace) {
  // The quads' storage of the last build is handed to the new batches: a steady interface allocates
  // nothing from frame to frame.
  static std::vector<std::vector<InterfaceQuad>> spareQuads;
  static std::vector<DrawnGraphic> graphics;
  for (CanvasBatch& old : s_Batches) {
    old.quads.clear();
    spareQuads.push_back(std::move(old.quads));
  }
  s_Batches.clear();
  for (Canvas* canvas : BatchCanvases()) {
    if (!worldSpace && canvas->renderMode() == RenderMode::WorldSpace) continue;
    graphics.clear();
    Collect(canvas->transform(), *canvas, true, graphics);
    CanvasBatch& batch = s_Batches.emplace_back();
    if (!spareQuads.empty()) {
      batch.quads = std::move(spareQuads.back());
      spareQuads.pop_back();
    }
    batch.canvas = canvas->handle();
    batch.renderMode = canvas->renderMode();
    batch.sortingOrder = canvas->sortingOrder();
    batch.shaderChannels = canvas->additionalShaderChannels();
    for (const DrawnGraphic& drawn : graphics) {
      Graphic& graphic = *drawn.graphic;
      if (!graphic.rectTransform()) continue;
      const float alpha = CanvasGroup::EffectOn(graphic.transform()).alpha;
      if (alpha <= 0) continue;
      const std::optional<Rect> clip = ClipRectAbove(graphic.transform());
      if (clip && (clip->width <= 0 || clip->height <= 0)) continue;
      Color base = graphic.color();
      const Color& tint = graphic.tint();
      base = {base.r * tint.r, base.g * tint.g, base.b * tint.b, base.a * tint.a * alpha};
      const Matrix4& world = graphic.transform().localToWorldMatrix();
      const auto* material = dynamic_cast<const Material*>(graphic.material());
      Guarded(&graphic, [&] {
        for (const LocalQuad& local : graphic.quads()) {
          InterfaceQuad quad;
          quad.texture = local.texture;
          if (material) quad.shader = material->shaderName();
          const Color& rgb = local.ownColors ? tint : base;
          const Color color{rgb.r * local.color.r, rgb.g * local.color.g, rgb.b * local.color.b,
                            base.a * local.color.a};
          if (color.a <= 0) continue;
          for (size_t i = 0; i < 4; ++i) {
            quad.vertices[i] = {Vector3(world * Vector4(local.position[i], 0, 1)), local.uv[i], color};
          }
          if (clip && !ClipQuad(quad, *clip)) continue;
          batch.quads.push_back(quad);
        }
      });
    }
  }
  return s_Batches;
}

const std::vector<CanvasBatch>& InterfaceDrawList::batches() { return s_Batches; }

}  // namespace engine
