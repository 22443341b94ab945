/*
 * Turns a string and its font settings into laid-out quads and preferred sizes, with optional
 * markup. Spans cuts the text into runs of one look: a single run for plain text, or what
 * ParseRichText returns. PopulateQuads lays these runs out, trying several sizes when best fit is
 * on. Preferred sizes are measured on demand and cached until Changed clears them, so a setter
 * that affects layout has to call it.
 */
#include "engine/canvas/text.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "engine/canvas/canvas.h"
#include "engine/canvas/sprite_sheet.h"
#include "engine/core/archive.h"

namespace engine {

void TextGraphic::Serialize(Archive& archive) {
  Graphic::Serialize(archive);
  archive.Field("m_Text", m_Text);
  archive.Field("m_FontSize", m_FontSize);
  archive.Field("m_FontStyle", m_FontStyle);
  archive.Field("m_Alignment", m_Alignment);
  archive.Field("m_HorizontalOverflow", m_HorizontalOverflow);
  archive.Field("m_VerticalOverflow", m_VerticalOverflow);
  archive.Field("m_LineSpacing", m_LineSpacing);
  archive.Field("m_BestFit", m_BestFit);
  archive.Field("m_MinSize", m_MinSize);
  archive.Field("m_MaxSize", m_MaxSize);
  // Reading fills the fields without going through the setters, so the caches are cleared here.
  if (archive.IsReading()) Changed();
}

void TextGraphic::Changed() {
  // Negative values mark the sizes as not measured; no real width equals -2, so the next height
  // request measures again.
  m_Preferred = {-1, -1};
  m_MeasuredWidthFor = -2;
  SetAllDirty();
}

void TextGraphic::setText(std::string text) {
  if (text == m_Text) return;
  m_Text = std::move(text);
  Changed();
}

#define TEXT_SETTER(Type, Name, field) \
  void TextGraphic::Name(Type value) { \
    if (field == value) return;        \
    field = value;                     \
    Changed();                         \
  }
TEXT_SETTER(float, setFontSize, m_FontSize)
TEXT_SETTER(HorizontalWrapMode, setHorizontalOverflow, m_HorizontalOverflow)
TEXT_SETTER(bool, setResizeTextForBestFit, m_BestFit)
TEXT_SETTER(float, setResizeTextMinSize, m_MinSize)
TEXT_SETTER(float, setResizeTextMaxSize, m_MaxSize)
#undef TEXT_SETTER

TextSettings TextGraphic::Settings() const {
  TextSettings settings;
  settings.alignment = m_Alignment;
  settings.horizontalOverflow = m_HorizontalOverflow;
  settings.verticalOverflow = m_VerticalOverflow;
  settings.lineSpacing = m_LineSpacing;
  if (const Canvas* owner = canvas()) settings.pixelsPerUnit = std::max(owner->scaleFactor(), 0.01f);
  return settings;
}

std::vector<TextSpan> TextGraphic::Spans(float size) const {
  TextSpan span;
  span.text = m_Text;
  span.size = size;
  span.style = m_FontStyle;
  return {span};
}

void TextGraphic::PopulateQuads(std::vector<LocalQuad>& quads) {
  const Rect rect = rectTransform()->rect();
  const TextSettings settings = Settings();
  const std::vector<TextSpan> spans = Spans(m_FontSize);
  float scale = 1;
  m_SizeUsed = m_FontSize;
  // The spans are built once at m_FontSize and each trial only changes the scale, so sizes set by
  // markup shrink and grow in proportion. The search relies on smaller sizes fitting wherever a
  // larger one does. From 10 to 40 it tries 25 first, then 33 if that fits or 17 if not.
  if (m_BestFit && m_FontSize > 0) {
    // The largest whole size that fits, found by halving the range.
    int low = int(std::ceil(std::max(1.0f, m_MinSize))),
        high = int(std::floor(std::max(m_MinSize, m_MaxSize)));
    // Remains the result when not even the smallest size fits.
    int best = low;
    while (low <= high) {
      const int mid = (low + high) / 2;
      if (LayoutText(spans, settings, rect, float(mid) / m_FontSize).fits) {
        best = mid;
        low = mid + 1;
      } else {
        high = mid - 1;
      }
    }
    m_SizeUsed = float(best);
    scale = m_SizeUsed / m_FontSize;
  }
  m_Layout = LayoutText(spans, settings, rect, scale);
  quads = m_Layout.quads;
}

float TextGraphic::preferredWidth() const {
  if (m_Preferred.x < 0) m_Preferred.x = MeasureText(Spans(m_FontSize), Settings(), 0).x;
  return m_Preferred.x;
}

float TextGraphic::preferredHeight() const {
  const float width = rectTransform() ? rectTransform()->rect().width : 0;
  if (m_Preferred.y < 0 || width != m_MeasuredWidthFor) {
    // A wrap width of 0 means no wrapping, so a rectangle without width passes a tiny positive one
    // to keep wrapping on.
    const float wrapAt = m_HorizontalOverflow == HorizontalWrapMode::Wrap ? std::max(width, 1e-3f) : 0;
    m_Preferred.y = MeasureText(Spans(m_FontSize), Settings(), wrapAt).y;
    m_MeasuredWidthFor = width;
  }
  return m_Preferred.y;
}

void RichText::Serialize(Archive& archive) {
  TextGraphic::Serialize(archive);
  archive.Field("m_RichText", m_RichText);
  archive.Field("m_SpriteSheet", m_SpriteSheet);
}

void RichText::setRichText(bool value) {
  if (m_RichText == value) return;
  m_RichText = value;
  Changed();
}

std::vector<TextSpan> RichText::Spans(float size) const {
  std::vector<TextSpan> plain = TextGraphic::Spans(size);
  if (!m_RichText) return plain;
  // The base method returns exactly one span, so front() exists and carries both the text and the
  // starting look.
  return ParseRichText(plain.front().text, plain.front(), m_SpriteSheet.get());
}

// --- markup ---

namespace {

std::string Lower(std::string_view text) {
  std::string out(text);
  // The cast matters: std::tolower is undefined for negative values, which a plain char can hold
  // in non-ASCII text.
  for (char& c : out) c = char(std::tolower(uint8_t(c)));
  return out;
}

std::string Unquote(std::string_view value) {
  if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front()) {
    value = value.substr(1, value.size() - 2);
  }
  return std::string(value);
}

std::optional<Color> ParseColor(std::string_view value) {
  static const std::pair<const char*, Color> kNames[] = {
      {"white", {1, 1, 1, 1}},     {"black", {0, 0, 0, 1}},         {"red", {1, 0, 0, 1}},
      {"green", {0, 1, 0, 1}},     {"blue", {0, 0, 1, 1}},          {"yellow", {1, 0.92f, 0.016f, 1}},
      {"orange", {1, 0.5f, 0, 1}}, {"grey", {0.5f, 0.5f, 0.5f, 1}}, {"gray", {0.5f, 0.5f, 0.5f, 1}}};
  const std::string lower = Lower(value);
  for (const auto& [name, color] : kNames) {
    if (lower == name) return color;
  }
  if (lower.size() != 7 && lower.size() != 9 && lower.size() != 4) return std::nullopt;
  if (lower[0] != '#') return std::nullopt;
  auto hex = [](char c) -> int {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
  };
  float channels[4] = {1, 1, 1, 1};
  if (lower.size() == 4) {  // #rgb
    for (int i = 0; i < 3; ++i) {
      const int d = hex(lower[size_t(i) + 1]);
      if (d < 0) return std::nullopt;
      // Multiplying by 17 doubles the digit: 8 becomes 0x88, or 136.
      channels[i] = float(d * 17) / 255.0f;
    }
  } else {
    // Reads digit pairs after the '#': i = 0, 2, 4 fill red, green and blue, and nine characters
    // add i = 6 for alpha, which otherwise stays 1.
    for (size_t i = 0; i + 1 < lower.size(); i += 2) {
      const int hi = hex(lower[i + 1]), lo = hex(lower[i + 2]);
      if (hi < 0 || lo < 0) return std::nullopt;
      channels[i / 2] = float(hi * 16 + lo) / 255.0f;
    }
  }
  return Color{channels[0], channels[1], channels[2], channels[3]};
}

}  // namespace

