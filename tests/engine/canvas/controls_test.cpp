/*
 * Drives the scroll view, slider, toggle group and input field as a user would, through the
 * pointer and the keyboard. Input calls are followed by Frames, which lets the controls act on
 * them before the test reads the result. Positions are screen pixels counted from the lower left
 * corner, because the fixture anchors and pivots its elements there. Listeners collect the
 * reported changes in vectors, so the tests check what was announced as well as the final state.
 */
#include "canvas_fixture.h"
#include "engine/canvas/event_system.h"
#include "engine/canvas/image.h"
#include "engine/canvas/input_field.h"
#include "engine/canvas/mask.h"
#include "engine/canvas/scroll_rect.h"
#include "engine/canvas/slider.h"
#include "engine/canvas/text.h"
#include "engine/canvas/toggle.h"
#include "engine/core/input.h"

using namespace engine;

namespace {

class ControlsTest : public testing_support::CanvasTest {};

TEST_F(ControlsTest, DraggingAScrollViewMovesItsContentAndInertiaCarriesOn) {
  SceneObject& view = Element("View", {0, 0}, {300, 400});
  view.AddComponent<Image>();
  view.AddComponent<RectMask2D>();
  ScrollRect& scroll = view.AddComponent<ScrollRect>();
  scroll.setHorizontal(false);
  // The content is 2000 high and starts at -1600, so its top is at 400, level with the top of the
  // view. That is the normalized position 1.
  SceneObject& content = Element("Content", {0, -1600}, {300, 2000}, &view);
  scroll.setContent(&Rect(content));
  std::vector<Vector2> changes;
  scroll.onValueChanged.Subscribe(&scroll, [&](Vector2 position) { changes.push_back(position); });
  Frames(1);
  EXPECT_FLOAT_EQ(scroll.normalizedPosition().y, 1) << "the top of the content shows";

  Input::PointerDown({150, 100});
  Frames(1);
  // The pointer moves 6 * 30 = 180 pixels, but the content is expected to move 150: the first 30
  // go into starting the drag. One frame for each move also gives the view a steady speed to carry
  // on with after release.
  for (int step = 1; step <= 6; ++step) {
    Input::PointerMove({150, 100 + 30.0f * float(step)});
    Frames(1);
  }
  const float released = Rect(content).anchoredPosition().y;
  EXPECT_FLOAT_EQ(released, -1600 + 150) << "the content follows from where the drag began";
  Input::PointerUp();
  Frames(1);
  const float afterOne = Rect(content).anchoredPosition().y;
  Frames(10);
  const float afterEleven = Rect(content).anchoredPosition().y;
  EXPECT_GT(afterOne, released);
  EXPECT_GT(afterEleven, afterOne) << "the content glides on after release";
  // The pointer moved 30 pixels a frame at 60 frames a second, or 1800 a second; the glide must
  // have dropped below that.
  EXPECT_LT(scroll.velocity().y, 30 * 60) << "and slows down";
  EXPECT_FALSE(changes.empty());

  // Clipped by the mask, the part of the content outside the view is not visible to a tap.
  EXPECT_EQ(EventSystem::RaycastTopmost({150, 500}), nullptr);
}

TEST_F(ControlsTest, AScrollViewPulledPastItsEndSpringsBack) {
  SceneObject& view = Element("View", {0, 0}, {300, 400});
  view.AddComponent<Image>();
  ScrollRect& scroll = view.AddComponent<ScrollRect>();
  // The top is at -600 + 1000 = 400, so the content begins exactly at its upper end and any pull
  // downwards goes past it.
  SceneObject& content = Element("Content", {0, -600}, {300, 1000}, &view);
  scroll.setContent(&Rect(content));
  Frames(1);
  Input::PointerDown({150, 300});
  Frames(1);
  Input::PointerMove({150, 100});  // pulls the top of the content down past the top of the view
  Frames(1);
  // The pointer moved down 200, which would take the content to -800 if it followed fully.
  EXPECT_GT(Rect(content).anchoredPosition().y, -800) << "an elastic view gives less than the finger moved";
  Input::PointerUp();
  // One second is allowed for the spring, and the content must be back within half a pixel of
  // where it started.
  Frames(60);
  EXPECT_NEAR(Rect(content).anchoredPosition().y, -600, 0.5f);
}

TEST_F(ControlsTest, ASliderFollowsThePointerAndKeepsItsRange) {
  SceneObject& object = Element("Volume", {100, 100}, {200, 20});
  Slider& slider = object.AddComponent<Slider>();
  object.AddComponent<Image>();
  SceneObject& fill = Element("Fill", {0, 0}, {0, 0}, &object);
  slider.setFillRect(&Rect(fill));
  slider.setMaxValue(10);
  slider.setWholeNumbers(true);
  std::vector<float> values;
  slider.onValueChanged.Subscribe(&slider, [&](float value) { values.push_back(value); });
  // The slider spans x from 100 to 300, so 150 is a quarter of the way and gives 0.25 * 10 = 2.5
  // before rounding. Pressing is enough to set the value; no drag is needed.
  Input::PointerDown({150, 110});
  Frames(1);
  EXPECT_FLOAT_EQ(slider.value(), 3) << "2.5 rounds to a whole number";
  // This is 100 pixels past the right end, so the value is held at the maximum and the fill takes
  // the full width of 200.
  Input::PointerMove({400, 110});
  Frames(1);
  Input::PointerUp();
  Frames(1);
  EXPECT_FLOAT_EQ(slider.value(), 10);
  EXPECT_FLOAT_EQ(Rect(fill).WorldRect().width, 200);
  slider.setValue(-4);
  EXPECT_FLOAT_EQ(slider.value(), 0);
  // One entry for each change: the press, the drag and the call from code. The last is reported as
  // 0, after clamping, and the release adds nothing.
  EXPECT_EQ(values, (std::vector<float>{3, 10, 0}));
}

TEST_F(ControlsTest, TogglesInAGroupAreExclusive) {
  SceneObject& groupObject = Element("Tabs", {0, 0}, {540, 100});
  ToggleGroup& group = groupObject.AddComponent<ToggleGroup>();
  std::vector<Toggle*> toggles;
  for (int i = 0; i < 3; ++i) {
    SceneObject& object = Element("Tab", {float(i) * 150, 0}, {100, 100}, &groupObject);
    object.AddComponent<Image>();
    Toggle& toggle = object.AddComponent<Toggle>();
    // The starting state is set quietly and before the toggle joins the group, so the first tab is
    // on from the beginning.
    toggle.SetIsOnWithoutNotify(i == 0);
    toggle.setGroup(&group);
    toggles.push_back(&toggle);
  }
  // The tabs start at x 0, 150 and 300 and are 100 wide, so 200 falls on the second one.
  Tap({200, 50});
  EXPECT_FALSE(toggles[0]->isOn());
  EXPECT_TRUE(toggles[1]->isOn());
  Tap({200, 50});
  EXPECT_TRUE(toggles[1]->isOn()) << "the one that is on stays on";
  // With switching off allowed, the same tap that was refused above now turns off the last active
  // toggle.
  group.setAllowSwitchOff(true);
  Tap({200, 50});
  EXPECT_TRUE(group.ActiveToggles().empty());
}

class TextFieldTest : public testing_support::CanvasTest {
 protected:
  // Builds a field with its label and ends with a tap inside it, so each test starts with the
  // field focused and ready for typing.
  void SetUp() override {
    CanvasTest::SetUp();
    SceneObject& object = Element("Name", {0, 0}, {300, 60});
    object.AddComponent<Image>();
    field = &object.AddComponent<InputField>();
    SceneObject& label = Element("Label", {0, 0}, {300, 60}, &object);
    text = &label.AddComponent<RichText>();
    field->setTextComponent(text);
    field->onEndEdit.Subscribe(field, [this](const std::string& value) { ended.push_back(value); });
    Tap({10, 10});
  }

