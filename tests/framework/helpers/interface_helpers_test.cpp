// The helpers that work on the interface: fades, the font-size punch and the counting label, scroll
// focus, pointer tests, rectangle snapshots and copies; and particle scaling.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/canvas/canvas_fixture.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/image.h"
#include "engine/canvas/scroll_rect.h"
#include "engine/canvas/text.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/platform/locale.h"
#include "engine/render/particle_system.h"
#include "framework/helpers/extension_methods.h"
#include "framework/helpers/player_input_helper.h"
#include "framework/helpers/transform_data.h"
#include "framework/helpers/transform_helper.h"

namespace {

using engine::SceneObject;
using engine::Vector2;

class InterfaceHelpersTest : public testing_support::CanvasTest {
 protected:
  void SetUp() override {
    CanvasTest::SetUp();
    m_Culture = engine::CurrentCulture();
    // Number texts such as the counting label's "2.5" depend on the culture's decimal separator,
    // so it's fixed for the test and restored afterwards.
    engine::SetCurrentCulture(engine::Culture::Invariant());
  }
  void TearDown() override {
    engine::SetCurrentCulture(m_Culture);
    CanvasTest::TearDown();
  }

  /// Runs frames of 0.05 s, so that tween stages land on whole frames.
  void Seconds(float seconds) {
    // The quotient is rounded, not cut: a float division that lands just below a whole number
    // would otherwise lose a frame.
    for (int i = 0, n = int(std::lround(seconds / 0.05f)); i < n; ++i) engine::World::Frame(0.05f);
  }

