#pragma once
// The interface's quads, drawn after the 3D scene in screen space (pixels from the bottom left), layer
// by layer and in the order added within a layer; quads of one texture and shader in a row are one draw
// call. A quad may name a shader of its own (a grey variant, say) in place of the sprite shader.
// The batch holds the quads of one frame: it is emptied as each frame begins, and its sources (the
// interface toolkit) fill it in the draw stage, just before the frame is drawn; a screenshot between
// frames draws the same quads again.

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/rect.h"

namespace engine {

class Texture;

class InterfaceBatch {
 public:
  struct Vertex {
    Vector2 position;  // screen pixels
    Vector2 uv;        // texture coordinates, 0..1 from the bottom left
    Color color;
  };
  struct Quad {
    std::array<Vertex, 4> corners;     // bottom left, top left, top right, bottom right
    std::shared_ptr<Texture> texture;  // null: plain colour
    int layer;
    size_t order;
    std::string shader;  // a shader's name, such as "ui_grayscale"; empty for the interface's own
  };

  /// Adds an axis-aligned quad; with `clip`, only its part inside the clip rectangle is drawn.
  static void AddQuad(const Rect& rect, const Rect& uv, std::shared_ptr<Texture> texture, Color color,
                      std::optional<Rect> clip = std::nullopt, int layer = 0);
  /// Adds a quad of any shape (two triangles, 0-1-2 and 0-2-3), already clipped.
  static void AddQuad(const std::array<Vertex, 4>& corners, std::shared_ptr<Texture> texture, int layer = 0,
                      std::string shader = {});
  static void Clear();
  static const std::vector<Quad>& quads();
  /// The quads in drawing order: by layer, then as added.
  static std::vector<const Quad*> Sorted();

  /// A step that adds the quads of a subsystem; the draw stage runs every source in the order added.
  static void AddSource(std::string name, std::function<void()> fill);
  /// Runs the sources; the renderer calls it once a frame before drawing.
  static void Fill();
};

}  // namespace engine
