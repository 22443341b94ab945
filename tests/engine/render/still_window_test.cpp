// A shown window whose picture keeps still is not drawn again, and any change to the picture after such
// a stretch is drawn at once. The window is a real one on the offscreen video driver; its pixels are
// read back and held against a screenshot, which always draws afresh.
#include <GLES3/gl3.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/canvas/canvas.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/text.h"
#include "engine/render/render_fixture.h"

namespace render_test {
namespace {

using engine::Color32;

constexpr int kStill = 20;  // frames of a still stretch

class StillWindowTest : public RenderTest {
 protected:
  // The base class opens its window first, and a skip there returns only from the base SetUp,
  // hence the check before going on. The second Open passes false where the base passed true, and
  // the scene is built only once that window is known to have a surface.
  void SetUp() override {
    RenderTest::SetUp();
    if (IsSkipped()) return;
    try {
      engine::Window::Open({kWidth, kHeight}, "still", false);
    } catch (const engine::WindowError& error) {
      GTEST_SKIP() << "no window on the offscreen driver: " << error.what();
    }
    if (!engine::Window::hasSurface()) GTEST_SKIP() << "the offscreen window shows nothing";

    m_Camera = &AddCamera({0, 4, -6}, {0, 0.5f, 0});
    AddLight({50, 30, 0});
    AddShape("Floor", engine::Mesh::Plane(), Lit(kFloor), {0, 0, 0});
    m_Box = &AddShape("Box", engine::Mesh::Cube(), Lit(kBox), {-1, 0.5f, 0});
    // The texture is kept as a member so that a test can rewrite its pixels while the sign's
    // material goes on using it.
    m_Pattern = std::make_shared<engine::Texture2D>(2, 2);
    auto textured = engine::Material::Create("unlit_texture");
    textured->setMainTexture(m_Pattern);
    AddShape("Sign", engine::Mesh::Cube(), textured, {1.2f, 0.5f, 0});

    engine::SceneObject& canvas = engine::SceneObject::CreateWith<engine::RectTransform>("Canvas");
    canvas.AddComponent<engine::Canvas>();
    engine::SceneObject& label = engine::SceneObject::CreateWith<engine::RectTransform>("Label");
    label.transform().SetParent(&canvas.transform(), false);
    auto& rect = dynamic_cast<engine::RectTransform&>(label.transform());
    rect.setAnchorMin({0, 0});
    rect.setAnchorMax({0, 0});
    rect.setPivot({0, 0});
    // Anchors and pivot sit at the lower left, so the label covers x 20 to 250 and y 380 to 460,
    // inside the 270 by 480 window.
    rect.setAnchoredPosition({20, 380});
    rect.setSizeDelta({230, 80});
    m_Text = &label.AddComponent<engine::Text>();
    m_Text->setFontSize(40);
    m_Text->setText("Still");
  }

  // GoogleTest calls this after a skipped SetUp as well, so it must not rely on the scene or on
  // the members below being set.
  void TearDown() override {
    engine::Window::Close();
    RenderTest::TearDown();
  }

  /// What the window shows, rows from the bottom.
  static std::vector<Color32> WindowPixels() {
    std::vector<Color32> pixels(size_t(kWidth) * kHeight);
    // Framebuffer 0 is the window's own. Binding it first matters because drawing may have left an
    // offscreen one bound, and the read would then return that picture.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // Rows are packed without padding, as the vector expects: four bytes for each of the 129600
    // pixels.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, kWidth, kHeight, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    return pixels;
  }

  /// How many pixels of the two pictures differ in colour (the window may keep no alpha).
  static int Differing(const std::vector<Color32>& a, const std::vector<Color32>& b) {
    int count = 0;
    for (size_t i = 0; i < a.size() && i < b.size(); ++i) {
      // The comparison yields 0 or 1, so a pixel counts once even when several channels differ.
      count += a[i].r != b[i].r || a[i].g != b[i].g || a[i].b != b[i].b;
    }
    return count;
  }

  // These stay null when SetUp skips, which is harmless to the tests because their bodies do not
  // run then. The bare pointers refer to components held by their scene objects.
  engine::Camera* m_Camera = nullptr;
  engine::MeshRenderer* m_Box = nullptr;
  std::shared_ptr<engine::Texture2D> m_Pattern;
  engine::Text* m_Text = nullptr;
};

TEST_F(StillWindowTest, AStillStretchDrawsNothingWhileTheFramesGoOn) {
  // The first frames get the new scene onto the window, so the count and the pixels taken next
  // describe a picture that has settled.
  Frames(2);
  const int64_t drawn = engine::Rendering::windowFramesDrawn();
  const auto shown = WindowPixels();
  Frames(kStill);
  EXPECT_EQ(engine::Rendering::windowFramesDrawn(), drawn) << "the same picture is not drawn again";
  // Skipping the drawing must not skip the bookkeeping: visibility and the camera count have to
  // read as if the frame had been drawn.
  EXPECT_TRUE(m_Box->isVisible()) << "what the camera sees is still marked seen";
  EXPECT_EQ(engine::Rendering::lastFrame().cameras, 1);
  EXPECT_EQ(Differing(WindowPixels(), shown), 0);
  EXPECT_EQ(Differing(WindowPixels(), Shoot("still")->GetPixels32()), 0) << "and it is the current one";
  EXPECT_TRUE(Errors().empty());
}

TEST_F(StillWindowTest, EveryChangeToThePictureAfterAStillStretchIsDrawn) {
  // The changes run in this order and none is undone, so each one starts from the picture the
  // previous one left. They are stored as functions because each must happen after its own still
  // stretch.
  const std::vector<std::pair<std::string, std::function<void()>>> changes = {
      {"a moved box",
       [this] {
         m_Box->transform().setPosition({-1.6f, 0.5f, 0.4f});
       }},
      {"a recoloured material",
       [this] {
         m_Box->sharedMaterial()->setColor({0.2f, 0.4f, 0.9f, 1});
       }},
      {"a changed text", [this] { m_Text->setText("Moved"); }},
      {"new texture pixels",
       [this] {
         // The texture is 2 by 2, so four pixels fill it.
         const std::vector<Color32> blue(4, Color32{30, 60, 220, 255});
         m_Pattern->SetPixels32(blue);
         m_Pattern->Apply();
       }},
      {"a moved camera",
       [this] {
         m_Camera->transform().setPosition({0.5f, 4, -6});
       }},
      {"a dimmer light", [] { engine::Light::main()->setIntensity(0.5f); }},
  };
  Frames(2);
  for (const auto& [name, change] : changes) {
    Frames(kStill);
    // The count is used twice: as the base for the check that exactly one more frame was drawn,
    // and as part of the screenshot's name, which differs each round because the count grows.
    const int64_t drawn = engine::Rendering::windowFramesDrawn();
    const auto before = WindowPixels();
    change();
    Frames(1);
    EXPECT_EQ(engine::Rendering::windowFramesDrawn(), drawn + 1) << name;
    const auto after = WindowPixels();
    // This proves that the change reached the window at all; the comparison with a fresh shot
    // further down proves that it arrived complete.
    EXPECT_GT(Differing(after, before), 0) << name << " shows on screen";
    // Pictures are cached by file name: each shot has its own.
    const auto fresh = Shoot("changed" + std::to_string(drawn))->GetPixels32();
    EXPECT_EQ(Differing(after, fresh), 0) << name << ": the window shows the frame";
  }
  EXPECT_TRUE(Errors().empty());
}

}  // namespace
}  // namespace render_test
