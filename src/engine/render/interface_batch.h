#pragma once
// The interface toolkit's quads, drawn after the 3D scene in screen space (pixels from the bottom left),
// layer by layer and in the order added within a layer. A quad is cut to its clip rectangle on the
// processor, so clipping never breaks a batch; quads of one texture in a row are one draw call.
// The batch holds the quads of one frame: it is emptied as each frame begins, and the toolkit fills it
// by the layout stage.

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/rect.h"

namespace engine {

class Texture;

class InterfaceBatch {
 public:
  struct Quad {
    Rect rect;                         // screen pixels
    Rect uv;                           // texture coordinates, 0..1 from the bottom left
    std::shared_ptr<Texture> texture;  // null: plain colour
    Color color;
    int layer;
    size_t order;
  };

  /// Adds a quad; with `clip`, only its part inside the clip rectangle is drawn.
  static void AddQuad(const Rect& rect, const Rect& uv, std::shared_ptr<Texture> texture, Color color,
                      std::optional<Rect> clip = std::nullopt, int layer = 0);
  static void Clear();
  static const std::vector<Quad>& quads();
  /// The quads in drawing order: by layer, then as added.
  static std::vector<const Quad*> Sorted();
};

}  // namespace engine
