// The recycling list on the real canvas with row templates from content: only rows near the viewport
// have views, parked views go to the next row of their template, real drags scroll, glide and stop at
// the ends, sideways drags go to another handler, and code scrolls to a row or jumps to it.
#include "ui/scroll/recycle_list_view.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/canvas/canvas_fixture.h"
#include "engine/canvas/image.h"
#include "engine/content/content.h"
#include "engine/core/input.h"
#include "support/temp_folder.h"

namespace {

using engine::SceneObject;
using engine::Vector2;
using TarnwickGames::RecycleListView;

// The list hands rows back as untyped shared pointers, and the handler and RowOf cast them to Row
// without a check. Every datum given to a list with this handler must therefore hold a Row.
struct Row {
  float height = 100;
  bool tall = false;  // shown by the other template
};

/// Rows choose their template by kind; a view takes its row's height.
class RowHandler : public RecycleListView::IHandler {
 public:
  // Templates are looked up by their path below the content folder, so the content that SetUp
  // writes must be open whenever the list asks for one.
  const engine::Template* GetPrefab(const RecycleListView::Datum& data) override {
    return engine::Content::FindTemplate(static_cast<Row*>(data.get())->tall ? "rows/tall" : "rows/row");
  }
  void UpdateView(const RecycleListView::Datum& data, SceneObject& holder) override {
    // The cast to a reference throws std::bad_cast if a view has a plain transform, so a wrong
    // template fails loudly here.
    auto& rect = dynamic_cast<engine::RectTransform&>(holder.transform());
    // The template stretches its view between the left and right anchors, so a width delta of 0
    // means the parent's full width; only the height comes from the row.
    rect.setSizeDelta({0, static_cast<Row*>(data.get())->height});
    ++updates;
  }
  // Counts the rows bound to a view, new or reused, which lets a test tell how many rows came into
  // view.
  int updates = 0;
};

/// Counts the drags that a list passes on.
class Pager : public engine::Component,
              public engine::BeginDragHandler,
              public engine::DragHandler,
              public engine::EndDragHandler {
 public:
  void OnBeginDrag(engine::PointerEventData&) override { ++begun; }
  void OnDrag(engine::PointerEventData&) override { ++dragged; }
  void OnEndDrag(engine::PointerEventData&) override { ++ended; }
  int begun = 0, dragged = 0, ended = 0;
};

// NAME is a placeholder that SetUp replaces for each template. Anchors and pivot lie on the top
// edge, so a row's anchored y is the distance of its top from the parent's top, negative below it.
constexpr const char* kRow = R"(template:
  name: NAME
  components:
    - type: RectTransform
      m_AnchorMin: [0, 1]
      m_AnchorMax: [1, 1]
      m_Pivot: [0.5, 1]
      m_SizeDelta: [0, 100]
    - type: Image
)";

class RecycleListViewTest : public testing_support::CanvasTest {
 protected:
  // The order matters: the template files are written before the content opens, and the list gets
  // its handler before a test appends rows.
  void SetUp() override {
    CanvasTest::SetUp();
    std::filesystem::create_directories(m_Folder / "rows");
    for (const char* name : {"row", "tall"}) {
      std::string text = kRow;
      text.replace(text.find("NAME"), 4, name);
      // The stream is a temporary, so the file is flushed and closed at the end of this statement,
      // before the content is opened.
      std::ofstream(m_Folder / "rows" / (std::string(name) + ".yaml")) << text;
    }
    engine::Content::Open(m_Folder.path());
    SceneObject& object = Element("List", {0, 80}, {540, 800});
    object.AddComponent<engine::Image>();
    list = &object.AddComponent<RecycleListView>();
    list->Init(handler);
  }
  void TearDown() override {
    engine::Content::Close();
    CanvasTest::TearDown();
  }

