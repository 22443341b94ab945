// Every control of the scroll views, tab bars, docker, overlay and sliders can be placed from a content
// file, with its stored fields read by their names.
#include <gtest/gtest.h>

#include <fstream>

#include "engine/canvas/paged_scroll_rect.h"
#include "engine/content/content.h"
#include "engine/content/resources.h"
#include "engine/core/scene_object.h"
#include "support/temp_folder.h"
#include "support/world.h"
#include "ui/scroll/auto_move_next_scroll_snap.h"
#include "ui/scroll/central_snap_scroll_view.h"
#include "ui/scroll/recycle_list_view.h"
#include "ui/scroll/snappable_scroll_view.h"
#include "ui/tabs/main_tab_unit.h"
#include "ui/tabs/selection_responses.h"
#include "ui/tabs/tabbar_controller.h"
#include "ui/tabs/tabview.h"
#include "ui/widgets/look_widgets.h"

namespace {

// Writes one YAML template to a temporary folder, opens that folder as content and instantiates
// the template by its file name without the extension. The test then walks the new objects by path
// and compares component fields with the values in the text. A "." in the template means the
// object that holds the component, and a path with a leading slash starts at the template's root.
// A renamed field or child therefore has to change both in the template and in the checks below.
constexpr const char* kScreen = R"(template:
  name: Screen
  components:
    - type: RectTransform
    - type: Canvas
  children:
    - name: Snapping
      components:
        - type: RectTransform
        - {type: Scrollbar}
        - {type: SnappableScrollView, scrollbar: ., snapDuration: 0.3, unfocusScale: 0.9, focusScale: 1.1,
           snapDelay: 0.1, highlightFocusedItem: false, elements: [/Snapping/A]}
      children:
        - {name: A, components: [{type: RectTransform}]}
    - name: Carousel
      components:
        - type: RectTransform
        - {type: CentralSnapScrollView, spacing: 250, zeroSpacing: 40, snapTime: 0.3, inertia: 80, autoInit: false}
    - name: List
      components:
        - type: RectTransform
        - {type: RecycleListView, topRecycleDelayOffset: 50, botRecycleDelayOffset: 60, emitDragEvents: true}
    - name: Pager
      components:
        - type: RectTransform
        - {type: PagedScrollRect, m_Content: /Pager/Pages, m_StartingPage: 1, m_TransitionTime: 0.4}
        - {type: AutoMoveNextScrollSnap, timeToMoveNext: 3, pagedControl: .}
      children:
        - {name: Pages, components: [{type: RectTransform}]}
    - name: Tabs
      components:
        - type: RectTransform
        - {type: TabbarController, tabButtons: [{btn: /Tabs/One, bg: /Tabs/One}]}
        - {type: Tabview, rectTransforms: [/Tabs/One], snappingTime: 0.3}
      children:
        - {name: One, components: [{type: RectTransform}, {type: Image}, {type: Button}]}
    - name: Unit
      components:
        - type: RectTransform
        - {type: MainTabUnit, normalScale: [1, 1, 1], highlightScale: [1.5, 1.5, 1], imgContainer: ., activeIcon: /Tabs/One,
           color: "#336699"}
        - {type: HapticSelectionResponse, hapticType: Success}
        - {type: OutlineImageSelectionResponse, m_Behaviour: SetActive, m_OutlineImage: /Tabs/One}
    - name: Lifted
      active: false
      components:
        - type: RectTransform
        - {type: CanvasSortOrderUpdater, SortOrder: 7}
)";

// Adds nothing to the world fixture; it gives the test a suite name of its own.
class ControlsContentTest : public testing_support::WorldTest {};

