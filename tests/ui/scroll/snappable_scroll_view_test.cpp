// The paged scroll view on a real scroll view and scrollbar: snap values, the snap at creation, the
// delayed glide after a release that a press cancels, highlighting, ties and clamped snaps.
#include "ui/scroll/snappable_scroll_view.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/canvas/canvas_fixture.h"
#include "engine/canvas/image.h"
#include "engine/canvas/mask.h"
#include "engine/canvas/scroll_rect.h"
#include "engine/canvas/slider.h"
#include "engine/core/input.h"

namespace {

using engine::SceneObject;
using engine::Vector2;
using Kestrune::GUI::SnappableScrollView;

class SnappableScrollViewTest : public testing_support::CanvasTest {
 protected:
  /// A horizontal scroll view 500 wide over `count` pages of 500; `setup` runs before creation.
  SnappableScrollView& Make(int count, const std::function<void(SnappableScrollView&)>& setup = {}) {
    // The scope lasts until Make returns. The scrollbar, elements, subscription and setup are
    // therefore all in place when the view is created, and its first snap is recorded in
    // `snapped`.
    engine::InstantiationScope scope;
    SceneObject& object = Element("Scroll", {20, 300}, {500, 300});
    object.AddComponent<engine::Image>();
    object.AddComponent<engine::RectMask2D>();
    engine::ScrollRect& scroll = object.AddComponent<engine::ScrollRect>();
    scroll.setVertical(false);
    // Without inertia the content moves only by the drag and the scrollbar, so a movement after
    // the release comes from the snap.
    scroll.setInertia(false);
    content = &Rect(Element("Content", {0, 0}, {500.0f * float(count), 300}, &object));
    scroll.setContent(content);
    bar = &Element("Bar", {20, 250}, {500, 20}).AddComponent<engine::Scrollbar>();
    scroll.setHorizontalScrollbar(bar);
    view = &object.AddComponent<SnappableScrollView>();
    view->scrollbar = bar;
    view->focusScale = 1.2f;
    view->unfocusScale = 0.8f;
    // Pages stand side by side, and their order in `elements` is the index that OnSnapped reports.
    // With five pages the content is 2500 wide in a view of 500, so the scrollbar's 0 to 1 covers
    // 2000.
    for (int i = 0; i < count; ++i) {
      SceneObject& page = Element(("Page" + std::to_string(i)).c_str(), {500.0f * float(i), 0}, {500, 300},
                                  &content->sceneObject());
      page.AddComponent<engine::Image>();
      view->elements.emplace_back(&Rect(page));
    }
    view->OnSnapped.Subscribe(view, [this](int index) { snapped.push_back(index); });
    if (setup) setup(*view);
    return *view;
  }

  engine::CanvasGroup& Group(int page) const {
    return *view->elements[size_t(page)]->GetComponent<engine::CanvasGroup>();
  }

  void Press() {
    // The point is the middle of the view, which spans 20 to 520 across and 300 to 600 up.
    engine::Input::PointerDown({270, 450});
    Frames(1);
  }
  void Release() {
    engine::Input::PointerUp();
    Frames(1);
  }
  /// Drags the content `pixels` sideways and holds it there.
  void DragBy(float pixels) {
    Press();
    // Ten equal steps of a frame each, because the drag starts only with the first movement and
    // the content follows from there.
    for (int i = 1; i <= 10; ++i) {
      engine::Input::PointerMove({270 + pixels * float(i) / 10, 450});
      Frames(1);
    }
  }

