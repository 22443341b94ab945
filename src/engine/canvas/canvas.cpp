/*
 * Tracks enabled canvases in a shared list, finds each one's root through its parents, and fits
 * root canvases to the screen. FitRootCanvases takes the active canvases, asks a scaler for the
 * scale if there is one, and writes scale, size and position to the rectangle. Nested canvases are
 * not fitted; they read the scale factor of their root.
 */
#include "engine/canvas/canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/canvas/canvas_scaler_fit_private.h"
#include "engine/canvas/layout_rebuilder.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/screen.h"
#include "engine/core/archive.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"

namespace engine {
namespace {

std::vector<Ref<Canvas>>& Registered() {
  static std::vector<Ref<Canvas>> canvases;
  return canvases;
}

}  // namespace

void Canvas::Serialize(Archive& archive) {
  archive.Field("m_RenderMode", m_RenderMode);
  archive.Field("m_SortingOrder", m_SortingOrder);
  archive.Field("m_OverrideSorting", m_OverrideSorting);
  archive.Field("m_AdditionalShaderChannels", m_AdditionalShaderChannels);
  archive.Field("m_ScaleFactor", m_ScaleFactor);
  archive.Field("m_ReferencePixelsPerUnit", m_ReferencePixelsPerUnit);
}

float Canvas::scaleFactor() const {
  const Canvas& root = rootCanvas();
  // The root's own call finds itself as root, so this goes only one level deeper.
  return &root == this ? m_ScaleFactor : root.scaleFactor();
}

Canvas* Canvas::parentCanvas() const {
  // The cached raw pointer, null included, is trusted while the structure version is unchanged.
  // That version must therefore move whenever a canvas above is added, removed, switched or
  // reparented, or the pointer could outlive its canvas.
  if (m_ParentCanvasVersion == StructureVersion()) return m_ParentCanvas;
  m_ParentCanvas = nullptr;
  // Starts at the parent, so a canvas never finds itself, and stops at the nearest object with an
  // enabled canvas.
  for (Transform* at = transform().parent(); at && !m_ParentCanvas; at = at->parent()) {
    for (Component* component : at->sceneObject().components()) {
      auto* found = dynamic_cast<Canvas*>(component);
      if (found && !found->IsDestroying() && found->enabled()) {
        m_ParentCanvas = found;
        break;
      }
    }
  }
  m_ParentCanvasVersion = StructureVersion();
  return m_ParentCanvas;
}

bool Canvas::isRootCanvas() const { return parentCanvas() == nullptr; }

Canvas& Canvas::rootCanvas() const {
  const Canvas* at = this;
  while (Canvas* above = at->parentCanvas()) at = above;
  return const_cast<Canvas&>(*at);
}

bool Canvas::drawsOwnBatch() const { return m_OverrideSorting || isRootCanvas(); }

// Null when the object has a plain Transform; FitRootCanvases skips such a canvas.
RectTransform* Canvas::rectTransform() const { return dynamic_cast<RectTransform*>(&transform()); }

void Canvas::OnEnable() {
  Registered().emplace_back(this);
  LayoutRebuilder::MarkCanvasesDirty();
}

void Canvas::OnDisable() {
  auto& list = Registered();
  // Also clears out references whose canvas is gone.
  std::erase_if(list, [this](const Ref<Canvas>& ref) { return !ref || ref.get() == this; });
}

void Canvas::ActiveCanvases(std::vector<Canvas*>& out) {
  out.clear();
  auto& list = Registered();
  // Dropping dead references first is what lets the loop below use the pointer without a null
  // check.
  std::erase_if(list, [](const Ref<Canvas>& ref) { return !ref; });
  for (const Ref<Canvas>& ref : list) {
    Canvas* canvas = ref.get();
    if (canvas->isActiveAndEnabled() && !canvas->IsDestroying()) out.push_back(canvas);
  }
}

void Canvas::ForceUpdateCanvases() { LayoutRebuilder::UpdateAll(); }

void CanvasScaler::Serialize(Archive& archive) {
  archive.Field("m_UiScaleMode", m_UiScaleMode);
  archive.Field("m_ReferenceResolution", m_ReferenceResolution);
  archive.Field("m_ScreenMatchMode", m_ScreenMatchMode);
  archive.Field("m_MatchWidthOrHeight", m_MatchWidthOrHeight);
  archive.Field("m_ScaleFactor", m_ScaleFactor);
  archive.Field("m_ReferencePixelsPerUnit", m_ReferencePixelsPerUnit);
}

float CanvasScaler::ComputeScaleFactor(Vector2 screen) const {
  // Both constant modes use the stored factor. The floor keeps FitRootCanvases from dividing the
  // screen by 0.
  if (m_UiScaleMode != CanvasScaleMode::ScaleWithScreenSize) return std::max(m_ScaleFactor, 1e-4f);
  // At least 1 on each axis, so an authored 0 cannot cause a division by zero.
  const Vector2 reference = glm::max(m_ReferenceResolution, Vector2(1));
  const Vector2 ratio = screen / reference;
  // A 1080 × 2400 screen against 540 × 960 has ratios 2 and 2.5. Expand takes 2, a canvas of 540 ×
  // 1200 that holds the whole reference; Shrink takes 2.5, a canvas of 432 × 960 that stays within
  // it.
  switch (m_ScreenMatchMode) {
    case ScreenMatchMode::Expand:
      return std::min(ratio.x, ratio.y);
    case ScreenMatchMode::Shrink:
      return std::max(ratio.x, ratio.y);
    case ScreenMatchMode::MatchWidthOrHeight:
      break;
  }
  // Blending in log space keeps a half match fair between a wide and a tall screen.
  const float match = std::clamp(m_MatchWidthOrHeight, 0.0f, 1.0f);
  // Ratios of 2 and 0.5 at a half match give logs 1 and -1, whose middle is 0, hence a scale of 1;
  // a plain average would give 1.25.
  const float logWidth = std::log2(ratio.x), logHeight = std::log2(ratio.y);
  return std::pow(2.0f, logWidth + (logHeight - logWidth) * match);
}

void GraphicRaycaster::Serialize(Archive& archive) {
  archive.Field("m_IgnoreReversedGraphics", m_IgnoreReversedGraphics);
}

}  // namespace engine

