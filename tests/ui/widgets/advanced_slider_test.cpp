// The value slider and its bar effect from a content fixture: "value/maximum" texts with halves to
// even, a tweened move, and an effect image that is made once and clipped by the fill.
#include "ui/widgets/advanced_slider.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "engine/canvas/mask.h"
#include "engine/content/content.h"
#include "engine/content/resources.h"
#include "engine/core/scene_object.h"
#include "engine/platform/locale.h"
#include "support/temp_folder.h"
#include "support/world.h"
#include "ui/widgets/progress_bar_vfx.h"

namespace {

using engine::SceneObject;

constexpr const char* kHealthBar = R"(template:
  name: Hud
  components:
    - type: RectTransform
    - type: Canvas
    - type: CanvasScaler
  children:
    - name: Health
      components:
        - {type: RectTransform, m_AnchoredPosition: [0, 300], m_SizeDelta: [400, 40]}
        - {type: AdvancedSlider, m_FillRect: /Health/FillArea/Fill, denormalizedValueText: /Health/Label}
        - {type: ProgressBarVFX, progressBarMaterial: sheen}
      children:
        - name: FillArea
          components:
            - {type: RectTransform, m_AnchorMin: [0, 0], m_AnchorMax: [1, 1], m_SizeDelta: [-20, 0]}
          children:
            - name: Fill
              components:
                - {type: RectTransform, m_SizeDelta: [0, 0]}
                - {type: Image, m_Color: "#c0392b"}
        - name: Label
          components:
            - type: RectTransform
            - type: Text
)";

constexpr const char* kSheen = R"(asset:
  type: Material
  m_Shader: sprite
  m_Floats: {_Width: 0}
)";

class SliderAndBarEffectTest : public testing_support::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    m_Culture = engine::CurrentCulture();
    engine::SetCurrentCulture(engine::Culture::Invariant());
    std::ofstream(m_Folder / "hud.yaml") << kHealthBar;
    std::ofstream(m_Folder / "sheen.yaml") << kSheen;
    engine::Content::Open(m_Folder.path());
    root = &engine::Instantiate(*engine::Content::FindTemplate("hud"));
    health = &root->transform().Find("Health")->sceneObject();
    slider = health->GetComponent<AdvancedSlider>();
    label = root->transform().Find("Health/Label")->sceneObject().GetComponent<engine::Text>();
    Frames(1);
  }
  void TearDown() override {
    engine::Content::Close();
    engine::SetCurrentCulture(m_Culture);
    WorldTest::TearDown();
  }

  engine::testing::TempFolder m_Folder;
  engine::Culture m_Culture = engine::Culture::Invariant();
  SceneObject* root = nullptr;
  SceneObject* health = nullptr;
  AdvancedSlider* slider = nullptr;
  engine::Text* label = nullptr;
};

TEST_F(SliderAndBarEffectTest, TheValueIsWrittenOverItsMaximumWithHalvesToEven) {
  struct Case {
    float value, max;
    const char* text;
    float position;
  };
  const Case cases[] = {
      {37.5f, 100, "38/100", 0.375f}, {36.5f, 100, "36/100", 0.365f}, {2.5f, 10, "2/10", 0.25f},
      {-2.5f, 10, "-2/10", 0},        {3, 2.5f, "3/2.5", 1},
  };
  for (const Case& c : cases) {
    slider->SetDenormalizedValue(c.value, c.max);
    EXPECT_EQ(label->text(), c.text);
    EXPECT_FLOAT_EQ(slider->value(), c.position) << c.text << ": the slider keeps its own range";
  }
  slider->denormalizedValueText.reset();
  slider->SetDenormalizedValue(5, 10);
  EXPECT_EQ(label->text(), "3/2.5") << "no label wired: no text";
  EXPECT_FLOAT_EQ(slider->value(), 0.5f) << "but the slider moves";
}

TEST_F(SliderAndBarEffectTest, AGradualMoveWritesEveryStepAndEndsOnTheTarget) {
  slider->GraduallySetDenormalizedValue(0, 80, 100, 0.5f, engine::Ease::Linear);
  Frames(15);
  EXPECT_NEAR(slider->value(), 0.4f, 0.02f);
  EXPECT_EQ(label->text(), std::to_string(int(std::lround(slider->value() * 100))) + "/100");
  Frames(30);
  EXPECT_EQ(label->text(), "80/100");
  EXPECT_FLOAT_EQ(slider->value(), 0.8f);
}

TEST_F(SliderAndBarEffectTest, TheBarEffectIsMadeOnceAndClippedByTheFill) {
  engine::Transform& fill = *root->transform().Find("Health/FillArea/Fill");
  auto* effect = health->GetComponent<ProgressBarVFX>();
  ASSERT_EQ(fill.childCount(), 1u);
  engine::Image* image = effect->ImageInstance();
  ASSERT_NE(image, nullptr);
  EXPECT_EQ(&image->transform(), &fill.GetChild(0));
  EXPECT_EQ(image->sprite(), nullptr);
  EXPECT_EQ(image->material(), effect->MaterialInstance());
  EXPECT_NE(effect->MaterialInstance(), effect->progressBarMaterial.get()) << "a copy of its own";
  EXPECT_FLOAT_EQ(effect->MaterialInstance()->GetFloat(ProgressBarVFX::kWidthProperty), -20)
      << "the fill area's size offset";
  EXPECT_NE(fill.sceneObject().GetComponent<engine::Mask>(), nullptr);
  auto* rect = image->rectTransform();
  EXPECT_EQ(rect->anchorMin(), engine::Vector2(0, 0));
  EXPECT_EQ(rect->anchorMax(), engine::Vector2(1, 1));
  EXPECT_EQ(rect->pivot(), engine::Vector2(0.5f, 0.5f));

  effect->setEnabled(false);
  effect->setEnabled(true);
  EXPECT_EQ(fill.childCount(), 1u) << "enabled again, it reuses its image";
  EXPECT_EQ(effect->ImageInstance(), image);
  EXPECT_EQ(fill.sceneObject().GetComponents<engine::Mask>().size(), 1u);
  EXPECT_TRUE(Errors().empty());
}

}  // namespace