std::vector<TextSpan> ParseRichText(const std::string& text, const TextSpan& base, const SpriteSheet* sheet) {
  std::vector<TextSpan> spans;
  // The stack holds one entry more than `open`, the base at the bottom, so stack.back() is valid
  // even with no tag open. Both must grow and shrink together.
  std::vector<TextSpan> stack{base};  // the look in force; closing a tag restores the one before
  std::vector<std::string> open;      // names of the open tags
  auto append = [&](std::string_view piece) {
    if (piece.empty()) return;
    const TextSpan& look = stack.back();
    // Neighbouring pieces of the same look join into one span; a sprite span in between keeps them
    // apart.
    if (!spans.empty() && !spans.back().sprite && spans.back().size == look.size &&
        spans.back().style == look.style && spans.back().color == look.color) {
      spans.back().text += piece;
      return;
    }
    TextSpan span = look;
    // The copied look may still hold the whole source text from the base, so it is replaced.
    span.text = std::string(piece);
    span.sprite = nullptr;
    spans.push_back(span);
  };
  size_t i = 0;
  while (i < text.size()) {
    const size_t lt = text.find('<', i);
    if (lt == std::string::npos) {
      append(std::string_view(text).substr(i));
      break;
    }
    append(std::string_view(text).substr(i, lt - i));
    const size_t gt = text.find('>', lt);
    // A '<' that is never closed is ordinary text, as is all that follows it.
    if (gt == std::string::npos) {
      append(std::string_view(text).substr(lt));
      break;
    }
    const std::string_view tag = std::string_view(text).substr(lt + 1, gt - lt - 1);
    bool known = true;
    if (!tag.empty() && tag[0] == '/') {
      const std::string name = Lower(tag.substr(1));
      auto it = std::find(open.rbegin(), open.rend(), name);
      if (it == open.rend()) {
        known = false;
      } else {
        // The index of the innermost open tag of that name. Tags opened after it close as well:
        // with b, i and color open, </i> gives keep = 1, leaving b open and two looks on the
        // stack.
        const size_t keep = size_t(open.rend() - it) - 1;
        open.resize(keep);
        stack.resize(keep + 1);
      }
    } else {
      const size_t equals = tag.find('=');
      // The name ends at the first space or '='. A missing one is npos, the largest value, so
      // std::min picks the other, and with neither the whole tag is the name.
      const std::string name = Lower(tag.substr(0, std::min(equals, tag.find(' '))));
      const std::string value = equals == std::string_view::npos ? "" : Unquote(tag.substr(equals + 1));
      TextSpan look = stack.back();
      if (name == "b" && equals == std::string_view::npos) {
        look.style = look.style == FontStyle::Italic ? FontStyle::BoldAndItalic : FontStyle::Bold;
      } else if (name == "i" && equals == std::string_view::npos) {
        look.style = look.style == FontStyle::Bold ? FontStyle::BoldAndItalic : FontStyle::Italic;
      } else if (name == "color") {
        const std::optional<Color> color = ParseColor(value);
        known = color.has_value();
        // Alpha is scaled by the base's and not by the enclosing tag's, so nested colours do not
        // fade each other.
        if (color) look.color = Color{color->r, color->g, color->b, color->a * base.color.a};
      } else if (name == "size") {
        char* end = nullptr;
        const float number = value.empty() ? 0 : std::strtof(value.c_str(), &end);
        // `end` stays null for an empty value. Only a lone '%' may follow the number, so 12px is
        // rejected; 50% inside a size of 40 gives 20.
        known = end && end != value.c_str() && number > 0 && (*end == 0 || std::string_view(end) == "%");
        if (known) look.size = (*end == '%') ? stack.back().size * number / 100.0f : number;
      } else if (name == "sprite") {
        // <sprite name=coin> or <sprite="coin">; the sheet's sprite, else the default sheet's.
        std::string spriteName = value;
        if (const size_t at = tag.find("name="); at != std::string_view::npos) {
          // With no space after the name the length wraps to a huge number, which substr cuts at
          // the tag's end.
          spriteName = Unquote(tag.substr(at + 5, tag.find(' ', at) - (at + 5)));
        }
        const Sprite* sprite = sheet ? sheet->Find(spriteName) : nullptr;
        if (!sprite && SpriteSheet::Default()) sprite = SpriteSheet::Default()->Find(spriteName);
        known = sprite != nullptr;
        if (sprite) {
          TextSpan span = stack.back();
          span.text.clear();
          span.sprite = sprite;
          spans.push_back(span);
        }
        if (known) {
          // A sprite has no closing tag, so it skips the push onto the two stacks.
          i = gt + 1;
          continue;
        }
      } else {
        known = false;
      }
      if (known) {
        open.push_back(name);
        stack.push_back(look);
      }
    }
    // Unrecognised tags, stray closing tags and unknown sprites appear as they were written,
    // brackets included.
    if (!known) append(std::string_view(text).substr(lt, gt - lt + 1));
    i = gt + 1;
  }
  return spans;
}

}  // namespace engine
