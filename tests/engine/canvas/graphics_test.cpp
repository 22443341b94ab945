/*
 * Checks the geometry that images and texts produce, mostly without drawing anything. A test sets
 * properties on a component and reads its quads, which are in the element's own coordinates.
 * InterfaceDrawList::Build then gathers them into batches with screen positions and final colours.
 * In a quad, position 0 is the lower left corner and position 2 the upper right, so their
 * difference is the size.
 */
#include "canvas_fixture.h"
#include "engine/canvas/draw_list.h"
#include "engine/canvas/glyph_atlas.h"
#include "engine/canvas/image.h"
#include "engine/canvas/sprite_sheet.h"
#include "engine/canvas/text.h"

using namespace engine;

namespace {

class GraphicsTest : public testing_support::CanvasTest {};

TEST_F(GraphicsTest, ASlicedImageMakesNineQuadsWithCornersOfTheirOwnSize) {
  // The sprite is 64 by 64 with a border of 16 on each side; the expected sizes and texture
  // coordinates below follow from these numbers.
  std::shared_ptr<Sprite> sprite = Sprite::Create("sprites/panel.svg", {64, 64}, {16, 16, 16, 16});
  SceneObject& panel = Element("Panel", {10, 10}, {300, 200});
  Image& image = panel.AddComponent<Image>();
  image.setSprite(sprite.get());
  image.setType(ImageType::Sliced);
  const std::vector<LocalQuad>& quads = image.quads();
  ASSERT_EQ(quads.size(), 9u);
  EXPECT_EQ(quads[0].position[2] - quads[0].position[0], Vector2(16, 16)) << "a corner keeps its size";
  // Quad 4 is the middle one of the nine. It takes what the borders leave: 300 - 32 = 268 by 200 -
  // 32 = 168.
  EXPECT_EQ(quads[4].position[2] - quads[4].position[0], Vector2(268, 168));
  // The border's share of the texture is 16 / 64 = 0.25, however large the panel is drawn.
  EXPECT_EQ(quads[0].uv[2], Vector2(0.25f, 0.25f));

  image.setFillCenter(false);
  EXPECT_EQ(image.quads().size(), 8u);
  // A sliced bar half filled keeps its left column and cuts the rest.
  image.setFillCenter(true);
  image.setFillMethod(FillMethod::Horizontal);
  image.setFillAmount(0.5f);
  float right = 0;
  // The right edge of the furthest quad shows where the fill was cut: half of 300 is 150.
  for (const LocalQuad& quad : image.quads()) right = std::max(right, quad.position[2].x);
  EXPECT_FLOAT_EQ(right, 150);

  const std::vector<CanvasBatch>& batches = InterfaceDrawList::Build();
  ASSERT_EQ(batches.size(), 1u);
  // The panel's first corner is at 0, 0 in its own space and lands at 10, 10, where the element
  // was placed.
  EXPECT_EQ(batches[0].quads.front().vertices[0].position, Vector3(10, 10, 0)) << "screen pixels";
}

TEST_F(GraphicsTest, AFilledImageDrawsItsShare) {
  SceneObject& bar = Element("Bar", {0, 0}, {200, 20});
  Image& image = bar.AddComponent<Image>();
  image.setType(ImageType::Filled);
  image.setFillMethod(FillMethod::Horizontal);
  image.setFillAmount(0.25f);
  ASSERT_EQ(image.quads().size(), 1u);
  // A quarter of the 200 wide bar is 50.
  EXPECT_FLOAT_EQ(image.quads()[0].position[2].x, 50);
  image.setFillMethod(FillMethod::Radial360);
  // An empty fill must give no quads at all, rather than one without area.
  image.setFillAmount(0);
  EXPECT_TRUE(image.quads().empty());
  image.setFillAmount(0.5f);
  EXPECT_FALSE(image.quads().empty());
}

TEST_F(GraphicsTest, TextWrapsWithinItsRectangleAndAlignsItsLines) {
  SceneObject& label = Element("Label", {0, 0}, {120, 400});
  Text& text = label.AddComponent<Text>();
  text.setFontSize(20);
  text.setText("one two three four five");
  // Called for its layout, not its result: lastLayout is read right after the quads have been
  // made. The same order is kept each time a property changes below.
  text.quads();
  const int lines = text.lastLayout().lineCount;
  EXPECT_GT(lines, 1);
  for (const LocalQuad& quad : text.quads()) {
    // One pixel of slack on either side lets a glyph reach slightly over the edge of the 120 wide
    // box.
    EXPECT_GE(quad.position[0].x, -1);
    EXPECT_LE(quad.position[2].x, 121);
    EXPECT_GE(quad.texture.atlasPage, 0);
  }
  EXPECT_GT(text.preferredWidth(), 120) << "unwrapped it would be wider";

  text.setHorizontalOverflow(HorizontalWrapMode::Overflow);
  text.quads();
  EXPECT_EQ(text.lastLayout().lineCount, 1);

  // Auto-size picks the largest size that fits.
  text.setHorizontalOverflow(HorizontalWrapMode::Wrap);
  // The box is now only 30 high, and the text already needed several lines at size 20. Best fit
  // therefore has to go below 20 while staying within 4 to 40.
  Rect(label).setSizeDelta({120, 30});
  text.setResizeTextForBestFit(true);
  text.setResizeTextMinSize(4);
  text.setResizeTextMaxSize(40);
  text.quads();
  EXPECT_LT(text.fontSizeUsed(), 20);
  EXPECT_TRUE(text.lastLayout().fits);
}

TEST_F(GraphicsTest, RichTextStylesSpansAndPlacesInlineSprites) {
  auto sheet = Assets::Make<SpriteSheet>();
  std::shared_ptr<Sprite> coin = Sprite::Create("sprites/coin.svg", {64, 32});
  coin->setName("coin");
  sheet->Add(*coin);
  // The markup names only "coin" and no sheet, so the sprite is looked up in the default sheet,
  // which must be set before parsing.
  SpriteSheet::SetDefault(sheet.get());

  const std::vector<TextSpan> spans =
      ParseRichText("a<b>b</b><color=#ff0000>c<size=200%>d</size></color><sprite name=coin><x>", {}, nullptr);
  // The six spans are a, b, c, d, the coin and the unknown tag. The size of d is 200% of the
  // default style's 14, which gives 28.
  ASSERT_EQ(spans.size(), 6u);
  EXPECT_EQ(spans[1].style, FontStyle::Bold);
  EXPECT_EQ(spans[2].color, (Color{1, 0, 0, 1}));
  EXPECT_FLOAT_EQ(spans[3].size, 28);
  EXPECT_EQ(spans[4].sprite, coin.get());
  EXPECT_EQ(spans[5].text, "<x>") << "a tag it does not know is text";

  SceneObject& label = Element("Label", {0, 0}, {400, 100});
  RichText& text = label.AddComponent<RichText>();
  text.setFontSize(20);
  text.setText("12 <sprite name=coin> 🇫🇷");
  const std::vector<LocalQuad>& quads = text.quads();
  auto sprite = std::find_if(quads.begin(), quads.end(),
                             [](const LocalQuad& q) { return q.texture.path == "sprites/coin.svg"; });
  ASSERT_NE(sprite, quads.end());
  // The sprite is 64 by 32, twice as wide as high, so at font size 20 it is 40 wide.
  EXPECT_FLOAT_EQ(sprite->position[2].x - sprite->position[0].x, 40) << "as high as the text, in its aspect";
  EXPECT_GT(sprite->position[0].x, 0) << "after the digits";
  const bool flag = std::any_of(quads.begin(), quads.end(), [](const LocalQuad& q) {
    // The page number is tested first, so a quad that has no atlas page never reaches the lookup.
    return q.texture.atlasPage >= 0 && GlyphAtlas::Page(q.texture.atlasPage).color;
  });
  EXPECT_TRUE(flag) << "the flag comes from the colour emoji font";

  // The label's colour paints its letters; the coin and the flag keep their own and take its alpha.
  text.setColor({1, 0.5f, 0, 0.5f});
  int letters = 0, icons = 0;
  for (const InterfaceQuad& quad : InterfaceDrawList::Build().at(0).quads) {
    const Color& color = quad.vertices[0].color;
    // A quad with a texture path is a sprite and settles the question at once; the atlas is asked
    // only about glyphs, where a colour page marks an emoji.
    const bool icon = !quad.texture.path.empty() || GlyphAtlas::Page(quad.texture.atlasPage).color;
    EXPECT_EQ(color, icon ? Color(1, 1, 1, 0.5f) : Color(1, 0.5f, 0, 0.5f));
    // The conditional picks one of the two counters, and that one is incremented.
    ++(icon ? icons : letters);
  }
  // The letters are the digits 1 and 2; the spaces add no quads. The icons are the coin and at
  // least one quad for the flag.
  EXPECT_EQ(letters, 2);
  EXPECT_GE(icons, 2);

  // With markup off, the sprite tag is laid out as ordinary characters, so no quad may refer to a
  // sprite file.
  text.setRichText(false);
  EXPECT_FALSE(std::any_of(text.quads().begin(), text.quads().end(),
                           [](const LocalQuad& q) { return !q.texture.path.empty(); }));
}

}  // namespace
