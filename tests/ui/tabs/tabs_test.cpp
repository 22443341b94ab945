// The tab bar, the sliding pages and the tab unit on the real canvas: taps ask the owner, pages slide
// a twelfth of their width a frame, and units scale their icon containers from where they stand.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/canvas/canvas_fixture.h"
#include "engine/canvas/image.h"
#include "engine/canvas/selectable.h"
#include "ui/tabs/main_tab_unit.h"
#include "ui/tabs/tabbar_controller.h"
#include "ui/tabs/tabview.h"

namespace {

using engine::SceneObject;
using engine::Vector2;
using TarnwickGames::MainTabUnit;
using TarnwickGames::TabbarController;
using TarnwickGames::Tabview;

// Adds nothing to the canvas fixture, which supplies Element, Rect, Tap and Frames. Each test
// builds its own scene from them.
class TabsTest : public testing_support::CanvasTest {};

TEST_F(TabsTest, ATapAsksTheOwnerAndOnlyAnAcceptedChangeMovesTheBar) {
  // Filled inside the block below and used after it, because the bar must be complete before the
  // scope closes while the taps have to come later.
  TabbarController* created = nullptr;
  int changed = 0;
  {
    engine::InstantiationScope scope;  // the buttons are listed before the bar is created
    SceneObject& bar = Element("Tabs", {0, 0}, {540, 100});
    created = &bar.AddComponent<TabbarController>();
    for (int i = 0; i < 3; ++i) {
      // Three buttons of width 180 stand side by side, so taps at x 90, 270 and 450 hit the
      // centres of tabs 0, 1 and 2.
      SceneObject& button =
          Element(("Tab" + std::to_string(i)).c_str(), {180.0f * float(i), 0}, {180, 100}, &bar);
      button.AddComponent<engine::Image>();
      SceneObject& bg = Element("Bg", {0, 0}, {180, 100}, &button);
      // The place in this list is the tab's index, the number handed to the owner's callback and
      // returned by CurrentIndex.
      created->tabButtons.push_back(
          {button.AddComponent<engine::Button>(), bg.AddComponent<engine::Image>()});
    }
    created->TabIndexChanged.Subscribe(created, [&] { ++changed; });
  }
  TabbarController& tabs = *created;
  auto bgShown = [&] {
    std::vector<bool> shown;
    for (const auto& tab : tabs.tabButtons) shown.push_back(tab.bg->enabled());
    return shown;
  };

  Tap({270, 50});
  EXPECT_EQ(tabs.CurrentIndex(), 0) << "before Init nothing opens";
  std::vector<int> asked;
  // The callback's result decides the change: true for tabs 0 and 1, false for tab 2.
  tabs.Init([&](int index) {
    asked.push_back(index);
    return index != 2;
  });
  // Tab 0 is already open, so this tap must leave no entry in the asked list; the next one does
  // ask, for tab 2, and is refused.
  Tap({90, 50});
  Tap({450, 50});
  EXPECT_EQ(tabs.CurrentIndex(), 0) << "the owner refused tab 2";
  EXPECT_EQ(changed, 0);
  Tap({270, 50});
  EXPECT_EQ(tabs.CurrentIndex(), 1);
  EXPECT_EQ(bgShown(), (std::vector<bool>{false, true, false}));
  EXPECT_EQ(changed, 1);
  EXPECT_EQ(asked, (std::vector<int>{2, 1})) << "the active tab is never asked for";
}

TEST_F(TabsTest, PagesSlideATwelfthOfTheirWidthAFrameAndTheNewOneEndsOnTop) {
  SceneObject& viewObject = Element("Pages", {0, 100}, {540, 700});
  auto& view = viewObject.AddComponent<Tabview>();
  for (int i = 0; i < 3; ++i) {
    SceneObject& page = Element(("Page" + std::to_string(i)).c_str(), {0, 0}, {540, 700}, &viewObject);
    // A page's index is its place in this list and not its place among the siblings, which
    // ChangeTab reorders. The helper x below therefore keeps naming the same page throughout.
    view.rectTransforms.emplace_back(&Rect(page));
  }
  auto x = [&](int page) { return view.rectTransforms[size_t(page)]->anchoredPosition().x; };
  view.ChangeTab(-3);
  EXPECT_FALSE(view.AnimatonIsRunning()) << "clamped to page 0, which shows";
  // Clamped to the last page, 2, so the slide goes straight from page 0 to page 2.
  view.ChangeTab(99);
  EXPECT_TRUE(view.AnimatonIsRunning());
  EXPECT_FLOAT_EQ(x(2), 540) << "the new page comes in from the right";
  EXPECT_EQ(viewObject.transform().GetChild(0).sceneObject().name(), "Page2") << "below the leaving page";
  // A twelfth of 540 is 45, so after six frames page 2 stands at 270 and page 0 at -270.
  for (int frame = 1; frame <= 6; ++frame) {
    Frames(1);
    EXPECT_NEAR(x(2), 540 - 45.0f * float(frame), 1e-3) << frame;
    EXPECT_NEAR(x(0), -45.0f * float(frame), 1e-3) << frame;
  }
  EXPECT_EQ(view.CurrentTab(), 0) << "during the slide it names the page that leaves";
  // With the six frames before, this makes 14, enough for the twelve steps of the slide.
  Frames(8);
  EXPECT_FLOAT_EQ(x(2), 0);
  EXPECT_FLOAT_EQ(x(0), -540);
  EXPECT_EQ(view.CurrentTab(), 2);
  EXPECT_EQ(viewObject.transform().GetChild(2).sceneObject().name(), "Page2") << "on top";
  Frames(1);
  EXPECT_FALSE(view.AnimatonIsRunning());

  view.ChangeTab(-3);
  Frames(20);
  EXPECT_EQ(view.CurrentTab(), 0);
  EXPECT_FLOAT_EQ(x(0), 0) << "a lower page comes in from the left";
  EXPECT_FLOAT_EQ(x(2), 540);

  // With no pages there is no index to clamp to, so the call must start nothing.
  Tabview& empty = Element("None", {0, 0}, {10, 10}).AddComponent<Tabview>();
  empty.ChangeTab(1);
  EXPECT_FALSE(empty.AnimatonIsRunning());
}

TEST_F(TabsTest, AUnitScalesFromWhereItStandsAndAnInactiveOneStaysAsItIs) {
  SceneObject& object = Element("Unit", {0, 0}, {100, 100});
  auto& unit = object.AddComponent<MainTabUnit>();
  SceneObject& container = Element("Icons", {0, 0}, {100, 100}, &object);
  unit.imgContainer = container.transform();
  unit.activeIcon = Element("On", {0, 0}, {10, 10}, &container).AddComponent<engine::Image>();
  unit.inActiveIcon = Element("Off", {0, 0}, {10, 10}, &container).AddComponent<engine::Image>();
  unit.ChangeStateImmediately(false);
  EXPECT_FALSE(unit.activeIcon->enabled());
  auto scale = [&] { return container.transform().localScale().x; };

  // The request made while inactive must be dropped whole, so the same call is repeated once the
  // object is active again.
  object.SetActive(false);
  unit.ChangeState(true, 0.5f);
  EXPECT_FALSE(unit.activeIcon->enabled()) << "not even the icons change";
  object.SetActive(true);

  unit.ChangeState(true, 0.5f);
  EXPECT_TRUE(unit.activeIcon->enabled());
  EXPECT_FALSE(unit.inActiveIcon->enabled());
  // Fifteen frames are 0.25 s of the 0.5 s run, which puts the scale midway between 1 and 1.2.
  Frames(15);
  const float reached = scale();
  EXPECT_NEAR(reached, 1.1f, 0.01f) << "half way after a quarter second";
  unit.ChangeState(false, 0.5f);
  Frames(1);
  // The two bounds catch both wrong starts: shrinking from the full 1.2 would still be above the
  // reached 1.1 after one frame, and a jump to 1 would fall below 1.09.
  EXPECT_LT(scale(), reached);
  EXPECT_GT(scale(), 1.09f) << "it shrinks from the scale it had reached";
  Frames(40);
  EXPECT_FLOAT_EQ(scale(), 1);

  unit.ChangeState(true, 0);
  EXPECT_FLOAT_EQ(scale(), 1.2f) << "no run time: at once, and no division by it";
  // The depth does not follow x: the unit leaves it at 0 when it writes the scale.
  EXPECT_FLOAT_EQ(container.transform().localScale().z, 0);
}

}  // namespace
