#pragma once
// Text labels. `Text` shows its string as it stands; `RichText` reads markup in it: <b>, <i>,
// <color=#rrggbb> (or #rrggbbaa or a colour name), <size=N> or <size=N%>, and inline sprites
// <sprite name=coin>. With richText off, a RichText shows what a player typed exactly as typed.

#include <string>
#include <vector>

#include "engine/canvas/graphic.h"
#include "engine/canvas/layout.h"
#include "engine/canvas/text_layout.h"

namespace engine {

class SpriteSheet;

/// What both labels share: the string, its look, and how it fits its rectangle.
class TextGraphic : public Graphic, public LayoutSource {
 public:
  void Serialize(Archive& archive) override;

  const std::string& text() const { return m_Text; }
  void setText(std::string text);
  float fontSize() const { return m_FontSize; }
  void setFontSize(float size);
  void setHorizontalOverflow(HorizontalWrapMode mode);
  /// Auto-size: the largest size from min to max at which the text fits its rectangle.
  void setResizeTextForBestFit(bool value);
  void setResizeTextMinSize(float size);
  void setResizeTextMaxSize(float size);
  /// The size the last build used: the font size, or the auto-size's choice.
  float fontSizeUsed() const { return m_SizeUsed; }
  /// The layout of the last build: lines and size.
  const TextLayout& lastLayout() const { return m_Layout; }

  float minWidth() const override { return 0; }
  float preferredWidth() const override;
  float minHeight() const override { return 0; }
  float preferredHeight() const override;

 protected:
  void PopulateQuads(std::vector<LocalQuad>& quads) override;
  /// The spans of the string at a size.
  virtual std::vector<TextSpan> Spans(float size) const;
  TextSettings Settings() const;
  void Changed();

 private:
  std::string m_Text;
  float m_FontSize = 28;
  FontStyle m_FontStyle = FontStyle::Normal;
  TextAnchor m_Alignment = TextAnchor::UpperLeft;
  HorizontalWrapMode m_HorizontalOverflow = HorizontalWrapMode::Wrap;
  VerticalWrapMode m_VerticalOverflow = VerticalWrapMode::Truncate;
  float m_LineSpacing = 1;
  bool m_BestFit = false;
  float m_MinSize = 10, m_MaxSize = 40;

  float m_SizeUsed = 28;
  TextLayout m_Layout;
  mutable float m_MeasuredWidthFor = -2;  // the rectangle width the cached preferred height is for
  mutable Vector2 m_Preferred{-1, -1};
};

class Text : public TextGraphic {};

class RichText : public TextGraphic {
 public:
  void Serialize(Archive& archive) override;

  bool richText() const { return m_RichText; }
  void setRichText(bool value);

 protected:
  std::vector<TextSpan> Spans(float size) const override;

 private:
  bool m_RichText = true;
  Ref<SpriteSheet> m_SpriteSheet;
};

/// Reads markup into spans; tags that it does not know stay in the text as typed.
std::vector<TextSpan> ParseRichText(const std::string& text, const TextSpan& base, const SpriteSheet* sheet);

}  // namespace engine
