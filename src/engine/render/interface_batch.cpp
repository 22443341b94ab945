/*
 * Collects quads in one static list and hands them out in drawing order. Registered sources add
 * quads when Fill runs; Sorted then orders pointers into the list by layer. Fill does not empty
 * the list, so Clear must come before it each frame or the quads add up.
 */
#include "engine/render/interface_batch.h"

#include <algorithm>

#include "engine/core/log.h"

namespace engine {
namespace {

std::vector<InterfaceBatch::Quad>& Quads() {
  static std::vector<InterfaceBatch::Quad> quads;
  return quads;
}

struct Source {
  std::string name;
  std::function<void()> fill;
};

// Built on first use, so it can be called during static initialisation.
std::vector<Source>& Sources() {
  static std::vector<Source> sources;
  return sources;
}

}  // namespace

// Clipping trims the texture coordinates in proportion: a rectangle 100 wide from x = 0 with uv 0
// to 1, clipped at x = 25, keeps uv 0.25 to 1. Empty results add nothing.
void InterfaceBatch::AddQuad(const Rect& rect, const Rect& uv, std::shared_ptr<Texture> texture, Color color,
                             std::optional<Rect> clip, int layer) {
  Rect drawn = rect;
  Rect mapped = uv;
  if (clip) {
    const float x0 = std::max(rect.x, clip->x), y0 = std::max(rect.y, clip->y);
    const float x1 = std::min(rect.xMax(), clip->xMax()), y1 = std::min(rect.yMax(), clip->yMax());
    if (x1 <= x0 || y1 <= y0) return;
    // The texture coordinates shrink with the rectangle.
    const float su = rect.width != 0 ? uv.width / rect.width : 0,
                sv = rect.height != 0 ? uv.height / rect.height : 0;
    mapped = {uv.x + (x0 - rect.x) * su, uv.y + (y0 - rect.y) * sv, (x1 - x0) * su, (y1 - y0) * sv};
    drawn = {x0, y0, x1 - x0, y1 - y0};
  }
  if (drawn.width <= 0 || drawn.height <= 0) return;
  AddQuad({Vertex{{drawn.x, drawn.y}, {mapped.x, mapped.y}, color},
           Vertex{{drawn.x, drawn.yMax()}, {mapped.x, mapped.yMax()}, color},
           Vertex{{drawn.xMax(), drawn.yMax()}, {mapped.xMax(), mapped.yMax()}, color},
           Vertex{{drawn.xMax(), drawn.y}, {mapped.xMax(), mapped.y}, color}},
          std::move(texture), layer);
}

void InterfaceBatch::AddQuad(const std::array<Vertex, 4>& corners, std::shared_ptr<Texture> texture,
                             int layer, std::string shader) {
  // The order is the list's size before the push, hence the quad's index.
  Quads().push_back({corners, std::move(texture), layer, Quads().size(), std::move(shader)});
}

void InterfaceBatch::Clear() { Quads().clear(); }
const std::vector<InterfaceBatch::Quad>& InterfaceBatch::quads() { return Quads(); }

// The pointers hold only until the next AddQuad or Clear.
std::vector<const InterfaceBatch::Quad*> InterfaceBatch::Sorted() {
  std::vector<const Quad*> sorted;
  sorted.reserve(Quads().size());
  for (const Quad& quad : Quads()) sorted.push_back(&quad);
  std::stable_sort(sorted.begin(), sorted.end(),
                   [](const Quad* a, const Quad* b) { return a->layer < b->layer; });
  return sorted;
}

void InterfaceBatch::AddSource(std::string name, std::function<void()> fill) {
  Sources().push_back({std::move(name), std::move(fill)});
}

void InterfaceBatch::Fill() {
  for (const Source& source : Sources()) {
    // A source that throws is logged and the rest still run; quads it added before failing stay in
    // the batch.
    try {
      source.fill();
    } catch (const std::exception& error) {
      Log::Error(source.name + ": " + error.what());
    }
  }
}

}  // namespace engine
