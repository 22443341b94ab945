#pragma once
// Glyph atlases: glyphs are drawn once per font and pixel size into pages that the renderer uploads
// as textures. A page's pixel rows run from its top edge; its texture coordinates, like a sprite's,
// put v = 0 at the bottom.

#include <cstdint>
#include <vector>

namespace engine {

struct GlyphAtlasPage {
  static constexpr int kSize = 512;  // pixels along each edge

  int pixelSize = 0;   // the font size whose glyphs it holds (the colour emoji's drawn size for colour pages)
  bool color = false;  // RGBA8 pixels; otherwise one coverage byte a pixel
  std::vector<uint8_t> pixels;
  uint64_t version = 0;  // grows whenever a glyph is added: the renderer uploads again

  int bytesPerPixel() const { return color ? 4 : 1; }
};

class GlyphAtlas {
 public:
  static int PageCount();
  static const GlyphAtlasPage& Page(int index);  // throws std::out_of_range
  /// Drops every page and glyph; text draws its glyphs again on its next build.
  static void Clear();
};

}  // namespace engine
