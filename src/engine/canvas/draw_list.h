#pragma once
// The interface as the renderer draws it: for each canvas batch, its quads in drawing order, in world
// space (screen pixels from the bottom left on a screen canvas), with colours, canvas-group alpha and
// clipping applied. Quads that share a texture in a row can be drawn in one call. A graphic given a
// material draws with that material's shader.

#include <array>
#include <string>
#include <vector>

#include "engine/canvas/canvas.h"
#include "engine/canvas/graphic.h"
#include "engine/core/object.h"

namespace engine {

struct InterfaceVertex {
  Vector3 position;
  Vector2 uv;
  Color color;
};

/// Corners bottom left, top left, top right, bottom right: two triangles 0-1-2 and 0-2-3.
struct InterfaceQuad {
  std::array<InterfaceVertex, 4> vertices;
  InterfaceTexture texture;
  std::string shader;  // the shader of the graphic's material; empty for the interface's own
};

struct CanvasBatch {
  ObjectHandle canvas;
  RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
  int sortingOrder = 0;
  AdditionalCanvasShaderChannels shaderChannels = AdditionalCanvasShaderChannels::None;
  std::vector<InterfaceQuad> quads;
};

class InterfaceDrawList {
 public:
  /// Builds the batches now: world-space canvases first, then screen canvases by sorting order. Without
  /// `worldSpace` the world-space canvases are left out: nothing would see them.
  static const std::vector<CanvasBatch>& Build(bool worldSpace = true);
  /// The batches of the last build.
  static const std::vector<CanvasBatch>& batches();
  /// Builds the batches and hands them to the renderer's interface batch, screen canvases in screen
  /// pixels and world-space ones as the main camera sees them; the draw stage calls it.
  static void Submit();
  /// Hands this frame's immediate-mode labels to the renderer's interface batch, above every canvas, in
  /// the interface's font; a label's rectangle counts from the screen's top left, as immediate-mode
  /// layouts do. The draw stage calls it after Submit.
  static void SubmitImmediateLabels();
  static void Reset();

 private:
  static std::vector<CanvasBatch> s_Batches;
};

/// A graphic in drawing order, with the canvas whose batch draws it.
struct DrawnGraphic {
  Graphic* graphic;
  Canvas* batch;
};
/// Every enabled graphic on an active object under an active canvas, in drawing order.
std::vector<DrawnGraphic> GraphicsInDrawOrder();

}  // namespace engine
