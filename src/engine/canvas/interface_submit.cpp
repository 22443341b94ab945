// The interface drawn through the renderer: canvas batches become quads of the renderer's interface
// batch, texture files are loaded once by path and glyph atlas pages become textures that are
// uploaded again when their version changes.

#include <algorithm>
#include <limits>
#include <set>

#include "engine/canvas/draw_list.h"
#include "engine/canvas/glyph_atlas.h"
#include "engine/canvas/screen.h"
#include "engine/canvas/text_layout.h"
#include "engine/core/immediate_gui.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/render/interface_batch.h"
#include "engine/render/texture.h"

namespace engine {
namespace {

struct PageTexture {
  std::shared_ptr<Texture2D> texture;
  uint64_t version = 0;
};

std::vector<PageTexture> s_Pages;
std::set<std::string> s_MissingFiles;  // told once each

/// A coverage page becomes white with that alpha; rows turn over, since the page's run from its top.
void Upload(const GlyphAtlasPage& page, Texture2D& texture) {
  const int size = GlyphAtlasPage::kSize;
  std::vector<Color32> pixels(size_t(size) * size);
  for (int row = 0; row < size; ++row) {
    const uint8_t* source = page.pixels.data() + size_t(row) * size * page.bytesPerPixel();
    Color32* target = pixels.data() + size_t(size - 1 - row) * size;
    for (int x = 0; x < size; ++x) {
      if (page.color) {
        const uint8_t* p = source + size_t(x) * 4;
        target[x] = {p[0], p[1], p[2], p[3]};
      } else {
        target[x] = {255, 255, 255, source[x]};
      }
    }
  }
  texture.SetPixels32(pixels);
  texture.Apply(false);
}

std::shared_ptr<Texture> PageTextureOf(int index) {
  if (index >= GlyphAtlas::PageCount()) return nullptr;
  if (s_Pages.size() < size_t(GlyphAtlas::PageCount())) s_Pages.resize(size_t(GlyphAtlas::PageCount()));
  const GlyphAtlasPage& page = GlyphAtlas::Page(index);
  PageTexture& entry = s_Pages[size_t(index)];
  if (!entry.texture) {
    entry.texture = std::make_shared<Texture2D>(GlyphAtlasPage::kSize, GlyphAtlasPage::kSize);
    entry.texture->setName("glyph atlas " + std::to_string(index));
    entry.texture->setWrapMode(TextureWrapMode::Clamp);
    entry.version = ~page.version;
  }
  if (entry.version != page.version) {
    Upload(page, *entry.texture);
    entry.version = page.version;
  }
  return entry.texture;
}

std::shared_ptr<Texture> FileTexture(const std::string& path) {
  if (s_MissingFiles.count(path)) return nullptr;
  try {
    return Texture2D::Load(path);
  } catch (const TextureError& error) {
    s_MissingFiles.insert(path);
    Log::Error(error.what());
    return nullptr;
  }
}

std::shared_ptr<Texture> TextureOf(const InterfaceTexture& texture) {
  if (texture.atlasPage >= 0) return PageTextureOf(texture.atlasPage);
  if (!texture.path.empty()) return FileTexture(texture.path);
  return nullptr;
}

// Immediate-mode labels: small white text with a dark shadow, readable on any scene.
constexpr float kLabelFontSize = 16;  // pixels
constexpr Vector2 kShadowOffset{1, -1};
constexpr Color kShadowColor{0, 0, 0, 0.7f};
constexpr int kLabelLayer = std::numeric_limits<int>::max();

void AddLabelQuads(const std::vector<LocalQuad>& quads, Vector2 offset, const Color& tint) {
  for (const LocalQuad& quad : quads) {
    std::shared_ptr<Texture> texture = TextureOf(quad.texture);
    if (!quad.texture.empty() && !texture) continue;
    std::array<InterfaceBatch::Vertex, 4> corners;
    const Color color{quad.color.r * tint.r, quad.color.g * tint.g, quad.color.b * tint.b,
                      quad.color.a * tint.a};
    for (size_t i = 0; i < 4; ++i) corners[i] = {quad.position[i] + offset, quad.uv[i], color};
    InterfaceBatch::AddQuad(corners, std::move(texture), kLabelLayer);
  }
}

}  // namespace

void InterfaceDrawList::SubmitImmediateLabels() {
  if (ImmediateGui::labelsFrame() != Time::frameCount()) return;  // nobody asked this frame
  std::vector<const ImmediateGui::Label*> labels;
  for (const ImmediateGui::Label& label : ImmediateGui::Labels()) labels.push_back(&label);
  // Lower depths are drawn last, on top.
  std::stable_sort(labels.begin(), labels.end(), [](auto* a, auto* b) { return a->depth > b->depth; });
  TextSettings settings;
  settings.alignment = TextAnchor::UpperLeft;
  for (const ImmediateGui::Label* label : labels) {
    const Rect rect{label->x, float(Screen::height()) - label->y - label->height, label->width,
                    label->height};
    TextSpan span;
    span.text = label->text;
    span.size = kLabelFontSize;
    const TextLayout layout = LayoutText({span}, settings, rect);
    AddLabelQuads(layout.quads, kShadowOffset, kShadowColor);
    AddLabelQuads(layout.quads, {0, 0}, Color::White());
  }
}

void InterfaceDrawList::Submit() {
  if (s_Pages.size() > size_t(GlyphAtlas::PageCount())) s_Pages.clear();  // the atlas was cleared
  // World-space canvases are drawn as the main camera sees them: without one there is nothing to build.
  const Camera* mainCamera = Camera::main();
  for (const CanvasBatch& batch : Build(mainCamera != nullptr)) {
    const bool world = batch.renderMode == RenderMode::WorldSpace;
    const Camera* camera = world ? mainCamera : nullptr;
    if (world && !camera) continue;
    // World-space canvases draw beneath the screen's, whatever their sorting order.
    const int layer = world ? std::numeric_limits<int>::min() : batch.sortingOrder;
    for (const InterfaceQuad& quad : batch.quads) {
      std::array<InterfaceBatch::Vertex, 4> corners;
      bool behind = false;
      for (size_t i = 0; i < 4; ++i) {
        const InterfaceVertex& vertex = quad.vertices[i];
        Vector3 at = vertex.position;
        if (camera) {
          at = camera->WorldToScreenPoint(at);
          behind = behind || at.z <= 0;
        }
        corners[i] = {Vector2(at), vertex.uv, vertex.color};
      }
      if (behind) continue;
      const bool textured = !quad.texture.empty();
      std::shared_ptr<Texture> texture = TextureOf(quad.texture);
      if (textured && !texture) continue;  // a missing file draws nothing rather than a white box
      InterfaceBatch::AddQuad(corners, std::move(texture), layer, quad.shader);
    }
  }
}

void InterfaceDrawList::Reset() {
  s_Batches.clear();
  s_Pages.clear();
  s_MissingFiles.clear();
}

}  // namespace engine
