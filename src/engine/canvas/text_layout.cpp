/*
 * Turns styled spans into positioned quads in three passes. ShapeSpan splits each span into runs
 * of one font face and has HarfBuzz shape them into a flat list of Items. BreakLines cuts that
 * list into Lines, which are index ranges into it, and LayoutText walks the lines from the top
 * down, adding quads. Advances and line metrics are already in canvas units by then, so only the
 * cached glyph's own offset and size still need scaling. MeasureText runs the same path and keeps
 * just the size, so measured and drawn text agree.
 */
#include "engine/canvas/text_layout.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/canvas/font_private.h"
#include "engine/render/sprite.h"

namespace engine {
namespace {

/// One shaped glyph, inline sprite or line break, in canvas units.
struct Item {
  FontFace* face = nullptr;
  uint32_t glyph = 0;
  // Converts the cached glyph's pixel offset and size to canvas units when its quad is built.
  float unitsPerPixel = 1;
  float advance = 0;
  Vector2 offset{0, 0};
  const Sprite* sprite = nullptr;
  // Measured upwards from the baseline, so a descent below it is negative.
  float ascent = 0, descent = 0, lineHeight = 0;
  Color color = Color::White();
  bool space = false, newline = false;
};

// A half-open range of items. A newline item falls between two lines and belongs to neither.
struct Line {
  size_t begin = 0, end = 0;
  float width = 0;  // without trailing spaces
  float ascent = 0, descent = 0, lineHeight = 0;
};

/// Decodes one UTF-8 code point at `i` and moves past it; bad bytes read as U+FFFD.
uint32_t NextCodepoint(const std::string& text, size_t& i) {
  const uint8_t first = uint8_t(text[i]);
  if (first < 0x80) {
    ++i;
    return first;
  }
  // The lead byte's high bits give the number of bytes that follow: 0xE2 >> 4 is 14, so two more
  // are expected.
  const int extra = (first >> 5) == 6 ? 1 : (first >> 4) == 14 ? 2 : (first >> 3) == 30 ? 3 : -1;
  if (extra < 0 || i + size_t(extra) >= text.size()) {
    ++i;
    return 0xFFFD;
  }
  // The mask drops the length bits. For E2 82 AC, cp goes from 0x2 to 0x82 to 0x20AC.
  uint32_t cp = first & (0x3Fu >> extra);
  for (int k = 1; k <= extra; ++k) {
    const uint8_t next = uint8_t(text[i + size_t(k)]);
    if ((next & 0xC0) != 0x80) {
      // Skips the lead byte alone, so the byte that broke the sequence is read again as a possible
      // start of its own character.
      ++i;
      return 0xFFFD;
    }
    cp = (cp << 6) | (next & 0x3Fu);
  }
  i += size_t(extra) + 1;
  return cp;
}

/// Code points that join an emoji sequence: joiner, variation selector, skin tones, keycap, tags.
bool JoinsEmoji(uint32_t cp) {
  return cp == 0x200D || cp == 0xFE0F || cp == 0x20E3 || (cp >= 0x1F3FB && cp <= 0x1F3FF) ||
         (cp >= 0xE0020 && cp <= 0xE007F);
}

bool IsRegionalIndicator(uint32_t cp) { return cp >= 0x1F1E6 && cp <= 0x1F1FF; }

void ShapeRun(const std::string& text, size_t begin, size_t end, FontFace& face, float unitsPerPixel,
              Color color, std::vector<Item>& items) {
  hb_buffer_t* buffer = hb_buffer_create();
  // HarfBuzz gets the whole string with the run as a range in it, so it sees the context around
  // the run, and clusters come back as byte offsets into the full text. The lookup of the space
  // below relies on that.
  hb_buffer_add_utf8(buffer, text.data(), int(text.size()), unsigned(begin), int(end - begin));
  hb_buffer_guess_segment_properties(buffer);
  hb_shape(face.font, buffer, nullptr, 0);
  unsigned count = 0;
  const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
  const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer, &count);
  for (unsigned g = 0; g < count; ++g) {
    Item item;
    item.face = &face;
    item.glyph = infos[g].codepoint;
    item.unitsPerPixel = unitsPerPixel;
    // HarfBuzz positions here are in 1/64 pixel: an advance of 640 is 10 pixels, or 5 canvas units
    // at 0.5 units per pixel.
    item.advance = float(positions[g].x_advance) / 64.0f * unitsPerPixel;
    item.offset = Vector2(float(positions[g].x_offset), float(positions[g].y_offset)) / 64.0f * unitsPerPixel;
    item.ascent = face.ascender * unitsPerPixel;
    item.descent = face.descender * unitsPerPixel;
    item.lineHeight = face.lineHeight * unitsPerPixel;
    // Glyphs of a colour face keep their own colours, so the span's colour gives them only its
    // alpha.
    item.color = face.color ? Color{1, 1, 1, color.a} : color;
    size_t at = infos[g].cluster;
    item.space = at < text.size() && text[at] == ' ';
    if (face.color && item.advance <= 0) item.advance = float(face.pixelSize) * unitsPerPixel;
    items.push_back(item);
  }
  hb_buffer_destroy(buffer);
}

void ShapeSpan(const TextSpan& span, const TextSettings& settings, float scale, std::vector<Item>& items) {
  const float size = span.size * scale;
  // A sprite is as tall as the text size and keeps its proportions: 64x32 at size 20 advances 40,
  // reaching 16 above the baseline and 4 below.
  if (span.sprite) {
    const Vector2 native = span.sprite->size();
    Item item;
    item.sprite = span.sprite;
    item.advance = native.y > 0 ? size * native.x / native.y : size;
    item.ascent = size * 0.8f;
    item.descent = -size * 0.2f;
    item.lineHeight = size * 1.2f;
    item.color = Color{1, 1, 1, span.color.a};
    items.push_back(item);
    return;
  }
  const int pixels = std::max(1, int(std::lround(size * settings.pixelsPerUnit)));
  FontFace* textFace = FontLibrary::TextFace(span.style, pixels);
  if (!textFace) return;
  // Faces come in whole pixel sizes, and this ratio undoes the rounding: size 10.4 at one pixel
  // per unit uses a 10 pixel face scaled by 1.04.
  const float unitsPerPixel = size / float(pixels);
  FontFace* emoji = nullptr;
  bool emojiLooked = false;
  const std::string& text = span.text;
  size_t runStart = 0;
  bool runIsEmoji = false;
  // Shapes the pending run up to `end`. It does not move runStart, so a caller that goes on must
  // do so. An emoji run exists only after the emoji face was found, so the dereference holds.
  auto flush = [&](size_t end) {
    if (end <= runStart) return;
    if (runIsEmoji) {
      ShapeRun(text, runStart, end, *emoji, size / float(emoji->pixelSize), span.color, items);
    } else {
      ShapeRun(text, runStart, end, *textFace, unitsPerPixel, span.color, items);
    }
  };
  for (size_t i = 0; i < text.size();) {
    const size_t at = i;
    const uint32_t cp = NextCodepoint(text, i);
    if (cp == '\n') {
      flush(at);
      Item line;
      line.newline = true;
      line.ascent = textFace->ascender * unitsPerPixel;
      line.descent = textFace->descender * unitsPerPixel;
      line.lineHeight = textFace->lineHeight * unitsPerPixel;
      items.push_back(line);
      runStart = i;
      runIsEmoji = false;
      continue;
    }
    bool wantEmoji = false;
    // Joiners stay in the emoji run even if the text font has them. Splitting there would keep
    // HarfBuzz from merging the sequence into one glyph.
    if (runIsEmoji && JoinsEmoji(cp)) {
      wantEmoji = true;
    } else if (IsRegionalIndicator(cp) || FT_Get_Char_Index(textFace->face, cp) == 0) {
      // The emoji face is looked up at most once per span, and only when a character calls for it.
      if (!emojiLooked) {
        emoji = FontLibrary::EmojiFace();
        emojiLooked = true;
      }
      wantEmoji = emoji && FT_Get_Char_Index(emoji->face, cp) != 0;
    }
    // A character found in neither font stays in the text run. The run is flushed before the face
    // changes, which keeps items in reading order.
    if (wantEmoji != runIsEmoji) {
      flush(at);
      runStart = at;
      runIsEmoji = wantEmoji;
    }
  }
  flush(text.size());
}

// Breaks greedily at the last space that fits. With glyphs 10 wide and maxWidth 50, "aaa bbb"
// overflows at the second b: the line closes after the space with width 30, and the first b
// carries over. wordsFit is only ever cleared here, so the caller must start it at true.
std::vector<Line> BreakLines(const std::vector<Item>& items, float maxWidth, bool wrap, const Item& fallback,
                             bool& wordsFit) {
  std::vector<Line> lines;
  size_t start = 0;
  float width = 0;
  long lastBreak = -1;
  auto close = [&](size_t end) {
    Line line;
    line.begin = start;
    line.end = end;
    size_t visibleEnd = end;
    while (visibleEnd > start && items[visibleEnd - 1].space) --visibleEnd;
    for (size_t k = start; k < visibleEnd; ++k) line.width += items[k].advance;
    line.ascent = fallback.ascent;
    line.descent = fallback.descent;
    line.lineHeight = fallback.lineHeight;
    bool first = true;
    for (size_t k = start; k < end; ++k) {
      // The first item replaces the fallback metrics instead of being compared with them, so a
      // line of small text is not stretched to the first span's height.
      if (items[k].newline) continue;
      if (first) {
        line.ascent = items[k].ascent;
        line.descent = items[k].descent;
        line.lineHeight = items[k].lineHeight;
        first = false;
      }
      line.ascent = std::max(line.ascent, items[k].ascent);
      line.descent = std::min(line.descent, items[k].descent);
      line.lineHeight = std::max(line.lineHeight, items[k].lineHeight);
    }
    lines.push_back(line);
  };
  for (size_t i = 0; i < items.size(); ++i) {
    const Item& item = items[i];
    if (item.newline) {
      close(i);
      start = i + 1;
      width = 0;
      lastBreak = -1;
      continue;
    }
    // Spaces never cause a wrap; they hang past the edge and are left out of the width. The small
    // tolerance lets text fit a rectangle of exactly its measured width.
    if (wrap && !item.space && i > start && width + item.advance > maxWidth + 1e-3f) {
      if (lastBreak >= long(start)) {
        close(size_t(lastBreak) + 1);
        start = size_t(lastBreak) + 1;
      } else {
        close(i);  // a word longer than the line breaks where it must
        start = i;
        wordsFit = false;
      }
      width = 0;
      // Items between the break and i now belong to the new line, so their advances are counted
      // again.
      for (size_t k = start; k < i; ++k) width += items[k].advance;
      lastBreak = -1;
    }
    width += item.advance;
    if (item.space) lastBreak = long(i);
  }
  // Runs even with no items, so there is at least one line: an empty string measures one line
  // high, and a trailing newline adds an empty line.
  close(items.size());
  return lines;
}

// Height for lines with no items, taken from the first span, or from size 14 when there are no
// spans. Without a face it stays zero.
Item FallbackMetrics(const std::vector<TextSpan>& spans, const TextSettings& settings, float scale) {
  Item item;
  const float size = (spans.empty() ? 14.0f : spans.front().size) * scale;
  const int pixels = std::max(1, int(std::lround(size * settings.pixelsPerUnit)));
  if (FontFace* face =
          FontLibrary::TextFace(spans.empty() ? FontStyle::Normal : spans.front().style, pixels)) {
    const float upp = size / float(pixels);
    item.ascent = face->ascender * upp;
    item.descent = face->descender * upp;
    item.lineHeight = face->lineHeight * upp;
  }
  return item;
}

}  // namespace