  // Typed text takes effect during a frame, so one is run before returning.
  void Type(const std::string& typed) {
    Input::Text(typed);
    Frames(1);
  }

  InputField* field = nullptr;
  RichText* text = nullptr;
  std::vector<std::string> ended;
};

TEST_F(TextFieldTest, TheValidatorChangesOrRefusesEachCharacter) {
  // The returned character replaces the typed one, and 0 drops it. For "ab1c" the digit is refused
  // and the letters are raised, 'b' for example to 'A' + 1 = 'B'.
  field->onValidateInput = [](const std::string&, int, char32_t c) -> char32_t {
    if (c >= U'0' && c <= U'9') return 0;
    return (c >= U'a' && c <= U'z') ? c - U'a' + U'A' : c;
  };
  ASSERT_TRUE(field->isFocused());
  Type("ab1c");
  EXPECT_EQ(field->text(), "ABC");
  Input::KeyDown("Backspace");
  Frames(1);
  Input::KeyUp("Backspace");
  // Backspace was handled in a frame of its own, so Return ends the edit with the shortened text.
  Input::KeyDown("Return");
  Frames(1);
  EXPECT_EQ(field->text(), "AB");
  EXPECT_EQ(ended, (std::vector<std::string>{"AB"}));
  EXPECT_FALSE(field->isFocused());
}

TEST_F(TextFieldTest, TheLimitCountsCharactersNotBytesAndMarkupShowsAsTyped) {
  field->setCharacterLimit(4);
  // The letter é, '<', 'b' and '>' are 4 characters but 5 bytes in UTF-8. They fill the limit, so
  // the ü is dropped; a limit in bytes would have cut off the '>' too.
  Type("é<b>ü");
  EXPECT_EQ(field->text(), "é<b>");
  EXPECT_EQ(InputField::CharacterCount(field->text()), 4);
  Type("x");
  EXPECT_EQ(field->text(), "é<b>");
  EXPECT_EQ(text->text(), "é<b>");
  EXPECT_FALSE(text->richText());
  // Tapping elsewhere ends the edit.
  Tap({500, 900});
  EXPECT_EQ(ended, (std::vector<std::string>{"é<b>"}));
}

}  // namespace