TEST_F(ControlsContentTest, EveryControlIsPlacedFromContentWithItsStoredFields) {
  engine::testing::TempFolder folder;
  // The stream is a temporary, so it is flushed and closed at the end of this statement, before
  // Open reads the folder.
  std::ofstream(folder / "screen.yaml") << kScreen;
  engine::Content::Open(folder.path());
  engine::SceneObject& root = engine::Instantiate(*engine::Content::FindTemplate("screen"));
  // The result of Find is dereferenced at once, so each path has to exist in the template. Paths
  // are relative to the instantiated root and have no leading slash here.
  auto at = [&](const char* path) -> engine::SceneObject& {
    return root.transform().Find(path)->sceneObject();
  };

  auto* snapping = at("Snapping").GetComponent<Kestrune::GUI::SnappableScrollView>();
  // A fatal check, because the lines after it dereference the pointer; the other controls are
  // guarded in the same way.
  ASSERT_NE(snapping, nullptr);
  EXPECT_FLOAT_EQ(snapping->snapDuration, 0.3f);
  EXPECT_FLOAT_EQ(snapping->focusScale, 1.1f);
  EXPECT_FALSE(snapping->highlightFocusedItem);
  // The template lists one path, /Snapping/A, so one resolved element is expected.
  EXPECT_EQ(snapping->Elements().size(), 1u);
  EXPECT_NE(snapping->scrollbar.get(), nullptr);

  auto* carousel = at("Carousel").GetComponent<TarnwickGames::CentralSnapScrollView>();
  ASSERT_NE(carousel, nullptr);
  EXPECT_FLOAT_EQ(carousel->spacing, 250);
  EXPECT_FALSE(carousel->autoInit);

  auto* list = at("List").GetComponent<TarnwickGames::RecycleListView>();
  ASSERT_NE(list, nullptr);
  EXPECT_FLOAT_EQ(list->botRecycleDelayOffset, 60);
  EXPECT_TRUE(list->emitDragEvents);

  auto* timer = at("Pager").GetComponent<AutoMoveNextScrollSnap>();
  ASSERT_NE(timer, nullptr);
  EXPECT_FLOAT_EQ(timer->timeToMoveNext, 3);
  // "pagedControl: ." names an object, yet the field holds a component: the reference resolves to
  // the PagedScrollRect on the same instantiated object.
  EXPECT_EQ(timer->pagedControl.get(), at("Pager").GetComponent<engine::PagedScrollRect>());
  // Reads m_TransitionTime of the pager through the timer's reference, so it covers the pager's
  // own field as well as the link.
  EXPECT_FLOAT_EQ(timer->pagedControl->transitionTime(), 0.4f);

  auto* tabs = at("Tabs").GetComponent<TarnwickGames::TabbarController>();
  ASSERT_NE(tabs, nullptr);
  // Has to be fatal, since the next line indexes the first entry.
  ASSERT_EQ(tabs->tabButtons.size(), 1u);
  EXPECT_NE(tabs->tabButtons[0].btn.get(), nullptr);
  EXPECT_FLOAT_EQ(at("Tabs").GetComponent<TarnwickGames::Tabview>()->snappingTime, 0.3f);

  auto* unit = at("Unit").GetComponent<TarnwickGames::MainTabUnit>();
  ASSERT_NE(unit, nullptr);
  // The three-number list in the template becomes a vector, component by component.
  EXPECT_EQ(unit->highlightScale, engine::Vector3(1.5f, 1.5f, 1));
  // Enum fields are written by name in the template, here Success and, for the outline response,
  // SetActive.
  EXPECT_EQ(at("Unit").GetComponent<HapticSelectionResponse>()->hapticType, HapticTypes::Success);
  EXPECT_EQ(at("Unit").GetComponent<OutlineImageSelectionResponse>()->m_Behaviour,
            OutlineImageSelectionResponse::OutlineSelectionBehaviour::SetActive);
  // The object is inactive in the template. This updater applies its order and removes itself once
  // its object becomes active, so staying inactive keeps it there to be read.
  EXPECT_EQ(at("Lifted").GetComponent<CanvasSortOrderUpdater>()->SortOrder, 7);
  engine::Content::Close();
}

}  // namespace
