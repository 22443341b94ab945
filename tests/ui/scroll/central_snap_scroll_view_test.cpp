// The endless carousel on the real canvas: its strip layout, drags by the pointer that glide and
// settle centred, snaps by code, wrapping by whole strips, and lists too short to wrap.
#include "ui/scroll/central_snap_scroll_view.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/canvas/canvas_fixture.h"
#include "engine/canvas/image.h"
#include "engine/core/input.h"

namespace {

using engine::RectTransform;
using engine::SceneObject;
using engine::Vector2;
using TarnwickGames::CentralSnapScrollView;

class CentralSnapScrollViewTest : public testing_support::CanvasTest {
 protected:
  /// A carousel across the screen's middle with `count` items, laid out before the first frame.
  CentralSnapScrollView& Make(int count) {
    SceneObject& strip = Element("Carousel", {0, 380}, {540, 200});
    strip.AddComponent<engine::Image>();  // takes drags between the items
    view = &strip.AddComponent<CentralSnapScrollView>();
    items.clear();
    for (int i = 0; i < count; ++i) {
      SceneObject& item = Element(("Item" + std::to_string(i)).c_str(), {0, 0}, {100, 200}, &strip);
      item.AddComponent<engine::Image>();
      items.push_back(&Rect(item));
    }
    view->OnIndexChanged.Subscribe(view, [this] { changes.push_back(view->CurrentCentralIndex()); });
    Frames(1);
    changes.clear();
    return *view;
  }

  /// How far the strip's position is from a whole slot.
  float OffSlot() const {
    const float slots = view->Position() / view->spacing;
    return std::abs(slots - std::round(slots)) * view->spacing;
  }

  float X(int item) const { return items[size_t(item)]->anchoredPosition().x; }
  float Width(int item) const { return items[size_t(item)]->sizeDelta().x; }

  /// Presses in the strip, moves by `step` pixels `steps` times, one frame each, and lets go.
  void Drag(float step, int steps) {
    Vector2 at{270, 480};
    engine::Input::PointerDown(at);
    Frames(1);
    for (int i = 0; i < steps; ++i) {
      at.x += step;
      engine::Input::PointerMove(at);
      Frames(1);
    }
    engine::Input::PointerUp();
    Frames(1);
  }