 private:
  engine::Culture m_Culture = engine::Culture::Invariant();
};

TEST_F(InterfaceHelpersTest, AFadeOutStopsARunningFadeInWhereItIsAndFadesFromThere) {
  auto& group = Element("Popup", {0, 0}, {100, 100}).AddComponent<engine::CanvasGroup>();
  group.setAlpha(0);
  // The switch is turned off before the fade-in, so finding it still off at the end proves that
  // neither fade touched it.
  group.setInteractable(false);
  int fadedIn = 0, fadedOut = 0;
  ExtensionMethods::FadeIn(group, 1, [&] { ++fadedIn; });
  Seconds(0.5f);
  const float halfway = group.alpha();
  // The bounds are wide on purpose, so the check holds for different easing curves and only
  // demands that the fade is under way.
  EXPECT_GT(halfway, 0.3f);
  EXPECT_LT(halfway, 0.9f);
  ExtensionMethods::FadeOut(group, 1, [&] { ++fadedOut; });
  engine::World::Frame(0.05f);
  EXPECT_LT(group.alpha(), halfway) << "the fade-out starts from where the fade-in stood";
  // This outlasts both the fade-out and the moment the fade-in would have finished, so the two
  // counters have their final values.
  Seconds(1.5f);
  EXPECT_EQ(group.alpha(), 0);
  EXPECT_EQ(fadedIn, 0) << "the replaced fade never completes";
  EXPECT_EQ(fadedOut, 1);
  EXPECT_FALSE(group.interactable()) << "a fade leaves the switches alone";
  EXPECT_TRUE(group.blocksRaycasts());
}

TEST_F(InterfaceHelpersTest, AnIndependentFadeRunsWhileTheGameIsStopped) {
  auto& group = Element("Popup", {0, 0}, {100, 100}).AddComponent<engine::CanvasGroup>();
  // Frames still run below, but game time doesn't advance, so a fade that follows it can't start
  // moving.
  engine::Time::setTimeScale(0);
  ExtensionMethods::FadeOut(group, 0.5f);
  Seconds(1);
  EXPECT_EQ(group.alpha(), 1) << "scaled time stands still";
  // The last argument makes the fade follow real frame time. It's started on the same group while
  // the stalled fade is still pending, and reaches 0 regardless.
  ExtensionMethods::FadeOut(group, 0.5f, {}, true);
  Seconds(1);
  EXPECT_EQ(group.alpha(), 0);
}

TEST_F(InterfaceHelpersTest, AFontSizePunchEasesBackAndLeavesAFadingGhostThatGoesAway) {
  SceneObject& panel = Element("Panel", {0, 0}, {300, 300});
  SceneObject& object = Element("Reward", {10, 10}, {200, 60}, &panel);
  auto& label = object.AddComponent<engine::Text>();
  label.setText("+5");
  label.setFontSize(40);
  // The label starts almost transparent, so the alpha of 1 found after the first frame must come
  // from the punch.
  label.setColor({1, 1, 1, 0.2f});
  ExtensionMethods::DOFontSize(label, 40, 90);
  engine::World::Frame(0.05f);
  EXPECT_GT(label.fontSize(), 60) << "the size jumps, then eases back";
  EXPECT_LT(label.fontSize(), 90);
  EXPECT_EQ(label.color().a, 1);
  // Only the label is under the panel at this point; the ghost appears once the size has eased
  // back to 40.
  EXPECT_EQ(panel.transform().childCount(), 1u);
  Seconds(0.3f);
  EXPECT_EQ(label.fontSize(), 40);
  ASSERT_EQ(panel.transform().childCount(), 2u) << "the ghost sits beside the label";
  // The ghost is added after the label, so it's the second child.
  auto* ghost = panel.transform().GetChild(1).sceneObject().GetComponent<engine::Text>();
  ASSERT_NE(ghost, nullptr);
  EXPECT_EQ(ghost->text(), "+5");
  // The ghost grows and fades at the same time, while the label itself stays at 40.
  Seconds(0.2f);
  EXPECT_GT(ghost->fontSize(), 40);
  EXPECT_LT(ghost->color().a, 1);
  // Together with the step before, this is 0.6 s, longer than the ghost lives. Its pointer must
  // not be used from here on.
  Seconds(0.4f);
  EXPECT_EQ(panel.transform().childCount(), 1u) << "the ghost is gone half a second after it came";
  EXPECT_EQ(label.fontSize(), 40);
  EXPECT_TRUE(Errors().empty());
}

TEST_F(InterfaceHelpersTest, ACountingLabelWritesEachNumberThroughItsFormatAndEndsAtTheTarget) {
  auto& plain = Element("Coins", {0, 0}, {200, 60}).AddComponent<engine::RichText>();
  auto& formatted = Element("Gems", {0, 100}, {200, 60}).AddComponent<engine::RichText>();
  // Without a format the label ends at the exact target, fraction included.
  ExtensionMethods::DOCount(plain, 0, 2.5f, 0.5f);
  ExtensionMethods::DOCount(formatted, 100, 1000, 0.5f,
                            [](float value) { return "x" + std::to_string(int(value)); });
  // Halfway through, the text must be neither the start nor the target, which shows that numbers
  // in between are written.
  Seconds(0.25f);
  const std::string midway = formatted.text();
  EXPECT_EQ(midway.front(), 'x');
  EXPECT_NE(midway, "x100");
  EXPECT_NE(midway, "x1000");
  // Running past the end makes sure the last step has written the target itself and not a value
  // just short of it.
  Seconds(0.5f);
  EXPECT_EQ(plain.text(), "2.5");
  EXPECT_EQ(formatted.text(), "x1000");

  // A label that goes mid-count ends its count quietly.
  auto& doomed = Element("Stars", {0, 200}, {200, 60}).AddComponent<engine::RichText>();
  ExtensionMethods::DOCount(doomed, 0, 10, 0.5f);
  // The object goes while its count still has half a second to run. Later steps must notice that
  // and leave the label alone, or an error would be logged.
  engine::Destroy(&doomed.sceneObject());
  Seconds(0.5f);
  EXPECT_TRUE(Errors().empty());
}

TEST_F(InterfaceHelpersTest, ThePointerAndTouchTestsSeeOnlyElementsThatTakeRaycasts) {
  Element("Joystick area", {0, 0}, {540, 400});  // no graphic: not an interface element
  Element("Pause", {400, 800}, {100, 100}).AddComponent<engine::Image>();
  using Kestrune::Helpers::PlayerInputHelper::IsPressedGUIElement;

  // The point is the middle of the button, which spans 400 to 500 across and 800 to 900 down the
  // other axis. A frame follows each input so that the tests see the new state.
  engine::Input::PointerMove({450, 850});
  Frames(1);
  EXPECT_TRUE(ExtensionMethods::IsPointerOverUIObject());
  EXPECT_FALSE(IsPressedGUIElement()) << "a hovering mouse is no touch";

  engine::Input::PointerDown({450, 850});
  Frames(1);
  EXPECT_TRUE(IsPressedGUIElement());
  // The pointer is still held, but the press test goes by where it is now and not by where it went
  // down. The new point lies inside the joystick area, which doesn't count because it has no
  // graphic.
  engine::Input::PointerMove({100, 100});
  Frames(1);
  EXPECT_FALSE(ExtensionMethods::IsPointerOverUIObject());
  EXPECT_FALSE(IsPressedGUIElement()) << "the finger moved off onto the world";
  engine::Input::PointerUp();
  Frames(2);
  EXPECT_FALSE(IsPressedGUIElement());
}

class ScrollFocusTest : public InterfaceHelpersTest {
 protected:
  void SetUp() override {
    InterfaceHelpersTest::SetUp();
    SceneObject& view = Element("List", {0, 0}, {200, 400});
    scroll = &view.AddComponent<engine::ScrollRect>();
    // The content is 800 wider than the view and exactly as high, so only the horizontal axis has
    // room to scroll.
    SceneObject& contentObject = Element("Content", {0, 0}, {1000, 400}, &view);
    content = &Rect(contentObject);
    scroll->setContent(content);
    scroll->setVertical(false);
    scroll->setMovementType(engine::ScrollMovementType::Clamped);
    // One frame lets the scroll view take in its content and sizes before a test reads positions
    // from it.
    Frames(1);
  }

