// The carousel's page timer on a real paged control: a page every interval of game time, round to
// the first again, restarted by a new enable, skipped while the player holds the control, and still
// while the game is paused.
#include "ui/scroll/auto_move_next_scroll_snap.h"

#include <gtest/gtest.h>

#include "engine/canvas/canvas_fixture.h"
#include "engine/canvas/image.h"
#include "engine/core/input.h"
#include "engine/core/time.h"

namespace {

using engine::SceneObject;

class AutoMoveNextScrollSnapTest : public testing_support::CanvasTest {
 protected:
  void SetUp() override {
    CanvasTest::SetUp();
    SceneObject& object = Element("Carousel", {20, 300}, {500, 300});
    object.AddComponent<engine::Image>();
    pager = &object.AddComponent<engine::PagedScrollRect>();
    SceneObject& content = Element("Content", {0, 0}, {10, 10}, &object);
    for (const char* name : {"A", "B", "C"})
      Element(name, {0, 0}, {10, 10}, &content).AddComponent<engine::Image>();
    pager->setContent(&Rect(content));
    engine::InstantiationScope scope;
    timer = &object.AddComponent<AutoMoveNextScrollSnap>();
    timer->pagedControl = pager;
  }

  /// Seconds of frames; the page at the end.
  int After(float seconds) {
    Frames(int(seconds * 60 + 0.5f));
    return pager->currentPage();
  }

  engine::PagedScrollRect* pager = nullptr;
  AutoMoveNextScrollSnap* timer = nullptr;
};

TEST_F(AutoMoveNextScrollSnapTest, APageTurnsEveryFiveSecondsAndTheLastLeadsToTheFirst) {
  const std::pair<float, int> pageAt[] = {{4.9f, 0},  {5.1f, 1},  {9.9f, 1},
                                          {10.1f, 2}, {14.9f, 2}, {15.1f, 0}};
  float now = 0;
  for (const auto& [seconds, page] : pageAt) {
    EXPECT_EQ(After(seconds - now), page) << seconds << " s after enabling";
    now = seconds;
  }

  timer->setEnabled(false);
  EXPECT_EQ(After(6), 0);
  timer->setEnabled(true);
  timer->setEnabled(false);
  timer->setEnabled(true);
  EXPECT_EQ(After(4.9f), 0) << "enabling again starts a full interval";
  EXPECT_EQ(After(0.2f), 1);
  EXPECT_EQ(After(4.6f), 1) << "one timer, not two";
  EXPECT_EQ(After(0.4f), 2);
}

TEST_F(AutoMoveNextScrollSnapTest, NoPageTurnsWhileThePlayerHoldsTheControlOrTheGameIsPaused) {
  engine::Input::PointerDown({270, 450});
  Frames(1);
  engine::Input::PointerMove({250, 450});
  EXPECT_EQ(After(5.5f), 0) << "the turn fell due during the drag";
  engine::Input::PointerUp();
  EXPECT_EQ(After(4.4f), 0) << "the next comes a full interval later";
  EXPECT_EQ(After(0.2f), 1);

  engine::Time::setTimeScale(0);
  EXPECT_EQ(After(12), 1);
  engine::Time::setTimeScale(1);
}

}  // namespace