  CentralSnapScrollView* view = nullptr;
  std::vector<RectTransform*> items;
  std::vector<int> changes;
};

TEST_F(CentralSnapScrollViewTest, TheStripCentresItsFirstItemWideAndPushesTheOthersOut) {
  struct Case {
    int count;
    std::vector<float> x, width;
    std::vector<int> slots;  // the items from left to right
  };
  const Case cases[] = {
      {5, {0, 600, 900, -900, -600}, {900, 300, 300, 300, 300}, {3, 4, 0, 1, 2}},
      // -1.5 rounds to the even -2: slots -2 .. 1.
      {4, {0, 600, -900, -600}, {900, 300, 300, 300}, {2, 3, 0, 1}},
  };
  for (const Case& c : cases) {
    Make(c.count);
    for (int i = 0; i < c.count; ++i) {
      EXPECT_FLOAT_EQ(X(i), c.x[size_t(i)]) << c.count << " items, item " << i;
      EXPECT_FLOAT_EQ(Width(i), c.width[size_t(i)]) << c.count << " items, item " << i;
      EXPECT_FLOAT_EQ(items[size_t(i)]->anchorMin().x, 0.5f);
    }
    std::vector<int> order;
    for (const auto& item : view->ViewList()) {
      order.push_back(int(std::find(items.begin(), items.end(), item.get()) - items.begin()));
    }
    EXPECT_EQ(order, c.slots) << c.count << " items";
    EXPECT_EQ(view->CurrentCentralIndex(), 0);
    engine::Destroy(&view->sceneObject(), true);
  }
}

TEST_F(CentralSnapScrollViewTest, ADragGlidesOnAndSettlesWithAnItemExactlyInTheCentre) {
  Make(5);
  Drag(-20, 10);  // the strip moves left: later items come into the centre
  EXPECT_FLOAT_EQ(view->Position(), 200) << "the strip follows the finger";
  Frames(120);
  const int centre = view->CurrentCentralIndex();
  EXPECT_GE(centre, 1) << "the glide carried the strip on after the release";
  EXPECT_NEAR(X(centre), 0, 1e-3);
  EXPECT_NEAR(Width(centre), 900, 1e-3);
  EXPECT_NEAR(OffSlot(), 0, 1e-3);
  std::vector<int> expected;
  for (int i = 1; i <= centre; ++i) expected.push_back(i);
  EXPECT_EQ(changes, expected) << "the change is told once for each new centre item";
}

TEST_F(CentralSnapScrollViewTest, ADragWhileBlockedMovesNothingButItsEndGlidesWithTheLastVelocity) {
  Make(5);
  Drag(-30, 3);
  Frames(60);
  const float settled = view->Position();
  view->SetIsBlock(true);
  Drag(30, 5);
  EXPECT_FLOAT_EQ(view->Position(), settled) << "a blocked drag moves nothing";
  Frames(60);
  EXPECT_GT(view->Position(), settled) << "its end glides on with the last unblocked step, to the left";
  EXPECT_NEAR(OffSlot(), 0, 1e-3);
}

TEST_F(CentralSnapScrollViewTest, ScrollToItemTakesTheSnapTimeAndSetPositionJumps) {
  Make(5);
  view->ScrollToItem(*items[0]);
  EXPECT_FLOAT_EQ(view->Position(), 0) << "the centre item is already there";
  view->ScrollToItem(*items[1]);
  int frames = 0;
  while (view->CurrentCentralIndex() != 1 || std::abs(X(1)) > 1e-3) {
    Frames(1);
    ASSERT_LT(++frames, 60);
  }
  EXPECT_NEAR(frames, 12, 1) << "0.2 s at 60 frames a second";
  view->SetPosition(*items[3]);
  EXPECT_EQ(view->CurrentCentralIndex(), 3);
  EXPECT_FLOAT_EQ(X(3), 0);
  view->SetIsBlock(true);
  view->ScrollToItem(*items[4]);
  Frames(30);
  EXPECT_EQ(view->CurrentCentralIndex(), 3) << "blocked, it does not glide";
}

TEST_F(CentralSnapScrollViewTest, ASnapAcrossTheEndOfTheStripWrapsByWholeStripsAndEndsCentred) {
  Make(5);
  view->SetPosition(*items[2]);
  view->SetPosition(*items[4]);  // position 1200: the strip's right end is in the centre
  ASSERT_FLOAT_EQ(view->Position(), 1200);
  changes.clear();
  // Item 1 sits two slots to the right: the snap crosses the end of the strip and wraps.
  view->ScrollToItem(*items[1]);
  Frames(60);
  EXPECT_EQ(view->CurrentCentralIndex(), 1);
  EXPECT_NEAR(X(1), 0, 1e-3) << "the item ends in the centre";
  EXPECT_NEAR(view->Position(), 300, 1e-3) << "1800 less one strip of 1500";
  EXPECT_EQ(changes, (std::vector<int>{0, 1}));
}

TEST_F(CentralSnapScrollViewTest, OneItemOrNoSpacingLaysOutWithoutDividingByZero) {
  Make(1);
  EXPECT_FLOAT_EQ(X(0), 0);
  Drag(-40, 3);
  Frames(60);
  EXPECT_FALSE(std::isnan(view->Position()));
  EXPECT_NEAR(X(0), 0, 1e-3) << "the one item settles in the centre again";
  engine::Destroy(&view->sceneObject(), true);

  Make(3);
  view->spacing = 0;
  Drag(-40, 3);
  Frames(30);
  for (int i = 0; i < 3; ++i) {
    EXPECT_FALSE(std::isnan(X(i))) << i;
    EXPECT_FALSE(std::isnan(Width(i))) << i;
  }
  EXPECT_GE(view->CurrentCentralIndex(), 0);
  EXPECT_LT(view->CurrentCentralIndex(), 3);
}

}  // namespace
