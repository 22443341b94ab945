#pragma once
// The font library behind text layout: FreeType faces per file and pixel size, HarfBuzz fonts over
// them, and the glyph cache that fills the atlas pages. Only text layout includes this.

#include <ft2build.h>
#include FT_FREETYPE_H
#include <hb-ft.h>
#include <hb.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "engine/canvas/glyph_atlas.h"
#include "engine/core/math.h"

namespace engine {

enum class FontStyle;

/// One face at one pixel size, shaped through HarfBuzz.
struct FontFace {
  FT_Face face = nullptr;
  hb_font_t* font = nullptr;
  int pixelSize = 0;
  bool color = false;  // a colour bitmap face drawn at its fixed size and scaled
  float ascender = 0, descender = 0, lineHeight = 0;  // pixels at `pixelSize`, descender negative
  ~FontFace();
};

/// A glyph in an atlas page.
struct CachedGlyph {
  int page = -1;  // -1: nothing to draw (a space)
  Vector2 uvMin{0, 0}, uvMax{0, 0};
  Vector2 offset{0, 0};  // bitmap's bottom left from the pen on the baseline, pixels
  Vector2 size{0, 0};    // pixels
};

class FontLibrary {
 public:
  /// The text face of a style at a pixel size; null (with one error naming the font) when it is missing.
  static FontFace* TextFace(FontStyle style, int pixelSize);
  /// The colour emoji face at its fixed size; null when it is missing.
  static FontFace* EmojiFace();
  static const CachedGlyph& Glyph(FontFace& face, uint32_t glyphId);
  static void Reset();
};

}  // namespace engine
