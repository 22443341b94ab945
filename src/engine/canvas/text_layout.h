#pragma once
// Text layout: styled spans of text (and inline sprites) shaped with the game's font, broken into
// lines at spaces, aligned in a rectangle and turned into quads. Colour emoji and flags come from
// the emoji font wherever the text font has no glyph.

#include <string>
#include <vector>

#include "engine/canvas/graphic.h"
#include "engine/canvas/layout_group.h"
#include "engine/canvas/rect_transform.h"
#include "engine/core/type_registry.h"

namespace engine {

class Sprite;

ENGINE_ENUM(FontStyle, int, Normal = 0, Bold = 1, Italic = 2, BoldAndItalic = 3)
ENGINE_ENUM(HorizontalWrapMode, int, Wrap = 0, Overflow = 1)
ENGINE_ENUM(VerticalWrapMode, int, Truncate = 0, Overflow = 1)

/// A piece of text with one look, or one inline sprite.
struct TextSpan {
  std::string text;
  float size = 14;  // canvas units
  FontStyle style = FontStyle::Normal;
  Color color = Color::White();
  const Sprite* sprite = nullptr;  // an inline sprite in place of text
};

struct TextSettings {
  TextAnchor alignment = TextAnchor::UpperLeft;
  HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
  VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;
  float lineSpacing = 1;    // a multiple of the line height
  float pixelsPerUnit = 1;  // the canvas's scale factor: glyphs are drawn at the pixel size they appear
};

struct TextLayout {
  std::vector<LocalQuad> quads;
  Vector2 size{0, 0};  // of the laid-out text, before truncation
  int lineCount = 0;
  int visibleLines = 0;
  bool fits = true;  // every line and every word fits the rectangle
};

/// Lays the spans out in `rect` (local space). `scale` multiplies every span's size (auto-size).
TextLayout LayoutText(const std::vector<TextSpan>& spans, const TextSettings& settings, const Rect& rect,
                      float scale = 1);
/// The size the spans take with no wrapping, or wrapped at `width` when it is positive.
Vector2 MeasureText(const std::vector<TextSpan>& spans, const TextSettings& settings, float width);

}  // namespace engine