  // Each datum owns a Row of its own. The list shares these pointers, so a test can keep the
  // vector and change a row's height after appending it.
  std::vector<RecycleListView::Datum> Rows(int count, float height = 100) {
    std::vector<RecycleListView::Datum> rows;
    for (int i = 0; i < count; ++i) rows.push_back(std::make_shared<Row>(Row{height}));
    return rows;
  }
  Row& RowOf(const RecycleListView::Datum& datum) { return *static_cast<Row*>(datum.get()); }

  // Null means that the row has no view at the moment, the normal state of a row away from the
  // viewport.
  SceneObject* ViewOf(int item) const {
    engine::RectTransform* view = list->Item(item).View();
    return view ? &view->sceneObject() : nullptr;
  }

  /// Presses in the list, moves by `step` `steps` times, a frame each; `release` lets go.
  void Drag(Vector2 step, int steps, bool release = true) {
    // The list covers x from 0 to 540 and y from 80 to 880, so the press lands well inside it.
    Vector2 at{270, 300};
    engine::Input::PointerDown(at);
    Frames(1);
    for (int i = 0; i < steps; ++i) {
      at += step;
      engine::Input::PointerMove(at);
      Frames(1);
    }
    // Without the release the pointer stays down, so no glide starts and the test must call
    // PointerUp itself.
    if (!release) return;
    engine::Input::PointerUp();
    Frames(1);
  }

  engine::testing::TempFolder m_Folder;
  RowHandler handler;
  RecycleListView* list = nullptr;
};

TEST_F(RecycleListViewTest, AHundredThousandRowsHoldOnlyTheViewsOfTheVisibleOnes) {
  list->AppendData(Rows(100000));
  Frames(1);
  // Rows of 100 and a gap of 1: tops at 0, -101 … -707 lie in a viewport of 800.
  EXPECT_EQ(list->GetAllView().size(), 8u);
  EXPECT_EQ(list->sceneObject().ChildCount(), 8u);
  EXPECT_FLOAT_EQ(ViewOf(1)->transform().localPosition().y - ViewOf(0)->transform().localPosition().y, -101)
      << "each row below the one before, the gap included";

  Drag({0, 25}, 120);  // three thousand units up, a frame at a time
  Frames(120);
  // The drag alone gives 120 * 25 = 3000, so only a glide after the release can take the position
  // beyond it.
  EXPECT_GT(list->Position(), 3000);
  // A viewport of 800 touches at most nine rows that repeat every 101 units, the ones cut off at
  // its edges included; the bound allows one more.
  EXPECT_LE(list->sceneObject().ChildCount(), 10u) << "views are parked and reused, never made anew";
  for (int i = 0; i < list->ItemCount(); ++i) {
    if (!ViewOf(i)) continue;
    // The height of the row's top above the viewport's top, negative below it. At position 3300
    // row 32 starts at 3232: its top is 68 above the edge and its bottom 32 below, so it is still
    // in view.
    const float top = list->Position() - list->Item(i).LocalPos();
    EXPECT_LE(top - list->Item(i).Height(), 0) << "row " << i << " lies below the viewport's top";
    EXPECT_GE(top, -800) << "row " << i << " lies above its bottom";
  }
}

TEST_F(RecycleListViewTest, ViewsLeavingAtTheTopGoToRowsEnteringBelowTheLastParkedFirst) {
  list->AppendData(Rows(40));
  Frames(1);
  // The objects themselves are remembered, because after the scroll ViewOf finds different rows
  // holding them.
  SceneObject* first = ViewOf(0);
  SceneObject* second = ViewOf(1);
  const int made = handler.updates;
  // 303 is three rows of 101, so row 3 starts at the viewport's top. The bottom edge is at 1103,
  // past the top of row 10 at 1010 but short of row 11 at 1111.
  list->SetPosition(303);  // rows 0 and 1 leave at the top in one frame
  Frames(1);
  EXPECT_EQ(ViewOf(0), nullptr);
  EXPECT_EQ(ViewOf(1), nullptr);
  EXPECT_EQ(ViewOf(8), second) << "the last parked view is the first reused";
  EXPECT_EQ(ViewOf(9), first);
  EXPECT_TRUE(first->activeSelf());
  EXPECT_EQ(handler.updates, made + 3) << "rows 8, 9 and 10 came into view";
  EXPECT_EQ(list->sceneObject().ChildCount(), 9u) << "only row 10 needed a new view";
}