  engine::ScrollRect* scroll = nullptr;
  engine::RectTransform* content = nullptr;
};

TEST_F(ScrollFocusTest, APointIsCentredWhereTheContentCanScrollAndClampedAtItsEnds) {
  struct Case {
    Vector2 point;
    float expectedX;
  };
  // The content is 1000 wide in a view of 200: x = (point - 100) / 800.
  const Case cases[] = {{{500, 50}, 0.5f}, {{300, 50}, 0.25f}, {{50, 50}, 0}, {{990, 50}, 1}};
  // The starting x equals none of the expected values, so an answer that merely echoed the current
  // position would fail.
  scroll->setNormalizedPosition({0.3f, 0.7f});
  for (const Case& c : cases) {
    const Vector2 position = ExtensionMethods::CalculateFocusedScrollPosition(*scroll, c.point);
    EXPECT_FLOAT_EQ(position.x, c.expectedX) << c.point.x;
    EXPECT_FLOAT_EQ(position.y, scroll->normalizedPosition().y) << "the vertical axis does not scroll";
  }
  // A scaled content counts in scaled units.
  content->setLocalScale({0.5f, 1, 1});
  // At half scale the content is 500 wide and can scroll by 300. The point moves to 600 * 0.5 =
  // 300, and 300 - 100 leaves 200 of those 300.
  EXPECT_FLOAT_EQ(ExtensionMethods::CalculateFocusedScrollPosition(*scroll, {600, 0}).x, 200.0f / 300.0f);
  // Content that fits its view keeps the position it has.
  content->setLocalScale({0.1f, 1, 1});
  // At a tenth the content is 100 wide in a view of 200, so there's no distance to divide by and
  // the current x is returned.
  EXPECT_FLOAT_EQ(ExtensionMethods::CalculateFocusedScrollPosition(*scroll, {600, 0}).x,
                  scroll->normalizedPosition().x);
}

TEST_F(ScrollFocusTest, FocusingOnAnItemScrollsItToTheMiddleOfTheView) {
  // The card spans 650 to 750, so its middle is 700 and the position should be 600 / 800 = 0.75.
  SceneObject& item = Element("Card 7", {650, 100}, {100, 100}, &content->sceneObject());
  Frames(1);
  ExtensionMethods::FocusOnItem(*scroll, Rect(item));
  Frames(1);
  EXPECT_FLOAT_EQ(scroll->normalizedPosition().x, (700.0f - 100) / 800);
  // This checks the outcome on screen and not just the number: the view is 200 wide, so its middle
  // is at 100.
  const engine::Rect onScreen = Rect(item).WorldRect();
  EXPECT_NEAR(onScreen.center().x, 100, 0.5f) << "the item stands in the middle of the view";

  // A point 100 into the content is already centred when nothing is scrolled, so the position
  // returns to 0.
  ExtensionMethods::FocusAtPoint(*scroll, {100, 0});
  EXPECT_FLOAT_EQ(scroll->normalizedPosition().x, 0);
}

TEST_F(InterfaceHelpersTest, ASnapshotOrACloneGivesASecondRectangleTheSameEdges) {
  SceneObject& panel = Element("Panel", {20, 20}, {400, 600});
  engine::RectTransform& source = Rect(Element("Source", {0, 0}, {10, 10}, &panel));
  // Stretched anchors and an off-centre pivot make the edges depend on every value in the
  // snapshot; with plain settings a forgotten one could go unnoticed.
  source.setAnchorMin({0.1f, 0.2f});
  source.setAnchorMax({0.9f, 0.6f});
  source.setPivot({0.25f, 1});
  source.setOffsetMin({5, -7});
  source.setOffsetMax({-11, 13});
  source.setAnchoredPosition3D({3, 4, 7});
  const RectTransformData data(source);
  EXPECT_EQ(data.anchoredPosition3D(), engine::Vector3(3, 4, 7));
  EXPECT_EQ(data.pivot(), Vector2(0.25f, 1));

  // The receivers start with other positions and sizes but share the source's parent. Anchors are
  // fractions of the parent, so equal data gives equal edges only under the same one.
  engine::RectTransform& applied = Rect(Element("Applied", {50, 50}, {30, 30}, &panel));
  ExtensionMethods::ApplyRectTransformData(applied, data);
  engine::RectTransform& cloned = Rect(Element("Cloned", {70, 10}, {60, 90}, &panel));
  Kestrune::Helpers::TransformHelper::CloneRectTransform(cloned, source);
  // Accepts vectors of two or three components, and each component must differ by less than 1e-3.
  auto near = [](auto a, auto b) { return glm::all(glm::lessThan(glm::abs(a - b), decltype(a)(1e-3f))); };
  const engine::Rect edges = source.WorldRect();
  for (engine::RectTransform* copy : {&applied, &cloned}) {
    const engine::Rect copied = copy->WorldRect();
    EXPECT_TRUE(near(copied.min(), edges.min()) && near(copied.max(), edges.max()))
        << copy->sceneObject().name();
    // The edges are flat and say nothing about depth, so the z of 7 is checked through the
    // anchored position.
    EXPECT_TRUE(near(copy->anchoredPosition3D(), source.anchoredPosition3D())) << copy->sceneObject().name();
    EXPECT_EQ(copy->pivot(), source.pivot());
    EXPECT_EQ(copy->anchorMin(), source.anchorMin());
    EXPECT_EQ(copy->anchorMax(), source.anchorMax());
  }

  // A snapshot can also be created empty and filled later. Reading back from the rectangle that
  // was written closes the circle: the offsets must match the first snapshot's.
  RectTransformData later;
  later.RetrieveDataFrom(applied);
  EXPECT_TRUE(near(later.offsetMin(), data.offsetMin()));
  EXPECT_TRUE(near(later.offsetMax(), data.offsetMax()));
}

TEST_F(InterfaceHelpersTest, ParticleScalingChangesEveryActiveSystemBelowAndDecidesTheParticleSize) {
  SceneObject& root = SceneObject::Create("Sparks");
  root.transform().setLocalScale({2, 2, 2});
  auto& rootSystem = root.AddComponent<engine::ParticleSystem>();
  SceneObject& child = SceneObject::Create("Embers");
  child.transform().SetParent(&root.transform(), false);
  // The scales are chosen so that each mode gives the child its own size: 3 from itself in Local,
  // 2 * 3 = 6 with the root's in Hierarchy, and 1 in Shape, where neither counts.
  child.transform().setLocalScale({3, 1, 1});
  auto& childSystem = child.AddComponent<engine::ParticleSystem>();
  SceneObject& hidden = SceneObject::Create("Smoke");
  hidden.transform().SetParent(&root.transform(), false);
  auto& hiddenSystem = hidden.AddComponent<engine::ParticleSystem>();
  // Turned off before the change is made, so the walk down from the root passes this system by and
  // it keeps its Local mode.
  hidden.SetActive(false);

  EXPECT_EQ(childSystem.scalingMode(), engine::ParticleSystemScalingMode::Local);
  EXPECT_EQ(childSystem.sizeScale(), 3) << "its own scale only";
  ExtensionMethods::ChangeParticleScalingMode(rootSystem, engine::ParticleSystemScalingMode::Hierarchy);
  EXPECT_EQ(rootSystem.scalingMode(), engine::ParticleSystemScalingMode::Hierarchy);
  EXPECT_EQ(childSystem.scalingMode(), engine::ParticleSystemScalingMode::Hierarchy);
  EXPECT_EQ(hiddenSystem.scalingMode(), engine::ParticleSystemScalingMode::Local) << "inactive: untouched";
  EXPECT_EQ(childSystem.sizeScale(), 6) << "the parents' scale too";
  // Starting at the child shows the direction of the change: the root above it keeps the mode it
  // was given before.
  ExtensionMethods::ChangeParticleScalingMode(childSystem, engine::ParticleSystemScalingMode::Shape);
  EXPECT_EQ(childSystem.sizeScale(), 1);
  EXPECT_EQ(rootSystem.scalingMode(), engine::ParticleSystemScalingMode::Hierarchy) << "only below";
}

}  // namespace