namespace engine {

void FitRootCanvases() {
  const Vector2 screen(float(Screen::width()), float(Screen::height()));
  static std::vector<Canvas*> active;  // every frame: filled in place
  Canvas::ActiveCanvases(active);
  for (Canvas* canvas : active) {
    // Only a root is fitted, as a nested canvas would otherwise be scaled a second time by its
    // parent. Screen-space camera canvases are fitted like overlays.
    if (canvas->renderMode() == RenderMode::WorldSpace || !canvas->isRootCanvas()) continue;
    RectTransform* rect = canvas->rectTransform();
    if (!rect) continue;
    float scale = canvas->scaleFactor();
    if (const auto* scaler = canvas->sceneObject().GetComponent<CanvasScaler>();
        scaler && scaler->enabled()) {
      scale = scaler->ComputeScaleFactor(screen);
      // Stored on the canvas so that scaleFactor() gives the same value to it and its nested
      // canvases.
      canvas->setScaleFactor(scale);
    }
    // A 1080 × 1920 screen at scale 2 gives 540 × 960 units, which the local scale turns back into
    // the full pixel size.
    const Vector2 size = screen / scale;
    // Only what changed is written, so that an unchanged screen moves nothing.
    if (rect->sizeDelta() == size && rect->localScale() == Vector3(scale) &&
        rect->anchoredPosition() == screen * 0.5f) {
      continue;
    }
    rect->setLocalRotation(Quaternion(1, 0, 0, 0));
    // The size can change alone: matching the width, going from 1080 × 1920 to 1080 × 2400 keeps
    // scale 2 but makes the height 1200 units.
    if (rect->localScale() != Vector3(scale)) rect->setLocalScale(Vector3(scale));
    // With both anchors at the corner and the pivot in the middle, the anchored position below is
    // the screen's centre in pixels.
    rect->setAnchorMin({0, 0});
    rect->setAnchorMax({0, 0});
    rect->setPivot({0.5f, 0.5f});
    rect->setSizeDelta(size);
    rect->setAnchoredPosition(screen * 0.5f);
  }
}

}  // namespace engine
