// The forced-click overlay from a content fixture: it blocks real taps everywhere but on its clickable
// targets, lifts targets in order above it, and puts every target back as it was.
#include "ui/feedback/force_click_ui.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <string>

#include "engine/canvas/canvas.h"
#include "engine/canvas/interface.h"
#include "engine/canvas/selectable.h"
#include "engine/content/content.h"
#include "engine/content/resources.h"
#include "engine/core/input.h"
#include "engine/core/scene_object.h"
#include "support/temp_folder.h"
#include "support/world.h"
#include "ui/widgets/look_widgets.h"

namespace {

using engine::Canvas;
using engine::GraphicRaycaster;
using engine::SceneObject;
using TarnwickGames::UI::ForceClickUI;
using Data = ForceClickUI::Data;

// Plays a tutorial step over a small screen of four buttons and checks what a tap reaches before,
// during and after it. The fixture writes this template and the button template to a temporary
// folder, instantiates the screen and counts clicks by button name. A test starts a step with
// ForceClick, taps through the engine's input and reads the canvases and raycasters that the step
// put on its targets. Shop brings its own canvas and raycaster, and Later starts inactive, so that
// restoring and waiting are covered too.
constexpr const char* kTutorial = R"(template:
  name: Tutorial
  children:
    - name: Screen
      components:
        - type: RectTransform
        - type: Canvas
        - type: CanvasScaler
        - type: GraphicRaycaster
      children:
        - {name: Play, template: button, components: [{type: RectTransform, m_AnchoredPosition: [100, 100]}]}
        - {name: Other, template: button, components: [{type: RectTransform, m_AnchoredPosition: [300, 100]}]}
        - name: Shop
          template: button
          components:
            - {type: RectTransform, m_AnchoredPosition: [100, 400]}
            - {type: Canvas, m_SortingOrder: 5}
            - type: GraphicRaycaster
        - {name: Later, template: button, active: false, components: [{type: RectTransform, m_AnchoredPosition: [300, 400]}]}
    - name: Overlay
      components:
        - {type: RectTransform, m_AnchorMin: [0, 0], m_AnchorMax: [1, 1], m_SizeDelta: [0, 0]}
        - type: Canvas
        - type: GraphicRaycaster
        - {type: Image, enabled: false, m_Color: "#0b0e12b8"}
        - {type: ForceClickUI, forceClickHand: /Overlay/Hand}
      children:
        - name: Hand
          components:
            - type: RectTransform
            - type: Image
)";

// Anchors and pivot are at the lower left corner, so m_AnchoredPosition is a button's corner. Play
// at 100, 100 covers 100 to 220 across and 100 to 180 up, clear of Other, which starts at 300; a
// tap at one centre cannot land on another button.
constexpr const char* kButton = R"(template:
  name: Button
  components:
    - {type: RectTransform, m_AnchorMin: [0, 0], m_AnchorMax: [0, 0], m_Pivot: [0, 0], m_SizeDelta: [120, 80]}
    - type: Image
    - type: Button
)";

class ForceClickUITest : public testing_support::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    // Both files are written before Open, because the tutorial names the button template for its
    // four buttons.
    std::ofstream(m_Folder / "tutorial.yaml") << kTutorial;
    std::ofstream(m_Folder / "button.yaml") << kButton;
    engine::Content::Open(m_Folder.path());
    root = &engine::Instantiate(*engine::Content::FindTemplate("tutorial"));
    overlay = Find("Overlay").GetComponent<ForceClickUI>();
    for (const char* name : {"Play", "Other", "Shop", "Later"}) {
      // The lambda keeps the name as a pointer, which stays valid after the loop because it points
      // to a string literal. Later is inactive here and is still found and subscribed.
      Find(std::string("Screen/") + name)
          .GetComponent<engine::Button>()
          ->onClick.Subscribe(root, [this, name] { ++clicks[name]; });
    }
    Frames(1);
  }
  void TearDown() override {
    engine::Content::Close();
    WorldTest::TearDown();
  }

  SceneObject& Find(const std::string& path) const { return root->transform().Find(path)->sceneObject(); }
  SceneObject& Button(const char* name) const { return Find(std::string("Screen/") + name); }

  /// A real tap at the centre of the button, as the player's finger gives it.
  void Tap(const char* name) {
    const auto element = engine::Interface::Describe(Button(name));
    // A fatal failure here leaves this helper only; the calling test goes on.
    ASSERT_TRUE(element);
    engine::Input::PointerDown(element->center());
    // Press and release come at the same point with no frame between them, and one frame passes
    // before the caller reads the counters.
    engine::Input::PointerUp();
    Frames(1);
  }

  engine::testing::TempFolder m_Folder;
  SceneObject* root = nullptr;
  ForceClickUI* overlay = nullptr;
  // Reading a name that was never clicked gives 0, so tests can compare counts without filling the
  // map first.
  std::map<std::string, int> clicks;
};