TEST_F(RecycleListViewTest, RowsOfTwoTemplatesNeverExchangeViews) {
  std::vector<RecycleListView::Datum> rows = Rows(60);
  // Rows 0, 3, 6 and so on use the other template. The kind is set before the rows are appended,
  // so no view has been chosen for them yet.
  for (size_t i = 0; i < rows.size(); i += 3) RowOf(rows[i]).tall = true;
  list->AppendData(rows);
  // Steps of 250 are shorter than the viewport, so at each stop some views stay while others are
  // parked and reused, which is where templates could get mixed up.
  for (float position = 0; position < 3000; position += 250) {
    list->SetPosition(position);
    Frames(1);
    for (int i = 0; i < list->ItemCount(); ++i) {
      if (SceneObject* view = ViewOf(i)) {
        EXPECT_EQ(view->name(), RowOf(rows[size_t(i)]).tall ? "tall" : "row") << "row " << i;
      }
    }
  }
}

TEST_F(RecycleListViewTest, AReleasedDragGlidesOnAndStopsAtTheEnds) {
  list->AppendData(Rows(40));
  Frames(1);
  // The finger is held after five steps of 10, so the position of 50 is the drag alone, with no
  // glide in it.
  Drag({0, 10}, 5, false);
  ASSERT_FLOAT_EQ(list->Position(), 50);
  engine::Input::PointerUp();
  Frames(9);
  EXPECT_FLOAT_EQ(list->Position(), 95) << "9 + 8 + … + 1 after a last step of 10";
  Frames(5);
  EXPECT_FLOAT_EQ(list->Position(), 95);

  // Pulls back 200 from position 95, far enough that the list would pass its top if nothing held
  // it.
  Drag({0, -40}, 5);
  Frames(60);
  EXPECT_FLOAT_EQ(list->Position(), 0) << "the top stops the list";

  list->ClearData();
  // Three rows with their gaps take about 300 units of the 800 in view, which leaves nothing to
  // scroll.
  list->AppendData(Rows(3));
  Frames(1);
  Drag({0, 40}, 5);
  Frames(60);
  EXPECT_FLOAT_EQ(list->Position(), 0) << "a list shorter than its viewport cannot be scrolled down";
}

TEST_F(RecycleListViewTest, SidewaysDragsGoToTheOtherHandlerOnlyWhenTheListPassesThemOn) {
  list->AppendData(Rows(40));
  Pager& pager = SceneObject::Create("Pager").AddComponent<Pager>();
  list->SetBeginDragHandler(&pager);
  list->SetDragHandler(&pager);
  list->SetEndDragHandler(&pager);
  Frames(1);
  struct Case {
    Vector2 step;
    bool emit;
    bool listMoves;
    int passedOn;
  };
  const Case cases[] = {
      {{20, 20}, true, true, 0},         // 45°: the list's
      {{28.2f, 10.3f}, true, false, 1},  // 70° from vertical: the pager's
      {{28.2f, 10.3f}, false, false, 0},
  };
  for (const Case& c : cases) {
    list->emitDragEvents = c.emit;
    // Every case starts at the top, so any position above 0 comes from its own drag.
    list->SetPosition(0);
    pager.begun = pager.dragged = pager.ended = 0;
    // The drag is held so that the position is read before the release could add a glide.
    Drag(c.step, 3, false);
    EXPECT_EQ(list->Position() > 0, c.listMoves) << c.step.x << ", " << c.step.y;
    engine::Input::PointerUp();
    Frames(1);
    EXPECT_EQ(pager.begun, c.passedOn);
    EXPECT_EQ(pager.dragged, 3 * c.passedOn);
    EXPECT_EQ(pager.ended, c.passedOn);
    // Lets the glide run out before the next case. A last step of 20 that loses 1 a frame needs
    // about 20 frames.
    Frames(30);
  }
}

