// The docker from a content fixture: the stored page opens on the first frame, real taps switch
// buttons, pages and their input and announce it on the bus, the last type lasts the run, and the
// selection responses react as asked.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/interface.h"
#include "engine/content/content.h"
#include "engine/content/resources.h"
#include "engine/core/input.h"
#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/platform/haptics.h"
#include "framework/events/game_event_handler.h"
#include "support/temp_folder.h"
#include "support/world.h"
#include "ui/tabs/docker_button.h"
#include "ui/tabs/docker_controller.h"
#include "ui/tabs/docker_tab.h"
#include "ui/tabs/selection_responses.h"

namespace {

using engine::GraphicRaycaster;
using engine::SceneObject;
using Kestrune::Events::GameEventHandler;

// The codes that the docker and its buttons announce. SetUp registers the type under the name
// Tests.DockEvent, by which the content below refers to it.
ENGINE_ENUM(DockEvent, int, AnyTab = 0, Board = 1, Home = 2, Store = 3)

constexpr const char* kButton = R"(template:
  name: DockButton
  components:
    - {type: RectTransform, m_AnchorMin: [0, 0], m_AnchorMax: [0, 0], m_Pivot: [0, 0], m_SizeDelta: [100, 100]}
    - type: Image
    - type: Button
    - type: LayoutElement
    - type: DockerButton
      buttonIcon: /Icon
      outlineImg: /Outline
      displayText: /Label
      layoutElement: .
      insideImage: /Inside
      selectedColor: "#ffcc00"
  children:
    - {name: Icon, components: [{type: RectTransform}, {type: Image, m_Color: "#8090a0", m_RaycastTarget: false}]}
    - {name: Outline, components: [{type: RectTransform}, {type: Image, m_Color: "#203040", m_RaycastTarget: false}]}
    - {name: Inside, components: [{type: RectTransform}, {type: Image, m_RaycastTarget: false}]}
    - {name: Label, active: false, components: [{type: RectTransform}, {type: RichText}]}
)";

// The three raycasters cover the cases that hiding and showing must keep apart: the page's own is
// on, the banner's is off from the start, and the popup's is on although its object is inactive. A
// hide takes 0.1 s, about six frames.
constexpr const char* kPage = R"(template:
  name: Page
  components:
    - {type: RectTransform, m_AnchorMin: [0, 0], m_AnchorMax: [1, 1], m_SizeDelta: [0, 0]}
    - type: Canvas
    - type: GraphicRaycaster
    - type: CanvasGroup
    - {type: CanvasGroupVisibility, _CanvasGroup: ., _AnimationTime: 0.1}
    - {type: DockerTab, visibilityControllers: [.]}
  children:
    - {name: Banner, components: [{type: RectTransform}, {type: Canvas}, {type: GraphicRaycaster, enabled: false}]}
    - {name: Popup, active: false, components: [{type: RectTransform}, {type: Canvas}, {type: GraphicRaycaster}]}
)";

// Buttons and pages come from the two templates and state only what differs. Store and SecondStore
// share the type Shop on purpose, to show which one a search by type finds. The buttons are 100
// wide and start every 120 units, so a tap meets only one.
constexpr const char* kMeta = R"(template:
  name: Meta
  children:
    - name: Pages
      components: [{type: RectTransform}, {type: Canvas}, {type: CanvasScaler}, {type: GraphicRaycaster}]
      children:
        - {name: BoardPage, template: page, components: [{type: DockerTab, buttonType: LeaderBoard}]}
        - {name: MainPage, template: page, components: [{type: DockerTab, buttonType: Main}]}
        - {name: ShopPage, template: page, components: [{type: DockerTab, buttonType: Shop}]}
    - name: Docker
      components:
        - type: RectTransform
        - {type: Canvas, m_SortingOrder: 10}
        - type: CanvasScaler
        - type: GraphicRaycaster
        - type: DockerController
          anyTabButtonClickedEventCode: {m_EventType: Tests.DockEvent, m_EventCode: AnyTab}
      children:
        - name: Board
          template: button
          components:
            - {type: RectTransform, m_AnchoredPosition: [20, 0]}
            - {type: DockerButton, buttonType: LeaderBoard, eventCode: {m_EventType: Tests.DockEvent, m_EventCode: Board}}
        - name: Home
          template: button
          components:
            - {type: RectTransform, m_AnchoredPosition: [140, 0]}
            - {type: DockerButton, buttonType: Main, eventCode: {m_EventType: Tests.DockEvent, m_EventCode: Home}}
        - name: Store
          template: button
          components:
            - {type: RectTransform, m_AnchoredPosition: [260, 0]}
            - {type: DockerButton, buttonType: Shop, eventCode: {m_EventType: Tests.DockEvent, m_EventCode: Store}}
        - name: SecondStore
          template: button
          components:
            - {type: RectTransform, m_AnchoredPosition: [380, 0]}
            - {type: DockerButton, buttonType: Shop, eventCode: {m_EventType: Tests.DockEvent, m_EventCode: Store}}
)";

