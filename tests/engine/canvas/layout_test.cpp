/*
 * Elements are placed on the fixture's canvas, frames are run so that layout happens, and the
 * resulting world rectangles are compared with sums worked out by hand. Coordinates start at the
 * lower left with y upwards, and the canvas begins at 540 by 960. The last test instead asks a
 * nested canvas for its root while canvases above it are switched off, moved or destroyed.
 */
#include "canvas_fixture.h"
#include "engine/canvas/image.h"
#include "engine/canvas/layout_group.h"
#include "engine/canvas/layout_rebuilder.h"

using namespace engine;

namespace {

class LayoutTest : public testing_support::CanvasTest {};

TEST_F(LayoutTest, AnchorsStretchWithTheCanvasWhenTheScreenGrows) {
  SceneObject& panel = Element("Panel", {0, 0}, {0, 0});
  RectTransform& rect = Rect(panel);
  rect.setAnchorMin({0, 0});
  rect.setAnchorMax({1, 1});
  rect.setOffsetMin({20, 20});
  rect.setOffsetMax({-20, -20});
  SceneObject& top = Element("Top", {0, 0}, {100, 50});
  Rect(top).setAnchorMin({0.5f, 1});
  Rect(top).setAnchorMax({0.5f, 1});
  Rect(top).setPivot({0.5f, 1});
  Rect(top).setAnchoredPosition({0, -10});
  // Anchors at 0 and 1 pin the corners to the canvas's, so the offsets decide the size: 540 - 20 -
  // 20 = 500 and 960 - 20 - 20 = 920.
  EXPECT_EQ(rect.WorldRect(), (engine::Rect{20, 20, 500, 920}));

  Screen::SetSize(540, 1260);
  Frames(1);
  EXPECT_EQ(rect.WorldRect(), (engine::Rect{20, 20, 500, 1220}));
  // Pivot and anchor both sit at the top centre: x is 540 / 2 - 100 / 2 = 220, and the upper edge
  // lies 10 below 1260, so y is 1250 - 50 = 1200.
  EXPECT_EQ(Rect(top).WorldRect(), (engine::Rect{220, 1200, 100, 50}));

  // A wider screen with the width matched scales the canvas instead.
  Screen::SetSize(1080, 1920);
  Frames(1);
  EXPECT_FLOAT_EQ(canvas->scaleFactor(), 2);
  // In its own units the canvas is 540 by 960 again, so each inset of 20 covers 40 pixels.
  EXPECT_EQ(rect.WorldRect(), (engine::Rect{40, 40, 1000, 1840}));
}

TEST_F(LayoutTest, AVerticalGroupStacksChildrenWithPaddingAndSpacing) {
  SceneObject& list = Element("List", {0, 0}, {300, 500});
  VerticalLayoutGroup& group = list.AddComponent<VerticalLayoutGroup>();
  group.setPadding({10, 20, 30, 0});
  group.setSpacing(5);
  // Without forced expansion the rows keep their preferred 40 and the spare 340 of the 500 stays
  // empty below them.
  group.setChildForceExpandHeight(false);
  std::vector<SceneObject*> rows;
  for (int i = 0; i < 3; ++i) {
    SceneObject& row = Element("Row", {0, 0}, {0, 0}, &list);
    row.AddComponent<LayoutElement>().setPreferredHeight(40);
    rows.push_back(&row);
  }
  Frames(1);
  for (int i = 0; i < 3; ++i) {
    // Rows run down from the top padding, each the group's width inside its padding.
    EXPECT_EQ(Rect(*rows[size_t(i)]).WorldRect(), (engine::Rect{10, 500 - 30 - 40 - 45 * float(i), 270, 40}))
        << "row " << i;
  }
  EXPECT_FLOAT_EQ(group.preferredHeight(), 30 + 3 * 40 + 2 * 5);

  // A row switched off leaves no gap.
  rows[1]->SetActive(false);
  // The third row moves up from 340 to 385, the place the middle one held.
  Frames(1);
  EXPECT_EQ(Rect(*rows[2]).WorldRect().y, 500 - 30 - 40 - 45);
}

TEST_F(LayoutTest, AHorizontalGroupSharesSpareWidthByFlexibleSize) {
  SceneObject& bar = Element("Bar", {0, 0}, {400, 100});
  HorizontalLayoutGroup& group = bar.AddComponent<HorizontalLayoutGroup>();
  group.setChildForceExpandWidth(false);
  group.setSpacing(10);
  SceneObject& fixed = Element("Fixed", {0, 0}, {0, 0}, &bar);
  fixed.AddComponent<LayoutElement>().setPreferredWidth(90);
  SceneObject& grow = Element("Grow", {0, 0}, {0, 0}, &bar);
  grow.AddComponent<LayoutElement>().setFlexibleWidth(1);
  // The bar's 400 less the fixed 90 and one gap of 10 leaves 300, all of it for the only flexible
  // child, which starts at 90 + 10 = 100.
  Frames(1);
  EXPECT_EQ(Rect(fixed).WorldRect(), (engine::Rect{0, 0, 90, 100}));
  EXPECT_EQ(Rect(grow).WorldRect(), (engine::Rect{100, 0, 300, 100}));
}

TEST_F(LayoutTest, AGridFillsRowsFromTheUpperLeft) {
  SceneObject& grid = Element("Grid", {0, 0}, {340, 400});
  GridLayoutGroup& layout = grid.AddComponent<GridLayoutGroup>();
  layout.setCellSize({100, 50});
  layout.setSpacing({20, 10});
  std::vector<SceneObject*> cells;
  for (int i = 0; i < 5; ++i) cells.push_back(&Element("Cell", {0, 0}, {1, 1}, &grid));
  // Three columns fit exactly, 3 * 100 + 2 * 20 = 340, so the fourth cell opens a second row at
  // 350 - 10 - 50 = 290.
  Frames(1);
  EXPECT_EQ(Rect(*cells[0]).WorldRect(), (engine::Rect{0, 350, 100, 50}));
  EXPECT_EQ(Rect(*cells[2]).WorldRect(), (engine::Rect{240, 350, 100, 50}));
  EXPECT_EQ(Rect(*cells[3]).WorldRect(), (engine::Rect{0, 290, 100, 50}));
}

TEST_F(LayoutTest, EmptyOrZeroSizedGroupsDivideNothing) {
  SceneObject& empty = Element("Empty", {0, 0}, {0, 0});
  HorizontalLayoutGroup& row = empty.AddComponent<HorizontalLayoutGroup>();
  // Spacing counts between children; for none, a plain count less one would give a width of -10
  // instead of 0.
  row.setSpacing(10);
  SceneObject& grid = Element("Grid", {0, 0}, {0, 0});
  GridLayoutGroup& cells = grid.AddComponent<GridLayoutGroup>();
  // A column count found by dividing by the cell size would divide by zero here and could spread
  // infinities into the corners.
  cells.setCellSize({0, 0});
  SceneObject& cell = Element("Cell", {0, 0}, {1, 1}, &grid);
  SceneObject& zero = Element("Zero", {0, 0}, {0, 0});
  zero.AddComponent<VerticalLayoutGroup>();
  SceneObject& child = Element("Child", {0, 0}, {0, 0}, &zero);
  Frames(2);
  EXPECT_FLOAT_EQ(row.preferredWidth(), 0);
  for (const Vector3& corner : Rect(cell).GetWorldCorners())
    EXPECT_TRUE(std::isfinite(corner.x) && std::isfinite(corner.y));
  EXPECT_EQ(Rect(child).WorldRect().size(), Vector2(0, 0));
  EXPECT_TRUE(Errors().empty());
}

TEST_F(LayoutTest, LayoutRunsOnlyWhenSomethingChanged) {
  SceneObject& list = Element("List", {0, 0}, {200, 200});
  list.AddComponent<VerticalLayoutGroup>();
  SceneObject& row = Element("Row", {0, 0}, {0, 0}, &list);
  Frames(1);
  // Moved by hand, a child stays where it was put until its group has a reason to lay out again.
  Rect(row).setAnchoredPosition({5, 5});
  Frames(3);
  EXPECT_EQ(Rect(row).anchoredPosition(), Vector2(5, 5));
  // A new child is such a reason, and the group then overwrites the position set by hand.
  Element("Second", {0, 0}, {0, 0}, &list);
  Frames(1);
  EXPECT_NE(Rect(row).anchoredPosition(), Vector2(5, 5));
}

}  // namespace

