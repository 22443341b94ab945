/*
 * Pointer input is fed in at screen positions and the clicks that reach one button are counted.
 * The fixture puts the button at 100, 100 with a size of 200 by 80, so 150, 120 lies on it and 50,
 * 50 does not. Each test then changes what stands between pointer and button: another panel, a
 * second canvas, a canvas group or a handler that throws.
 */
#include "canvas_fixture.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/event_system.h"
#include "engine/canvas/image.h"
#include "engine/canvas/interface.h"
#include "engine/canvas/selectable.h"

using namespace engine;

namespace {

class PointerEventsTest : public testing_support::CanvasTest {
 protected:
  void SetUp() override {
    CanvasTest::SetUp();
    SceneObject& object = Element("Play", {100, 100}, {200, 80});
    object.AddComponent<Image>();
    button = &object.AddComponent<Button>();
    // The button is passed along with the handler, which captures this test and may count only
    // while it lives.
    button->onClick.Subscribe(button, [this] { ++clicks; });
  }

  Button* button = nullptr;
  int clicks = 0;
};

TEST_F(PointerEventsTest, APressAndReleaseInOneFrameClickOnce) {
  Tap({150, 120});
  EXPECT_EQ(clicks, 1);
  Input::PointerDown({150, 120});
  Frames(1);
  EXPECT_EQ(clicks, 1) << "a press alone is no click";
  Input::PointerUp();
  Frames(1);
  EXPECT_EQ(clicks, 2);
}

TEST_F(PointerEventsTest, ClicksOutsideOrOffTheButtonDoNothing) {
  Tap({50, 50});
  // Pressed on the button, dragged away and released elsewhere.
  Input::PointerDown({150, 120});
  Frames(1);
  Input::PointerMove({400, 600});
  // Move and release come in the same frame, so the release must be judged at the new position and
  // not at the press.
  Input::PointerUp();
  Frames(1);
  button->setInteractable(false);
  Tap({150, 120});
  EXPECT_EQ(clicks, 0);
  EXPECT_TRUE(Errors().empty());
}

TEST_F(PointerEventsTest, AFullScreenPanelAboveTheButtonTakesTheClick) {
  // The panel is added after the button on the same canvas and covers it, so it is the first thing
  // the pointer meets.
  SceneObject& panel = Element("Panel", {0, 0}, {540, 960});
  panel.AddComponent<Image>();
  Tap({150, 120});
  EXPECT_EQ(clicks, 0);
  EXPECT_TRUE(EventSystem::IsPointerOverInterface());

  // A panel that is see-through and lets raycasts pass stops blocking.
  CanvasGroup& group = panel.AddComponent<CanvasGroup>();
  group.setAlpha(0);
  group.setBlocksRaycasts(false);
  Tap({150, 120});
  EXPECT_EQ(clicks, 1);
}

TEST_F(PointerEventsTest, ACanvasAboveInSortingOrderIsHitFirstAndASilencedOneNotAtAll) {
  SceneObject& overlay = SceneObject::CreateWith<RectTransform>("Overlay");
  Canvas& top = overlay.AddComponent<Canvas>();
  top.setSortingOrder(10);
  GraphicRaycaster& raycaster = overlay.AddComponent<GraphicRaycaster>();
  overlay.AddComponent<Image>();  // covers the whole screen once fitted
  // The new canvas takes its screen size in a frame; before that its image may not cover the
  // button.
  Frames(1);
  Tap({150, 120});
  EXPECT_EQ(clicks, 0);
  raycaster.setEnabled(false);
  Tap({150, 120});
  EXPECT_EQ(clicks, 1);
}

TEST_F(PointerEventsTest, ACanvasGroupThatIsNotInteractableDisablesTheButton) {
  // The group sits on the canvas object, so its setting has to reach the button from above.
  CanvasGroup& group = canvas->sceneObject().AddComponent<CanvasGroup>();
  group.setInteractable(false);
  Frames(1);
  EXPECT_EQ(button->currentSelectionState(), SelectionState::Disabled);
  Tap({150, 120});
  EXPECT_EQ(clicks, 0);
  std::optional<InterfaceElement> element = Interface::Find("Canvas/Play");
  ASSERT_TRUE(element);
  EXPECT_EQ(element->rect, (engine::Rect{100, 100, 200, 80}));
  EXPECT_TRUE(element->visible);
  EXPECT_EQ(element->interactable, false);
  // Transparency changes only visibility here, and Find reports it without a frame in between.
  group.setAlpha(0);
  EXPECT_FALSE(Interface::Find("Canvas/Play")->visible);
}

TEST_F(PointerEventsTest, AThrowingClickHandlerIsLoggedWithItsPathAndTheFrameGoesOn) {
  button->onClick.Subscribe(button, [] { throw std::runtime_error("no coins"); });
  Tap({150, 120});
  // The counting handler was subscribed first and has run once before the other one throws.
  EXPECT_EQ(clicks, 1);
  ASSERT_EQ(Errors().size(), 1u);
  EXPECT_NE(Errors()[0].context.find("Play"), std::string::npos);
}

}  // namespace