class DockerTest : public testing_support::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    // Registered before the content opens, since the event codes in the fixture name this type.
    engine::TypeRegistry::Enum<DockEvent>("Tests.DockEvent");
    // Each stream is a temporary that closes at the end of its statement, so the files are
    // complete when the folder is opened.
    std::ofstream(m_Folder / "button.yaml") << kButton;
    std::ofstream(m_Folder / "page.yaml") << kPage;
    std::ofstream(m_Folder / "meta.yaml") << kMeta;
    engine::Content::Open(m_Folder.path());
  }
  void TearDown() override {
    engine::Content::Close();
    WorldTest::TearDown();
  }

  /// The screen as a scene loads it, with the bus heard; runs its first frame.
  void Load() {
    root = &engine::Instantiate(*engine::Content::FindTemplate("meta"));
    docker = root->transform().Find("Docker")->sceneObject().GetComponent<DockerController>();
    // The listeners are added between loading and the first frame, because that frame opens the
    // stored page and announces it; later ones would miss it.
    for (DockEvent code : {DockEvent::AnyTab, DockEvent::Board, DockEvent::Home, DockEvent::Store}) {
      GameEventHandler::AddActionEvent(engine::EnumValue(code), root,
                                       [this, code] { events.push_back(code); });
    }
    for (const char* name : {"Board", "Home", "Store", "SecondStore"}) {
      Button(name).onDeselectEvent.Subscribe(root, [this, name] { deselected.push_back(name); });
    }
    // Runs the frame in which the docker opens its page, so every test starts with a selection
    // made.
    Frames(1);
  }

  SceneObject& Find(const std::string& path) const { return root->transform().Find(path)->sceneObject(); }
  DockerButton& Button(const char* name) const {
    return *Find(std::string("Docker/") + name).GetComponent<DockerButton>();
  }
  DockerTab& Page(const char* name) const {
    return *Find(std::string("Pages/") + name).GetComponent<DockerTab>();
  }
  bool Selected(const char* name) const { return docker->SelectedDockerButton() == &Button(name); }

  void Tap(const char* name) {
    const auto element = engine::Interface::Describe(Button(name).sceneObject());
    // A fatal assertion leaves only this helper, so the test itself goes on after a button that is
    // not on the screen.
    ASSERT_TRUE(element);
    // The press and the release fall into the same frame, and the frame that follows handles them
    // both. The position comes from the button's place on the screen, not from the fixture's
    // numbers.
    engine::Input::PointerDown(element->center());
    engine::Input::PointerUp();
    Frames(1);
  }

  /// The page's own raycaster, its disabled banner's and its inactive popup's switches.
  std::vector<bool> Input(const char* page) const {
    // Reads the raycasters' own switches and not whether their objects are active, so the inactive
    // popup can read as true.
    std::vector<bool> switches;
    for (const char* path : {"", "/Banner", "/Popup"}) {
      switches.push_back(
          Find(std::string("Pages/") + page + path).GetComponent<GraphicRaycaster>()->enabled());
    }
    return switches;
  }

  engine::testing::TempFolder m_Folder;
  SceneObject* root = nullptr;
  DockerController* docker = nullptr;
  // Both records grow from Load on, including what the first page announces, so a test clears them
  // before the step it looks at.
  std::vector<DockEvent> events;
  std::vector<std::string> deselected;
};

