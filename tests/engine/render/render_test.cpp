/*
 * Draws small scenes and checks single pixels of the resulting picture, covering lighting,
 * shadows, material overrides, lines and interface quads. A typical test builds the scene with the
 * fixture's helpers, runs one frame, takes a shot, and uses WorldToScreenPoint to find the pixel
 * where a world point landed. Colours are compared with margins or between channels, not exactly,
 * because lighting shifts them. The last test needs no scene and checks only how loading an image
 * fails.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"
#include "engine/canvas/rect_transform.h"
#include "engine/render/interface_batch.h"
#include "engine/render/line_renderer.h"
#include "engine/render/render_fixture.h"

namespace render_test {
namespace {

using engine::Color32;
using engine::Vector3;

TEST_F(RenderTest, LitBoxShowsItsColourAndCastsADarkerShadowOnTheFloor) {
  engine::Camera& camera = AddCamera({0, 5, -6}, {0, 0.5f, 0});
  engine::Light& light = AddLight({50, 60, 0});
  AddShape("Floor", engine::Mesh::Plane(), Lit(kFloor), {0, 0, 0});
  AddShape("Box", engine::Mesh::Cube(), Lit(kBox), {0, 0.5f, 0});
  Frames(1);

  auto picture = Shoot("lit_box");
  ASSERT_EQ(picture->width(), kWidth);
  const Vector3 box = camera.WorldToScreenPoint({0, 0.5f, 0});
  const Color32 centre = picture->GetPixel32(int(box.x), int(box.y));
  // The channels widen to int before the addition, so adding 40 cannot wrap around at 255.
  EXPECT_GT(centre.r, centre.g + 40) << "the box's red shows at its centre";

  // The shadow falls away from the light on the floor; the floor on the other side is lit.
  Vector3 away = light.transform().forward();
  // Without its height the direction is a heading along the floor of length 1 once normalised. The
  // samples then lie 0.85 and 1.2 units from the box's middle, both past its corners, which are
  // about 0.71 away, so neither lands under the box.
  away.y = 0;
  away = glm::normalize(away);
  const Vector3 shaded = camera.WorldToScreenPoint(away * 0.85f),
                sunny = camera.WorldToScreenPoint(-away * 1.2f);
  const Color32 shadow = picture->GetPixel32(int(shaded.x), int(shaded.y));
  const Color32 floor = picture->GetPixel32(int(sunny.x), int(sunny.y));
  // The shadow must be at least a fifth darker, so a slight shading difference across the floor
  // does not pass for one.
  EXPECT_LT(Brightness(shadow), Brightness(floor) * 0.8f);
  EXPECT_GT(floor.g, floor.b) << "the lit floor keeps its green";
  EXPECT_TRUE(Errors().empty());
}

TEST_F(RenderTest, PropertyBlockRecoloursOneRendererAndKeepsTheSharedMaterialAndTheBatch) {
  engine::Camera& camera = AddCamera({0, 4, -7}, {0, 0.5f, 0});
  AddLight({50, 30, 0});
  auto shared = Lit(kBox);
  std::vector<engine::MeshRenderer*> boxes;
  for (int i = 0; i < 5; ++i) {
    // The boxes stand at x = -3, -1.5, 0, 1.5 and 3, so index 4 is the one sampled at x = 3 below.
    boxes.push_back(&AddShape("Box", engine::Mesh::Cube(), shared, {-3.0f + 1.5f * float(i), 0.5f, 0}));
  }
  engine::MaterialPropertyBlock block;
  block.SetColor("_Color", {0.25f, 0.45f, 0.85f, 1});
  // The block overrides the colour for this renderer alone. The shared material is not written to,
  // which the check of its colour confirms after drawing.
  boxes[4]->SetPropertyBlock(block);
  Frames(1);

  auto picture = Shoot("property_block");
  const Vector3 plain = camera.WorldToScreenPoint({-3, 0.5f, 0}),
                blue = camera.WorldToScreenPoint({3, 0.5f, 0});
  const Color32 a = picture->GetPixel32(int(plain.x), int(plain.y));
  const Color32 b = picture->GetPixel32(int(blue.x), int(blue.y));
  EXPECT_GT(a.r, a.b + 40);
  EXPECT_GT(b.b, b.r + 40);
  EXPECT_EQ(shared->color(), kBox);
  // Colours travel with the vertices: five boxes of one material are one draw, plus the shadow map.
  EXPECT_LE(engine::Rendering::lastFrame().drawCalls, 2);
}

// No frame is run: the test looks only at which material each renderer holds.
TEST_F(RenderTest, MaterialInstanceChangesOnlyItsRenderer) {
  AddCamera({0, 4, -7}, {0, 0.5f, 0});
  auto shared = Lit(kBox);
  auto& first = AddShape("A", engine::Mesh::Cube(), shared, {-1, 0.5f, 0});
  auto& second = AddShape("B", engine::Mesh::Cube(), shared, {1, 0.5f, 0});
  // Asking for material() gives the renderer its own copy and puts that in place of the shared
  // one, so sharedMaterial() now differs between the two boxes. The copy starts with the shared
  // colour, and writing a float to it leaves the second box at 0.
  auto own = first.material();
  own->SetFloat("_CamouflageValue", 1);
  EXPECT_NE(first.sharedMaterial(), second.sharedMaterial());
  EXPECT_EQ(second.sharedMaterial()->GetFloat("_CamouflageValue"), 0);
  EXPECT_EQ(first.material(), own) << "the instance is made once";
  EXPECT_EQ(own->color(), kBox);
}

TEST_F(RenderTest, LineRendererDrawsAStripThroughItsPoints) {
  engine::Camera& camera = AddCamera({0, 0, -5}, {0, 0, 0});
  engine::SceneObject& object = engine::SceneObject::Create("Line");
  auto& line = object.AddComponent<engine::LineRenderer>();
  const std::vector<Vector3> points = {{-2, -1, 0}, {0, 1, 0}, {2, -1, 0}};
  line.SetPositions(points);
  line.setStartWidth(0.2f);
  line.setEndWidth(0.2f);
  line.setStartColor({1, 0.85f, 0.2f, 1});
  line.setEndColor({1, 0.85f, 0.2f, 1});
  Frames(1);

  auto picture = Shoot("line");
  // The strip is 0.2 wide and peaks at y = 1, so a point 0.05 below the peak is inside the stroke.
  const Vector3 on = camera.WorldToScreenPoint(Vector3(0, 0.95f, 0));
  // Both strokes rise at 45 degrees to the peak, which puts this point about 1.06 units from
  // either. The sky's red is 0.16, about 41 of 255, well under the limit of 80.
  const Vector3 off = camera.WorldToScreenPoint({0, -0.5f, 0});
  const Color32 drawn = picture->GetPixel32(int(on.x), int(on.y)),
                empty = picture->GetPixel32(int(off.x), int(off.y));
  EXPECT_GT(drawn.r, 200);
  EXPECT_GT(drawn.g, 170);
  EXPECT_LT(empty.r, 80) << "between the strokes the background shows";
}

TEST_F(RenderTest, InterfaceQuadsDrawOnTopInScreenPixelsAndStayInsideTheirClip) {
  AddCamera({0, 3, -4}, {0, 0.5f, 0});
  AddLight({50, 30, 0});
  AddShape("Box", engine::Mesh::Cube(), Lit(kBox), {0, 0.5f, 0}, {3, 3, 3});
  Frames(1);
  const engine::Color green{0.3f, 0.8f, 0.45f, 1};
  // The quad spans x 95 to 175 and y 200 to 280, so its centre is (135, 240), the middle of the
  // 270 by 480 picture, where the enlarged box would show otherwise.
  engine::InterfaceBatch::AddQuad({95, 200, 80, 80}, {0, 0, 1, 1}, nullptr, green);
  // A quad clipped to its left half.
  engine::InterfaceBatch::AddQuad({20, 20, 100, 40}, {0, 0, 1, 1}, nullptr, green,
                                  engine::Rect{0, 0, 70, 480});

  auto picture = Shoot("interface");
  const Color32 middle = picture->GetPixel32(135, 240);
  EXPECT_GT(middle.g, 180) << "the quad covers the box at the screen's centre";
  EXPECT_LT(middle.r, 110);
  // The quad covers x 20 to 120 but the clip ends at x = 70, so x = 60 is drawn and x = 100 is cut
  // away.
  EXPECT_GT(picture->GetPixel32(60, 40).g, 180);
  EXPECT_LT(picture->GetPixel32(100, 40).g, 120) << "the clipped half is not drawn";
}

TEST_F(RenderTest, AnImageWithTheGreyMaterialIsDrawnGreyAndItsNeighbourInColour) {
  AddCamera({0, 3, -4}, {0, 0.5f, 0});
  engine::SceneObject& root = engine::SceneObject::CreateWith<engine::RectTransform>("Canvas");
  root.AddComponent<engine::Canvas>();
  // With both anchors and the pivot at the lower left corner, the anchored position is the image's
  // lower left corner and the size delta is its full size. An image at x = 20 covers 20 to 120
  // across and 100 to 200 up, with its centre at (70, 150).
  auto place = [&root](const char* name, float x) -> engine::Image& {
    engine::SceneObject& object = engine::SceneObject::CreateWith<engine::RectTransform>(name);
    object.transform().SetParent(&root.transform(), false);
    auto& rect = dynamic_cast<engine::RectTransform&>(object.transform());
    rect.setAnchorMin({0, 0});
    rect.setAnchorMax({0, 0});
    rect.setPivot({0, 0});
    rect.setAnchoredPosition({x, 100});
    rect.setSizeDelta({100, 100});
    auto& image = object.AddComponent<engine::Image>();
    image.setColor({0.9f, 0.2f, 0.2f, 1});
    return image;
  };
  place("Coloured", 20);
  auto grey = engine::Material::Create("ui_grayscale");
  // setMaterial is given a bare pointer; the local shared pointer keeps the material alive until
  // the shot has been taken.
  place("Grey", 150).setMaterial(grey.get());
  Frames(1);

  auto picture = Shoot("grey_material");
  const Color32 coloured = picture->GetPixel32(70, 150), drawn = picture->GetPixel32(200, 150);
  EXPECT_GT(coloured.r, 200);
  EXPECT_LT(coloured.g, 80);
  EXPECT_NEAR(drawn.r, drawn.g, 3) << "red turned to its luminance";
  EXPECT_NEAR(drawn.g, drawn.b, 3);
  // The channels are 0.9 and 0.2 of 255, about 230 and 51, so the weighted sum is about 104.5. The
  // tolerance of 12 leaves room for rounding and for slightly different weights.
  EXPECT_NEAR(drawn.r, 0.299f * 230 + 0.587f * 51 + 0.114f * 51, 12);
}

TEST(TextureFiles, AMissingOrCorruptFileIsAnErrorThatNamesIt) {
  engine::testing::TempFolder folder;
  const std::string corrupt = (folder / "broken.png").string();
  std::ofstream(corrupt) << "not a picture";
  // The braced list keeps its strings for the whole loop, so the reference stays valid although
  // two of them are built in place.
  for (const std::string& path :
       {(folder / "missing.png").string(), corrupt, (folder / "gone.svg").string()}) {
    try {
      engine::Texture2D::Load(path);
      ADD_FAILURE() << path << " loaded";
    } catch (const engine::TextureError& error) {
      EXPECT_NE(std::string(error.what()).find(path), std::string::npos) << error.what();
    }
  }
}

}  // namespace
}  // namespace render_test