TEST_F(ForceClickUITest, OnlyTheClickableTargetsTakeTapsAndEveryTargetIsPutBack) {
  EXPECT_FALSE(overlay->IsActive());
  EXPECT_EQ(Find("Overlay").GetComponent<Canvas>()->sortingOrder(), ForceClickUI::kOverlaySortingOrder);
  Tap("Other");
  // Fatal, because the later checks on Other count on from this 1.
  ASSERT_EQ(clicks["Other"], 1) << "idle, the overlay blocks nothing";

  // Data without its second argument marks a target that is lifted but not clickable. The hand
  // data gives a position and a flag that turns the hand round.
  overlay->ForceClick({Data(Button("Play"), true), Data(Button("Shop"), true), Data(Button("Later"))},
                      ForceClickUI::ForceClickHandData{{40, 60, 0}, true});
  EXPECT_TRUE(overlay->IsActive());
  // The step pauses by default; the third argument of ForceClick, left out here, turns that off.
  EXPECT_TRUE(overlay->wasPaused());
  int order = ForceClickUI::kOverlaySortingOrder;
  for (const char* name : {"Play", "Shop", "Later"}) {
    const Canvas* lifted = Button(name).GetComponent<Canvas>();
    ASSERT_NE(lifted, nullptr) << name;
    // Orders follow the list from one above the overlay: Play gets the constant plus 1, Shop plus
    // 2 and Later plus 3. Later has its canvas already, although it is inactive.
    EXPECT_EQ(lifted->sortingOrder(), ++order) << name;
    EXPECT_TRUE(lifted->overrideSorting());
    EXPECT_EQ(int(lifted->additionalShaderChannels()), 31);
  }
  EXPECT_EQ(Button("Later").GetComponent<GraphicRaycaster>(), nullptr) << "not clickable: no raycaster";
  auto& hand = dynamic_cast<engine::RectTransform&>(Find("Overlay/Hand").transform());
  EXPECT_EQ(hand.anchoredPosition(), engine::Vector2(40, 60));
  // The flag in the hand data shows as half a turn about the y axis; the angle is compared with a
  // tolerance because it is a converted float.
  EXPECT_NEAR(hand.eulerAngles().y, 180, 1e-3);

  Tap("Other");
  Tap("Play");
  Tap("Shop");
  EXPECT_EQ(clicks["Other"], 1) << "the overlay blocks what is not lifted";
  EXPECT_EQ(clicks["Play"], 1);
  EXPECT_EQ(clicks["Shop"], 1);

  overlay->ForceClick({Data(Button("Other"), true)});
  // Other would have received a canvas if the second call had been taken, so a missing canvas
  // shows that it was not.
  EXPECT_EQ(Button("Other").GetComponent<Canvas>(), nullptr) << "a second step while active is ignored";

  overlay->DisableForceClick();
  EXPECT_FALSE(overlay->IsActive());
  EXPECT_FALSE(overlay->wasPaused());
  EXPECT_FALSE(overlay->currentForce());
  EXPECT_FALSE(hand.sceneObject().activeSelf());
  EXPECT_EQ(Button("Play").GetComponent<Canvas>(), nullptr);
  EXPECT_EQ(Button("Play").GetComponent<GraphicRaycaster>(), nullptr);
  EXPECT_EQ(Button("Later").GetComponent<Canvas>(), nullptr);
  // Later was never activated, so its updater was still waiting; ending the step has to remove it
  // along with the canvas.
  EXPECT_EQ(Button("Later").GetComponent<CanvasSortOrderUpdater>(), nullptr);
  const Canvas* shop = Button("Shop").GetComponent<Canvas>();
  ASSERT_NE(shop, nullptr) << "its own canvas stays";
  // Shop goes back from the overlay's order plus 2 to its stored 5, and the override flag and
  // shader channels return to their earlier values too.
  EXPECT_EQ(shop->sortingOrder(), 5);
  EXPECT_FALSE(shop->overrideSorting());
  EXPECT_EQ(int(shop->additionalShaderChannels()), 0);
  EXPECT_NE(Button("Shop").GetComponent<GraphicRaycaster>(), nullptr) << "its own raycaster stays";
  Tap("Other");
  Tap("Play");
  // Other moves from 1 to 2: its tap during the step was not counted, and this one is.
  EXPECT_EQ(clicks["Other"], 2);
  EXPECT_EQ(clicks["Play"], 2);
  EXPECT_TRUE(Errors().empty());
}

TEST_F(ForceClickUITest, ALiftedTargetThatIsNotClickableStillCannotBeTapped) {
  // No hand is given and the last argument switches the pause off. Play is raised above the
  // overlay without a raycaster of its own, so being visible on top does not make it tappable.
  overlay->ForceClick({Data(Button("Play"))}, std::nullopt, false);
  EXPECT_FALSE(overlay->wasPaused());
  Tap("Play");
  EXPECT_EQ(clicks["Play"], 0);
}

TEST_F(ForceClickUITest, AnInactiveTargetTakesItsOrderWhenItIsActivatedDuringTheStep) {
  overlay->ForceClick({Data(Button("Play"), true), Data(Button("Later"), true)});
  auto* canvas = Button("Later").GetComponent<Canvas>();
  // While a target is inactive, this component waits on it to apply the order later.
  ASSERT_NE(Button("Later").GetComponent<CanvasSortOrderUpdater>(), nullptr);
  // Undoes what ForceClick has just set, so the checks below can pass only if activation applies
  // the order again.
  canvas->setOverrideSorting(false);  // whatever happens to it while it waits
  canvas->setSortingOrder(0);
  Button("Later").SetActive(true);
  Frames(1);
  EXPECT_TRUE(canvas->overrideSorting());
  // Later is second in the list, hence plus 2.
  EXPECT_EQ(canvas->sortingOrder(), ForceClickUI::kOverlaySortingOrder + 2);
  EXPECT_EQ(Button("Later").GetComponent<CanvasSortOrderUpdater>(), nullptr) << "it acts once";
  Tap("Later");
  EXPECT_EQ(clicks["Later"], 1);
  overlay->DisableForceClick();
  // The updater has already removed itself by now; the canvas that the step added still has to go.
  EXPECT_EQ(Button("Later").GetComponent<Canvas>(), nullptr);
}

}  // namespace