TEST_F(DockerTest, TheFirstFrameOpensTheStoredPageAndAnnouncesIt) {
  Load();
  // Nothing has been chosen yet in this run, so the docker falls back to the main page.
  EXPECT_TRUE(Selected("Home"));
  // The general code comes before the button's own, and every switch announces the two in this
  // order.
  EXPECT_EQ(events, (std::vector<DockEvent>{DockEvent::AnyTab, DockEvent::Home}));
  EXPECT_TRUE(deselected.empty()) << "nothing was selected before";
  EXPECT_TRUE(Find("Pages/MainPage").GetComponent<engine::CanvasGroup>()->interactable());
  EXPECT_TRUE(Find("Docker/Home/Label").activeSelf());
  // 20 frames are a third of a second, enough for the button's colour and size to reach their
  // final values.
  Frames(20);
  EXPECT_EQ(Find("Docker/Home/Label").GetComponent<engine::RichText>()->color(),
            (engine::Color{1, 0.8f, 0, 1}));
  EXPECT_FLOAT_EQ(Find("Docker/Home/Icon").transform().localScale().x, 1.3f);
  EXPECT_FLOAT_EQ(Find("Docker/Home").GetComponent<engine::LayoutElement>()->minWidth(), 120);
  EXPECT_TRUE(Errors().empty());
}

TEST_F(DockerTest, ATapSwitchesButtonsPagesAndTheirInputAndTappingTheSelectedOneDoesNothing) {
  Load();
  // Drops the announcement of the first page, so the records show only the tap.
  events.clear();
  Tap("Store");
  EXPECT_TRUE(Selected("Store"));
  EXPECT_EQ(events, (std::vector<DockEvent>{DockEvent::AnyTab, DockEvent::Store}));
  EXPECT_EQ(deselected, std::vector<std::string>{"Home"});
  EXPECT_FALSE(Find("Docker/Home/Label").activeSelf());
  // One frame after the tap the hide is still running, yet all input is already off. The popup's
  // switch goes off too although its object is inactive, so opening it could not bring input back
  // to a hidden page.
  EXPECT_EQ(Input("MainPage"), (std::vector<bool>{false, false, false})) << "no input from the hide's start";
  EXPECT_TRUE(Find("Pages/ShopPage").GetComponent<engine::CanvasGroup>()->interactable());
  Frames(20);
  // Home has had time to go back: its extra width is gone and its outline has the colour written
  // in the button template.
  EXPECT_FLOAT_EQ(Find("Docker/Home").GetComponent<engine::LayoutElement>()->minWidth(), 0);
  EXPECT_EQ(Find("Docker/Home/Outline").GetComponent<engine::Image>()->color(),
            (engine::Color{0x20 / 255.0f, 0x30 / 255.0f, 0x40 / 255.0f, 1}));

  events.clear();
  Tap("Store");
  EXPECT_TRUE(events.empty()) << "the selected button changes nothing";
  Tap("Home");
  // Showing a page gives back the switches it had and does not simply turn all of them on, which
  // would bring the disabled banner to life.
  EXPECT_EQ(Input("MainPage"), (std::vector<bool>{true, false, true})) << "the switches it had, and no other";

  EXPECT_EQ(docker->GetDockerButtonOfType(ButtonType::Shop), &Button("Store"))
      << "the first in hierarchy order";
  // No button of the fixture has this type, so the search gives null and the selection by code
  // below must cope with it.
  EXPECT_EQ(docker->GetButtonOfType(ButtonType::BattlePass), nullptr);
  docker->SelectManuallyButtonOfType(ButtonType::BattlePass);
  events.clear();
  // A selection by code takes the same path as a tap and announces the same two codes, here
  // without waiting for a frame.
  docker->SelectManuallyButtonOfType(ButtonType::LeaderBoard);
  EXPECT_TRUE(Selected("Board"));
  EXPECT_EQ(events, (std::vector<DockEvent>{DockEvent::AnyTab, DockEvent::Board}));
}