TEST_F(LayoutTest, ANestedCanvasFindsTheCanvasAboveItAfresh) {
  engine::SceneObject& middle = Element("Middle", {0, 0}, {100, 100});
  engine::SceneObject& inner = Element("Inner", {0, 0}, {50, 50}, &middle);
  engine::Canvas& nested = inner.AddComponent<engine::Canvas>();
  EXPECT_EQ(&nested.rootCanvas(), canvas);

  // No frame runs between these steps, so the answer has to follow the current state of the tree.
  canvas->setEnabled(false);
  EXPECT_TRUE(nested.isRootCanvas()) << "a switched-off canvas is no canvas above";
  canvas->setEnabled(true);
  EXPECT_EQ(&nested.rootCanvas(), canvas);

  engine::Canvas& between = middle.AddComponent<engine::Canvas>();
  inner.transform().SetParent(nullptr);
  EXPECT_TRUE(nested.isRootCanvas());
  inner.transform().SetParent(&middle.transform());
  EXPECT_FALSE(nested.isRootCanvas());
  engine::Destroy(&between);
  EXPECT_EQ(&nested.rootCanvas(), canvas) << "a canvas that awaits destruction is passed over at once";
  // Only the component is destroyed; the objects beneath it stay, so the nested canvas is still
  // there to ask.
  engine::Destroy(canvas);
  Frames(1);
  EXPECT_TRUE(nested.isRootCanvas());
}
