// The paged scroll control under real drags: a swipe past a share of a page turns one page, a short
// one settles back, and the next page after the last is the first.
#include "engine/canvas/paged_scroll_rect.h"

#include <gtest/gtest.h>

#include "engine/canvas/canvas_fixture.h"
#include "engine/canvas/image.h"
#include "engine/core/input.h"

namespace {

using engine::PagedScrollRect;
using engine::SceneObject;

class PagedScrollRectTest : public testing_support::CanvasTest {
 protected:
  void SetUp() override {
    CanvasTest::SetUp();
    SceneObject& object = Element("Pager", {20, 300}, {500, 300});
    object.AddComponent<engine::Image>();
    pager = &object.AddComponent<PagedScrollRect>();
    content = &Rect(Element("Content", {0, 0}, {10, 10}, &object));
    for (const char* name : {"A", "B", "C"})
      Element(name, {0, 0}, {10, 10}, &content->sceneObject()).AddComponent<engine::Image>();
    pager->setContent(content);
    Frames(1);
  }

  /// Presses in the pager, moves `pixels` sideways in ten steps and lets go.
  void Swipe(float pixels) {
    engine::Input::PointerDown({270, 450});
    Frames(1);
    for (int i = 1; i <= 10; ++i) {
      engine::Input::PointerMove({270 + pixels * float(i) / 10, 450});
      Frames(1);
    }
    dragging = pager->isDragging();
    engine::Input::PointerUp();
    Frames(30);
  }

  PagedScrollRect* pager = nullptr;
  engine::RectTransform* content = nullptr;
  bool dragging = false;
};

TEST_F(PagedScrollRectTest, PagesLieSideBySideAndASwipePastAShareOfAPageTurnsOne) {
  EXPECT_EQ(pager->pageCount(), 3);
  EXPECT_FLOAT_EQ(Rect(content->GetChild(2).sceneObject()).WorldRect().x, 20 + 1000)
      << "each as wide as the view";
  const std::pair<float, int> swipes[] = {{-150, 1}, {-60, 1}, {-400, 2}, {-400, 2}, {160, 1}, {60, 1}};
  for (const auto& [pixels, page] : swipes) {
    Swipe(pixels);
    EXPECT_TRUE(dragging);
    EXPECT_FALSE(pager->isDragging());
    EXPECT_EQ(pager->currentPage(), page) << "after a swipe of " << pixels;
    EXPECT_FLOAT_EQ(content->anchoredPosition().x, -500.0f * float(page)) << "settled on the page";
  }
}

TEST_F(PagedScrollRectTest, TheNextPageAfterTheLastIsTheFirst) {
  std::vector<int> pages;
  for (int i = 0; i < 4; ++i) {
    pager->NextPage();
    Frames(30);
    pages.push_back(pager->currentPage());
  }
  EXPECT_EQ(pages, (std::vector<int>{1, 2, 0, 1}));
  EXPECT_FLOAT_EQ(content->anchoredPosition().x, -500);
  pager->GoToPage(7);
  EXPECT_EQ(pager->currentPage(), 2);
}

}  // namespace
