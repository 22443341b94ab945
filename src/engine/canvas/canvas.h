#pragma once
// Canvas: the root of a tree of interface elements, drawn as one batch in its sorting order. A root
// overlay canvas covers the screen: its rectangle is the screen divided by the scale factor, so that
// positions under it are canvas units and world positions are pixels. A world-space canvas keeps the
// rectangle it was given. A nested canvas draws inside its parent's batch unless it overrides sorting.

#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/type_registry.h"

namespace engine {

class RectTransform;

ENGINE_ENUM(RenderMode, int, ScreenSpaceOverlay = 0, ScreenSpaceCamera = 1, WorldSpace = 2)
/// Extra vertex data that a canvas's shaders may ask for; kept and handed to the renderer as is.
ENGINE_ENUM(AdditionalCanvasShaderChannels, int, None = 0, TexCoord1 = 1, TexCoord2 = 2, TexCoord3 = 4,
            Normal = 8, Tangent = 16)

class Canvas : public Component {
 public:
  void Serialize(Archive& archive) override;

  RenderMode renderMode() const { return m_RenderMode; }
  int sortingOrder() const { return m_SortingOrder; }
  void setSortingOrder(int order) { m_SortingOrder = order; }
  bool overrideSorting() const { return m_OverrideSorting; }
  void setOverrideSorting(bool value) { m_OverrideSorting = value; }
  AdditionalCanvasShaderChannels additionalShaderChannels() const { return m_AdditionalShaderChannels; }
  void setAdditionalShaderChannels(AdditionalCanvasShaderChannels channels) {
    m_AdditionalShaderChannels = channels;
  }
  /// Canvas units to pixels. A canvas scaler sets it on a root canvas; a nested canvas reads its root's.
  float scaleFactor() const;
  void setScaleFactor(float factor) { m_ScaleFactor = factor; }
  float referencePixelsPerUnit() const { return m_ReferencePixelsPerUnit; }

  /// No enabled canvas above it.
  bool isRootCanvas() const;
  Canvas& rootCanvas() const;
  /// True for a root canvas and for a nested one that overrides sorting: it draws as its own batch.
  bool drawsOwnBatch() const;
  RectTransform* rectTransform() const;

  /// Fits every root overlay canvas to the screen and runs every pending layout now.
  static void ForceUpdateCanvases();
  /// The enabled canvases on active objects, in no particular order, into the caller's list, which
  /// keeps its storage.
  static void ActiveCanvases(std::vector<Canvas*>& out);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  /// The nearest enabled canvas above, kept while the hierarchy stays as it was.
  Canvas* parentCanvas() const;

  RenderMode m_RenderMode = RenderMode::ScreenSpaceOverlay;
  int m_SortingOrder = 0;
  bool m_OverrideSorting = false;
  AdditionalCanvasShaderChannels m_AdditionalShaderChannels = AdditionalCanvasShaderChannels::None;
  float m_ScaleFactor = 1;
  float m_ReferencePixelsPerUnit = 100;
  mutable Canvas* m_ParentCanvas = nullptr;
  mutable uint64_t m_ParentCanvasVersion = 0;  // the structure version m_ParentCanvas was found at
};

ENGINE_ENUM(CanvasScaleMode, int, ConstantPixelSize = 0, ScaleWithScreenSize = 1, ConstantPhysicalSize = 2)
ENGINE_ENUM(ScreenMatchMode, int, MatchWidthOrHeight = 0, Expand = 1, Shrink = 2)

/// Sets its canvas's scale factor from the screen size, so that one layout fits every phone.
class CanvasScaler : public Component {
 public:
  static constexpr float kReferenceWidth = 540, kReferenceHeight = 960;

  void Serialize(Archive& archive) override;

  /// The scale factor for a screen of that size.
  float ComputeScaleFactor(Vector2 screen) const;

 private:
  CanvasScaleMode m_UiScaleMode = CanvasScaleMode::ScaleWithScreenSize;
  Vector2 m_ReferenceResolution{kReferenceWidth, kReferenceHeight};
  ScreenMatchMode m_ScreenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
  float m_MatchWidthOrHeight = 0;  // 0 matches the width, 1 the height, between them a blend in log space
  float m_ScaleFactor = 1;         // for a constant pixel size
  float m_ReferencePixelsPerUnit = 100;
};

/// Lets the event system hit the graphics of its canvas. Switching it off makes the canvas deaf.
class GraphicRaycaster : public Component {
 public:
  void Serialize(Archive& archive) override;

 private:
  bool m_IgnoreReversedGraphics = true;
};

}  // namespace engine
