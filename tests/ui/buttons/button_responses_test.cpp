// Button responses under real presses: the scale response shrinks and restores only while its button
// can be used, and a multi-image button tints its whole list.
#include "ui/buttons/button_responses.h"

#include <gtest/gtest.h>

#include "../../engine/canvas/canvas_fixture.h"
#include "engine/canvas/image.h"
#include "engine/content/content.h"
#include "engine/content/data_asset.h"
#include "engine/content/yaml.h"
#include "engine/core/input.h"
#include "engine/core/transform.h"
#include "framework/helpers/animation_config.h"
#include "support/name_resolver.h"

namespace {

using engine::SceneObject;

class ButtonResponsesTest : public testing_support::CanvasTest {
 protected:
  engine::Button& MakeButton(SceneObject& object) {
    // With the scope open, the creation hooks run only after the image and the button are both on
    // the object.
    engine::InstantiationScope scope;
    object.AddComponent<engine::Image>();
    return object.AddComponent<engine::Button>();
  }

  ScaleButtonAnimationResponse& MakeResponse(SceneObject& object) {
    engine::InstantiationScope scope;
    // The response finds its configuration by name, so the asset must be named and known to the
    // resolver before the fields are read, and the fields must be read before the creation hook
    // runs.
    config = engine::Assets::Make<AnimationConfig>();  // 0.5 s
    config->setName("config");
    resolver.Add(*config);
    auto& response = object.AddComponent<ScaleButtonAnimationResponse>();
    engine::ReadFields(response, engine::ParseYaml("m_AnimationConfig: config", "response.yaml"), &resolver);
    return response;
  }

  std::shared_ptr<AnimationConfig> config;
  testing_support::NameResolver resolver;
};

TEST_F(ButtonResponsesTest, AHeldButtonShrinksAndGrowsBackFromWhereItStood) {
  SceneObject& object = Element("Play", {100, 100}, {200, 80});
  MakeButton(object);
  MakeResponse(object);
  // The middle of the element: 100 + 200 / 2 = 200 and 100 + 80 / 2 = 140.
  engine::Input::PointerDown({200, 140});
  Frames(31);  // a little over the half second
  EXPECT_NEAR(object.transform().localScale().x, 0.95f, 1e-4f);

  engine::Input::PointerUp();
  // Fifteen frames are 0.25 s, half of the way back, so the scale lies strictly between 0.95 and
  // 1.
  Frames(15);
  const float midway = object.transform().localScale().x;
  EXPECT_GT(midway, 0.95f);
  EXPECT_LT(midway, 1.0f);
  engine::Input::PointerDown({200, 140});  // pressed again before it is back: shrinks from there
  Frames(1);
  // A response that began again from full size would stand above midway after a single frame.
  EXPECT_LE(object.transform().localScale().x, midway);
  engine::Input::PointerUp();
  Frames(31);
  EXPECT_NEAR(object.transform().localScale().x, 1.0f, 1e-4f);
}

TEST_F(ButtonResponsesTest, ADisabledButtonNeitherShrinksNorRestores) {
  SceneObject& object = Element("Play", {100, 100}, {200, 80});
  engine::Button& button = MakeButton(object);
  MakeResponse(object);
  engine::Input::PointerDown({200, 140});
  // Ten frames are a third of the animation, which leaves the button partly shrunk when it is
  // disabled.
  Frames(10);
  const float held = object.transform().localScale().x;
  ASSERT_LT(held, 1.0f);
  button.setInteractable(false);
  engine::Input::PointerUp();
  // Forty frames are longer than the 30 that a full restore takes, so a scale still under 1 means
  // that no restore was started.
  Frames(40);
  EXPECT_LT(object.transform().localScale().x, 1.0f) << "a release while disabled leaves it where it stands";

  // Put back to full size by hand, so that any shrinking caused by the next press would show
  // against exactly 1.
  object.transform().setLocalScale(engine::Vector3(1));
  engine::Input::PointerDown({200, 140});
  Frames(40);
  EXPECT_EQ(object.transform().localScale().x, 1.0f);
  EXPECT_TRUE(Errors().empty());
}

TEST_F(ButtonResponsesTest, AMultiImageButtonTintsEveryListedGraphicAndOnlyThose) {
  SceneObject& object = Element("Buy", {100, 100}, {200, 80});
  SceneObject& icon = Element("Icon", {0, 0}, {40, 40}, &object);
  SceneObject& label = Element("Label", {50, 0}, {100, 40}, &object);
  SceneObject& ignored = Element("Badge", {160, 0}, {20, 20}, &object);
  MultiImageButton* button = nullptr;
  {
    engine::InstantiationScope scope;
    auto& background = object.AddComponent<engine::Image>();
    icon.AddComponent<engine::Image>();
    label.AddComponent<engine::Image>();
    ignored.AddComponent<engine::Image>();
    auto& targets = object.AddComponent<MultiImageTargetGraphics>();
    ignored.SetActive(false);  // inactive children are not gathered
    // The list is gathered at this call and not refreshed: the badge is active again right after
    // it and still stays out. The button is added only once the list is filled.
    targets.GetAllGraphics();
    ignored.SetActive(true);
    button = &object.AddComponent<MultiImageButton>();
    button->setTargetGraphic(&background);
  }
  ASSERT_TRUE(button->GetGraphics());
  engine::Input::PointerDown({200, 140});
  // The tint fades towards the pressed colour, and the exact comparisons below need that fade to
  // be over.
  Frames(20);
  const engine::Color pressed = button->colors().pressedColor;
  EXPECT_EQ(object.GetComponent<engine::Image>()->tint(), pressed);
  EXPECT_EQ(icon.GetComponent<engine::Image>()->tint(), pressed);
  EXPECT_EQ(label.GetComponent<engine::Image>()->tint(), pressed);
  // The badge is an active child like the other two, so its unchanged white shows that the tint
  // follows the list and not the hierarchy.
  EXPECT_EQ(ignored.GetComponent<engine::Image>()->tint(), engine::Color(1, 1, 1, 1));
  engine::Input::PointerUp();
}

}  // namespace