TextLayout LayoutText(const std::vector<TextSpan>& spans, const TextSettings& settings, const Rect& rect,
                      float scale) {
  TextLayout result;
  std::vector<Item> items;
  for (const TextSpan& span : spans) ShapeSpan(span, settings, scale, items);
  const bool wrap = settings.horizontalOverflow == HorizontalWrapMode::Wrap;
  bool wordsFit = true;
  const std::vector<Line> lines =
      BreakLines(items, rect.width, wrap, FallbackMetrics(spans, settings, scale), wordsFit);
  float total = 0, widest = 0;
  for (const Line& line : lines) {
    total += line.lineHeight * settings.lineSpacing;
    widest = std::max(widest, line.width);
  }
  result.size = {widest, total};
  result.lineCount = int(lines.size());
  // When wrapping, width fails only through a word that had to be split; otherwise the widest line
  // is checked.
  result.fits = wordsFit && total <= rect.height + 1e-3f && (wrap || widest <= rect.width + 1e-3f);

  // The alignment value counts row by row in threes: 5 is column 2, row 1, so right and middle.
  // Since y points up, lines start at `top` and go down.
  const int column = int(settings.alignment) % 3, row = int(settings.alignment) / 3;
  float top = row == 0 ? rect.yMax() : row == 1 ? rect.center().y + total * 0.5f : rect.yMin() + total;
  for (const Line& line : lines) {
    const float height = line.lineHeight * settings.lineSpacing;
    if (settings.verticalOverflow == VerticalWrapMode::Truncate && top - height < rect.yMin() - 1e-3f &&
        result.visibleLines > 0) {
      break;
    }
    ++result.visibleLines;
    // The line's ascent sits at its top; extra line spacing goes below.
    const float baseline = top - line.ascent - (line.lineHeight - (line.ascent - line.descent)) * 0.5f;
    float pen = column == 0   ? rect.xMin()
                : column == 1 ? rect.center().x - line.width * 0.5f
                              : rect.xMax() - line.width;
    for (size_t k = line.begin; k < line.end; ++k) {
      const Item& item = items[k];
      if (item.newline) continue;
      if (item.sprite) {
        const Rect uv = item.sprite->uv();
        AddQuad(result.quads, {pen, baseline + item.descent}, {pen + item.advance, baseline + item.ascent},
                uv.min(), uv.max(), InterfaceTexture{item.sprite->texturePath()}, item.color);
        result.quads.back().ownColors = true;
      } else if (item.face) {
        const CachedGlyph& glyph = FontLibrary::Glyph(*item.face, item.glyph);
        // A glyph with no atlas page draws nothing, yet the pen still advances past it.
        if (glyph.page >= 0) {
          const Vector2 min = Vector2(pen, baseline) + item.offset + glyph.offset * item.unitsPerPixel;
          const Vector2 max = min + glyph.size * item.unitsPerPixel;
          InterfaceTexture texture;
          texture.atlasPage = glyph.page;
          AddQuad(result.quads, min, max, glyph.uvMin, glyph.uvMax, texture, item.color);
          result.quads.back().ownColors = item.face->color;
        }
      }
      pen += item.advance;
    }
    top -= height;
  }
  if (result.visibleLines < result.lineCount) result.fits = false;
  return result;
}

// The wrap mode in `settings` is overridden: a positive width wraps, and zero or less breaks only
// at newlines. Line spacing still counts towards the height.
Vector2 MeasureText(const std::vector<TextSpan>& spans, const TextSettings& settings, float width) {
  TextSettings measuring = settings;
  measuring.horizontalOverflow = width > 0 ? HorizontalWrapMode::Wrap : HorizontalWrapMode::Overflow;
  measuring.verticalOverflow = VerticalWrapMode::Overflow;
  constexpr float kUnbounded = 1e7f;
  const Rect rect{0, 0, width > 0 ? width : kUnbounded, kUnbounded};
  return LayoutText(spans, measuring, rect).size;
}

}  // namespace engine