TEST_F(DockerTest, APageHiddenTwiceStillTakesInputWhenShownAgain) {
  Load();
  DockerTab& page = Page("MainPage");
  page.Hide();
  // The second hide finds every switch already off. It must not take that for the state to give
  // back, or the page would be shown again without input.
  page.HideImmediately();
  EXPECT_EQ(Input("MainPage"), (std::vector<bool>{false, false, false}));
  page.Show();
  EXPECT_EQ(Input("MainPage"), (std::vector<bool>{true, false, true}));
}

TEST_F(DockerTest, TheLastSelectedTypeLastsTheRunButNotARestart) {
  Load();
  Tap("Store");
  // Removes the docker and its pages at once, so the selection has to live somewhere outside them
  // to reach the next Load.
  engine::Destroy(root, true);
  Frames(1);
  events.clear();
  Load();
  EXPECT_TRUE(Selected("Store")) << "the screen loaded again opens on the shop";

  engine::Content::Close();  // the program starts again
  // The reset stands for a new start of the program and forgets the last selection. The enum is
  // registered again before the content that names it is opened.
  engine::World::Reset();
  engine::TypeRegistry::Enum<DockEvent>("Tests.DockEvent");
  engine::Content::Open(m_Folder.path());
  events.clear();
  Load();
  EXPECT_TRUE(Selected("Home"));
}

TEST_F(DockerTest, AHapticPlaysOnlyForThePlayersSelection) {
  // The manager reads its switch from this variable, on by default. With haptics off, the silence
  // checked below would prove nothing.
  std::ofstream(m_Folder / "haptics.yaml")
      << "asset: {type: PPrefBoolVariable, m_Key: DockHaptics, m_InitialValue: true}\n";
  std::ofstream(m_Folder / "haptic_manager.yaml")
      << "template: {name: Haptics, components: [{type: HapticManager, m_IsEnableHaptic: haptics}]}\n";
  // The content is closed and opened again so that the files just written are found.
  engine::Content::Close();
  engine::Content::Open(m_Folder.path());
  engine::Instantiate(*engine::Content::FindTemplate("haptic_manager"));
  auto& haptic = SceneObject::Create("Cell").AddComponent<HapticSelectionResponse>();
  haptic.hapticType = HapticTypes::HeavyImpact;
  engine::Haptics::ClearRequests();
  // The argument tells who selects: true means code, false the player. Only the latter may be
  // felt.
  haptic.Select(true);
  haptic.Deselect();
  EXPECT_TRUE(engine::Haptics::requests().empty()) << "code's selection plays nothing";
  haptic.Select(false);
  ASSERT_EQ(engine::Haptics::requests().size(), 1u);
  EXPECT_EQ(engine::Haptics::requests()[0].preset, 6);
}

TEST_F(DockerTest, AnAnimationResponseShowsOnSelectAndHidesOnDeselect) {
  // The glow starts inactive and hidden by default, so it can be seen only after the response has
  // shown it.
  std::ofstream(m_Folder / "cell.yaml") << R"(template:
  name: Cell
  components: [{type: AnimationSelectionResponse, m_TweeningVisibilityAnimation: /Glow}]
  children:
    - {name: Glow, active: false, components: [{type: SetActiveVisibilityAnimation, m_DefaultVisibilityState: Hidden}]}
)";
  engine::Content::Close();
  engine::Content::Open(m_Folder.path());
  SceneObject& cell = engine::Instantiate(*engine::Content::FindTemplate("cell"));
  SceneObject& glow = cell.transform().Find("Glow")->sceneObject();
  // Used through the interface, so the test depends only on what a caller of any selection
  // response can see.
  ISelectionResponse& response = *cell.GetComponent<AnimationSelectionResponse>();
  response.Select(true);
  // No frame runs between the call and the check, so showing and hiding must change the object
  // immediately.
  EXPECT_TRUE(glow.activeSelf());
  response.Deselect();
  EXPECT_FALSE(glow.activeSelf());
}