TEST_F(RecycleListViewTest, ARowAboveTheVisibleOnesThatGrowsKeepsTheVisibleOnesInPlace) {
  std::vector<RecycleListView::Datum> rows = Rows(20);
  list->AppendData(rows);
  Frames(1);
  list->SetPosition(510);  // rows 0 to 4 leave at the top; row 5 is the first in view
  Frames(1);
  ASSERT_EQ(list->LastFirstItemInVP(), 5);
  // Row 4 has no view now, so the list still counts it as 100 high until it is bound again.
  RowOf(rows[4]).height = 140;
  // Row 4 spans 404 to 504, so at 500 its last 4 units are in view. Measured at 140 it pushes row
  // 5 from 505 to 545, and the position must grow by the same 40 to keep row 5 at -5.
  list->SetPosition(500);  // row 4 comes back into view, 40 taller than it was
  Frames(1);
  EXPECT_FLOAT_EQ(list->Position(), 540);
  EXPECT_FLOAT_EQ(dynamic_cast<engine::RectTransform&>(ViewOf(5)->transform()).anchoredPosition().y, -5)
      << "row 5 stays where it was";

  // Takes effect at once: the row and the position are read without a frame in between. Twelve
  // rows lie above row 12, eleven of 101 and the grown one of 141, which makes 1252.
  list->SetPositionTO(rows[12]);
  EXPECT_EQ(list->LastFirstItemInVP(), 12);
  EXPECT_FLOAT_EQ(list->Position(), 11 * 101 + 141) << "the rows above it, measured";
}

TEST_F(RecycleListViewTest, ScrollToMovesFiveViewportsASecondUntilTheRowIsInView) {
  std::vector<RecycleListView::Datum> rows = Rows(1000);
  list->AppendData(rows);
  Frames(1);
  // This row equals the listed ones in content, so the list must look for the same object and not
  // for an equal one.
  list->ScrollTo(std::make_shared<Row>());  // not in the list
  EXPECT_FALSE(list->IsAutoScrolling());
  list->ScrollTo(rows[300]);
  Frames(1);
  EXPECT_NEAR(list->Position(), 800.0f * 5 / 60, 1e-3);
  int frames = 0;
  while (list->IsAutoScrolling()) {
    Frames(1);
    // Row 300 starts at 30300 and enters from below near position 29500, about 440 frames at 66.7
    // units each. The limit stops a scroll that would not end.
    ASSERT_LT(++frames, 2000);
  }
  EXPECT_NE(ViewOf(300), nullptr) << "the row came into view";
  EXPECT_GT(list->Position(), 299 * 101 - 800);
}

TEST_F(RecycleListViewTest, ClearingParksEveryViewAndAnInsertOutsideTheListThrows) {
  list->AppendData(Rows(20));
  Frames(1);
  list->SetPosition(300);
  list->InsertAt(0, std::make_shared<Row>());
  // An index equal to the count is allowed and appends; with 22 rows, 23 is the first index too
  // high.
  list->InsertAt(list->ItemCount(), std::make_shared<Row>());
  EXPECT_EQ(list->ItemCount(), 22);
  EXPECT_THROW(list->InsertAt(23, std::make_shared<Row>()), std::out_of_range);
  EXPECT_THROW(list->InsertAt(-1, std::make_shared<Row>()), std::out_of_range);
  list->ClearData();
  EXPECT_EQ(list->ItemCount(), 0);
  EXPECT_FLOAT_EQ(list->Position(), 0);
  EXPECT_TRUE(list->GetAllView().empty());
  // Parked views remain children of the list but are switched off, so clearing empties GetAllView
  // without destroying them.
  for (size_t i = 0; i < list->sceneObject().ChildCount(); ++i) {
    EXPECT_FALSE(list->sceneObject().ChildAt(i).activeSelf()) << "parked";
  }
  Frames(1);
  EXPECT_TRUE(Errors().empty());
}

}  // namespace