  SnappableScrollView* view = nullptr;
  engine::RectTransform* content = nullptr;
  engine::Scrollbar* bar = nullptr;
  std::vector<int> snapped;
};

TEST_F(SnappableScrollViewTest, ElementsSitAtEvenShareOfTheScrollbarAndCreationSnapsAtOnce) {
  // Element i of n sits at i / (n - 1). A single element gets 0, which needs a case of its own
  // because the division would be by zero.
  const std::pair<int, std::vector<float>> cases[] = {{1, {0}}, {2, {0, 1}}, {5, {0, 0.25f, 0.5f, 0.75f, 1}}};
  for (const auto& [count, values] : cases) {
    Make(count, [](SnappableScrollView& v) { v.scrollbar->setValue(0.3f); });
    EXPECT_EQ(view->SnapValues(), values) << count << " elements";
    // From 0.3 the nearest of five values is 0.25, only 0.05 away. With two values 0 is nearer
    // than 1, and with one there is no choice.
    const int nearest = count == 5 ? 1 : 0;
    EXPECT_EQ(snapped, std::vector<int>{nearest}) << "told once, during creation";
    EXPECT_FLOAT_EQ(bar->value(), values[size_t(nearest)]);
    EXPECT_FLOAT_EQ(Group(nearest).alpha(), 1);
    EXPECT_TRUE(Group(nearest).interactable());
    snapped.clear();
    // Both objects are destroyed at once, since the bar is not a child of the view and would
    // otherwise remain beside the one made for the next case.
    engine::Destroy(&view->sceneObject(), true);
    engine::Destroy(&bar->sceneObject(), true);
  }
}

TEST_F(SnappableScrollViewTest, AReleaseGlidesToTheNearestPageAfterTheDelayAndBringsItForward) {
  Make(5, [](SnappableScrollView& v) {
    v.snapDelay = 0.2f;
    v.snapDuration = 0.25f;
  });
  Frames(1);
  // Drops the report of the snap at creation, so that what follows counts only the release.
  snapped.clear();
  DragBy(-600);  // the content follows from the drag's start, 60 in: 540 left, past the second page
  // 540 of the 2000 units that can be scrolled is 0.27, nearest to the second page at 0.25.
  EXPECT_NEAR(bar->value(), 0.27f, 0.001f);
  Release();
  // With the frame inside Release this makes 11, just short of the 12 that 0.2 s takes at 60
  // frames a second. The next 20 cover the end of the delay and the 15 frames of the glide.
  Frames(10);
  EXPECT_TRUE(snapped.empty()) << "the delay has not passed";
  EXPECT_NEAR(bar->value(), 0.27f, 0.001f);
  Frames(20);
  EXPECT_EQ(snapped, std::vector<int>{1});
  EXPECT_FLOAT_EQ(bar->value(), 0.25f);
  EXPECT_NEAR(content->anchoredPosition().x, -500, 0.5f) << "the scroll view follows its scrollbar";
  for (int i = 0; i < 5; ++i) {
    EXPECT_FLOAT_EQ(Group(i).alpha(), i == 1 ? 1 : SnappableScrollView::kUnfocusedAlpha) << i;
    EXPECT_FLOAT_EQ(Group(i).transform().localScale().x, i == 1 ? 1.2f : 0.8f) << i;
    EXPECT_EQ(Group(i).interactable(), i == 1) << i;
  }
}

TEST_F(SnappableScrollViewTest, APressWithinTheDelayCancelsTheSnapAndTheNextReleaseRestartsIt) {
  Make(5, [](SnappableScrollView& v) { v.snapDelay = 0.5f; });
  Frames(1);
  snapped.clear();
  DragBy(-600);
  Release();
  Frames(12);
  Press();  // on the view, before the half second is over
  // Held for a full second, twice the delay, so a countdown that the press had not cancelled would
  // have ended by now.
  Frames(60);
  EXPECT_TRUE(snapped.empty());
  Release();
  // Release runs one frame itself, so these bring the count to 30, exactly half a second; the next
  // two go past it.
  Frames(29);
  EXPECT_TRUE(snapped.empty()) << "a full delay from the second release";
  Frames(2);
  EXPECT_EQ(snapped, std::vector<int>{1}) << "with no duration the snap is a jump";
  EXPECT_FLOAT_EQ(bar->value(), 0.25f);
}

TEST_F(SnappableScrollViewTest, TiesGoToTheLowerIndexAndSnapAtClampsWithoutTelling) {
  Make(5);
  snapped.clear();
  // Exactly halfway between the first two values, 0 and 0.25. Both distances are exact in binary,
  // so this is a true tie and not a matter of rounding.
  bar->setValue(0.125f);
  view->Snap(0);
  EXPECT_EQ(snapped, std::vector<int>{0});
  // Indexes outside the list are pulled to its ends: -3 becomes the first page and 99 the last, at
  // value 1.
  for (const auto& [asked, value] : {std::pair{-3, 0.0f}, {99, 1.0f}, {2, 0.5f}}) {
    view->SnapAt(asked, 0.1f);
    // Ten frames are about 0.17 s, longer than the 0.1 s glide.
    Frames(10);
    EXPECT_FLOAT_EQ(bar->value(), value) << asked;
  }
  EXPECT_EQ(snapped, std::vector<int>{0}) << "SnapAt tells nobody";

  // The last highlighted page was number 2. It must keep its look and page 0 must not become
  // interactable, although the scrollbar moves to 0.
  view->highlightFocusedItem = false;
  view->SnapAt(0, 0);
  EXPECT_FLOAT_EQ(bar->value(), 0);
  EXPECT_FLOAT_EQ(Group(2).alpha(), 1) << "without highlighting only the scrollbar moves";
  EXPECT_FALSE(Group(0).interactable());

  view->SetSnapControlEnabled(false);
  // Leaves the bar near 0.27 again, so page 1 is the one to snap to once the control is switched
  // back on.
  DragBy(-600);
  Release();
  Frames(5);
  EXPECT_EQ(snapped, std::vector<int>{0}) << "switched off, it does not snap";
  view->SetSnapControlEnabled(true);
  EXPECT_EQ(snapped, (std::vector<int>{0, 1})) << "switched on, it snaps at once";
}

}  // namespace