TEST_F(DockerTest, AnOutlineIsSwitchedOrRecolouredButNeverBoth) {
  SceneObject& ring = SceneObject::CreateWith<engine::RectTransform>("Ring");
  auto& image = ring.AddComponent<engine::Image>();
  const engine::Color grey{0.5f, 0.5f, 0.5f, 1}, red{1, 0, 0, 1}, blue{0, 0, 1, 1};
  image.setColor(grey);
  auto& outline = SceneObject::Create("Cell").AddComponent<OutlineImageSelectionResponse>();
  outline.m_OutlineImage = image;
  outline.m_SelectColor = red;
  outline.m_DeselectColor = blue;
  // In this mode the ring is only switched on and off. Select and deselect colours are set all the
  // same, so the unchanged grey below shows that they are ignored.
  outline.m_Behaviour = OutlineImageSelectionResponse::OutlineSelectionBehaviour::SetActive;
  EXPECT_FALSE(outline.DrawColorPredicate());
  outline.Deselect();
  EXPECT_FALSE(ring.activeSelf());
  outline.Select(false);
  EXPECT_TRUE(ring.activeSelf());
  EXPECT_EQ(image.color(), grey) << "switching never recolours";
  // The mode changes while the ring is on. From here the colours alone change, and Deselect must
  // leave the ring active.
  outline.m_Behaviour = OutlineImageSelectionResponse::OutlineSelectionBehaviour::ChangeColor;
  outline.Select(true);
  EXPECT_EQ(image.color(), red);
  outline.Deselect();
  EXPECT_EQ(image.color(), blue);
  EXPECT_TRUE(ring.activeSelf());
}

TEST_F(DockerTest, TheGameVariantsOwnPairIsReachedOnlyByName) {
  std::string variant = kButton;
  // 18 is the length of the text being replaced, so only the component's type changes and all its
  // fields stay as they are.
  variant.replace(variant.find("type: DockerButton"), 18, "type: DVDockerButton");
  std::ofstream(m_Folder / "dv_button.yaml") << variant;
  engine::Content::Close();
  engine::Content::Open(m_Folder.path());
  SceneObject& object = engine::Instantiate(*engine::Content::FindTemplate("dv_button"));
  auto& button = *object.GetComponent<DVDockerButton>();
  // Both helpers look the child up anew at each call, so they give the present value after every
  // step.
  auto label = [&] {
    return object.transform().Find("Label")->sceneObject().GetComponent<engine::RichText>()->color();
  };
  auto icon = [&] { return object.transform().Find("Icon")->localScale().x; };

  // Through the interface the base class's Select runs, because the variant's method of the same
  // name does not override it. The docker holds its buttons this way and gets the base's look.
  static_cast<ISelectionResponse&>(button).Select(false);
  Frames(20);
  EXPECT_EQ(label(), (engine::Color{1, 0.8f, 0, 1})) << "the base's pair, as the docker calls it";
  EXPECT_FLOAT_EQ(icon(), 1.3f);

  // A lookup by name on the object's real type finds the variant's own method, the only way in
  // which this test reaches it.
  const engine::MethodInfo* select = engine::TypeRegistry::TypeOf(button).FindMethod("Select");
  ASSERT_NE(select, nullptr);
  // Arguments travel in a std::any that must hold exactly the parameter's type, here a bool.
  // Deselect takes none and gets an empty one.
  select->call(button, std::any(false));
  Frames(20);
  EXPECT_EQ(label(), (engine::Color{0, 0, 0, 0})) << "the variant leaves the label transparent";
  EXPECT_FLOAT_EQ(icon(), DVDockerButton::kIconScale);
  engine::TypeRegistry::TypeOf(button).FindMethod("Deselect")->call(button, std::any());
  // The variant's Deselect hides the label at once, without waiting for an animation.
  EXPECT_FALSE(object.transform().Find("Label")->sceneObject().activeSelf());
}

}  // namespace
