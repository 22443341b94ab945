// Panels: the fading panel's input switches and events, the composite's forwarding, and the sliding
// panel's start and end events.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/canvas/canvas_group.h"
#include "engine/canvas/rect_transform.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "support/world.h"
#include "ui/visibility/canvas_group_visibility.h"
#include "ui/visibility/compose_canvas_element_visibility_controller.h"
#include "ui/visibility/rect_transform_tween.h"

namespace {

using namespace TarnwickGames;
using engine::SceneObject;

// Shared by the panel tests and, through SlideTest, by the slide tests. events is one list for all
// recorded controllers, in the order raised, so a test with two of them tells them apart by
// prefix.
class VisibilityTest : public testing_support::WorldTest {
 protected:
  /// Records each event of a controller as a word: "start-show", "end-hide", …
  void Record(IUIVisibilityController& controller, const std::string& prefix = "") {
    // The prefix is captured by value because the handlers run long after this call, when the
    // argument, often a temporary, is gone.
    controller.GetOnStartShowEvent().Subscribe(this,
                                               [this, prefix] { events.push_back(prefix + "start-show"); });
    controller.GetOnEndShowEvent().Subscribe(this, [this, prefix] { events.push_back(prefix + "end-show"); });
    controller.GetOnStartHideEvent().Subscribe(this,
                                               [this, prefix] { events.push_back(prefix + "start-hide"); });
    controller.GetOnEndHideEvent().Subscribe(this, [this, prefix] { events.push_back(prefix + "end-hide"); });
  }

  // Sets the group and the default before the scope closes, so the panel is created with both in
  // place and starts shown or hidden accordingly. It takes an existing object so that a test can
  // add further components beside the panel.
  CanvasGroupVisibility& MakePanel(SceneObject& object, bool showByDefault = false) {
    engine::InstantiationScope scope;
    auto& group = object.AddComponent<engine::CanvasGroup>();
    auto& panel = object.AddComponent<CanvasGroupVisibility>();
    panel.CanvasGroup = &group;
    panel.ShowByDefault = showByDefault;
    return panel;
  }

  std::vector<std::string> events;
};

using Events = std::vector<std::string>;

TEST_F(VisibilityTest, APanelStartsAsAuthoredAndFadesWithItsEvents) {
  CanvasGroupVisibility& hidden = MakePanel(SceneObject::Create("Hidden"));
  EXPECT_EQ(hidden.CanvasGroup->alpha(), 0);
  EXPECT_FALSE(hidden.CanvasGroup->blocksRaycasts());
  EXPECT_FALSE(hidden.CanvasGroup->interactable());
  CanvasGroupVisibility& shown = MakePanel(SceneObject::Create("Shown"), true);
  EXPECT_EQ(shown.CanvasGroup->alpha(), 1);
  EXPECT_TRUE(shown.CanvasGroup->interactable());

  Record(hidden);
  hidden.Show();
  EXPECT_TRUE(hidden.CanvasGroup->blocksRaycasts()) << "input switches at once";
  EXPECT_TRUE(hidden.CanvasGroup->interactable());
  // Part of the way through: the alpha has moved but end-show must not have come, although input
  // has been on since the call. The bounds are wide, so the test does not depend on the exact
  // curve.
  Frames(15);
  EXPECT_EQ(events, Events{"start-show"});
  EXPECT_GT(hidden.CanvasGroup->alpha(), 0.2f);
  EXPECT_LT(hidden.CanvasGroup->alpha(), 1);
  Frames(20);
  EXPECT_EQ(hidden.CanvasGroup->alpha(), 1);
  EXPECT_EQ(events, (Events{"start-show", "end-show"}));
}

TEST_F(VisibilityTest, HidingDuringAShowKillsItWithoutItsEndEvent) {
  CanvasGroupVisibility& panel = MakePanel(SceneObject::Create("Panel"));
  Record(panel);
  panel.Show();
  // Short enough to catch the show under way, which the previous test finds unfinished even after
  // 15 frames.
  Frames(10);
  panel.Hide();
  EXPECT_FALSE(panel.CanvasGroup->blocksRaycasts());
  EXPECT_FALSE(panel.CanvasGroup->interactable());
  // Long enough for both the hide and the killed show to have run out, so the missing end-show
  // means the show was really stopped and not just late.
  Frames(40);
  EXPECT_EQ(events, (Events{"start-show", "start-hide", "end-hide"}));
  EXPECT_EQ(panel.CanvasGroup->alpha(), 0);
}

TEST_F(VisibilityTest, ImmediateOperationsRaiseTheirEventsThroughAZeroLengthFade) {
  CanvasGroupVisibility& panel = MakePanel(SceneObject::Create("Panel"));
  Record(panel);
  // Input switches during the call, but both events wait for the next frame. Code that reacts to
  // them must not expect them when the call returns.
  panel.ShowImmediately();
  EXPECT_TRUE(events.empty()) << "not during the call";
  EXPECT_TRUE(panel.CanvasGroup->interactable());
  Frames(1);
  EXPECT_EQ(events, (Events{"start-show", "end-show"}));
  EXPECT_EQ(panel.CanvasGroup->alpha(), 1);

  // Must be set before Hide, whose fade then runs on unscaled time. Without it the alpha would
  // stay at 1 while the time scale is 0.
  panel.IsIndependentUpdate = true;
  engine::Time::setTimeScale(0);
  panel.Hide();
  Frames(40);
  EXPECT_EQ(panel.CanvasGroup->alpha(), 0) << "an independent fade runs through a time scale of 0";
  // The time scale is global state, so it is put back once the paused part is over.
  engine::Time::setTimeScale(1);
}

TEST_F(VisibilityTest, APanelWithoutItsGroupDoesNothing) {
  CanvasGroupVisibility& panel = MakePanel(SceneObject::Create("Panel"));
  // The panel stays alive with its reference to a group that is gone. Show and HideImmediately
  // must both notice this, raising no events and logging no errors.
  engine::Destroy(panel.CanvasGroup.get(), true);
  Record(panel);
  panel.Show();
  panel.HideImmediately();
  // Runs past the length of a normal fade, so an event or error raised late would be caught too.
  Frames(40);
  EXPECT_TRUE(events.empty());
  EXPECT_TRUE(Errors().empty());
}

TEST_F(VisibilityTest, ACompositeForwardsToEveryOtherControllerAndLendsTheFirstOnesEvents) {
  SceneObject& first = SceneObject::Create("First");
  SceneObject& second = SceneObject::Create("Second");
  MakePanel(first);
  MakePanel(second);
  auto& composite = first.AddComponent<ComposeCanvasElementVisibilityController>();
  // The list names objects, not controllers. First carries both a panel and the composite itself,
  // which must be passed over or it would forward calls to itself; Bare carries no controller and
  // adds nothing, so three objects give two controllers.
  composite.visibilityControllers = {&first, &second};
  SceneObject& bare = SceneObject::Create("Bare");
  composite.visibilityControllers.push_back(&bare);

  ASSERT_EQ(composite.uiVisibilityControllers().size(), 2u) << "the composite on First is left out";
  EXPECT_EQ(&composite.GetOnEndShowEvent(), &first.GetComponent<CanvasGroupVisibility>()->onEndShow);
  // Subscribing to the composite really subscribes to First's panel, because it hands out that
  // panel's own events. Second's events never come through it and need a recorder of their own.
  Record(composite, "first:");
  Record(*second.GetComponent<CanvasGroupVisibility>(), "second:");

  composite.ShowImmediately();
  Frames(1);
  EXPECT_EQ(events, (Events{"first:start-show", "first:end-show", "second:start-show", "second:end-show"}));
  EXPECT_EQ(second.GetComponent<engine::CanvasGroup>()->alpha(), 1);

  // The object is still in the composite's list when the next call is forwarded, so that call must
  // get past the dead entry and still hide First.
  engine::Destroy(&second, true);
  composite.HideImmediately();
  Frames(1);
  EXPECT_EQ(first.GetComponent<engine::CanvasGroup>()->alpha(), 0) << "a destroyed controller is skipped";

  // Drops the entries that yield no controller: the destroyed Second and Bare.
  composite.OnValidate();
  EXPECT_EQ(composite.visibilityControllers.size(), 1u) << "only First still carries a controller";
}

// Takes over the event recorder and adds a builder for the sliding panel. The tests of the base
// fixture are not run again for it.
class SlideTest : public VisibilityTest {
 protected:
  // The shown position is 0 and the hidden one -600, covered in 0.5 s or 30 frames, which makes 20
  // units a frame. The fields are set before the scope closes, so showByDefault decides where the
  // slide starts.
  RectTransformTween& MakeSlide(bool showByDefault) {
    engine::InstantiationScope scope;
    SceneObject& object = SceneObject::CreateWith<engine::RectTransform>("Drawer");
    auto& slide = object.AddComponent<RectTransformTween>();
    slide.container = dynamic_cast<engine::RectTransform*>(&object.transform());
    slide.hidePosition = {0, -600};
    slide.transitionDuration = 0.5f;
    slide.showByDefault = showByDefault;
    return slide;
  }
  float Y(RectTransformTween& slide) { return slide.container->anchoredPosition().y; }
};

TEST_F(SlideTest, ShowingFromHiddenRaisesItsStartAtOnceAndItsEndAfterTheDuration) {
  RectTransformTween& slide = MakeSlide(false);
  EXPECT_EQ(Y(slide), -600);
  Record(slide);
  slide.Show();
  EXPECT_EQ(events, Events{"start-show"});
  // Fifteen frames at 20 units bring it from -600 to -300. The tolerance of 25 allows for little
  // more than one frame.
  Frames(15);
  EXPECT_NEAR(Y(slide), -300, 25) << "linear in time";
  Frames(15);
  EXPECT_EQ(events, (Events{"start-show", "end-show"}));
  EXPECT_EQ(Y(slide), 0);
  // The place is 0 at the shown end.
  EXPECT_EQ(slide.place(), 0);
}

TEST_F(SlideTest, ShowingWhenShownRaisesStartHideThenEndShowAFrameLater) {
  RectTransformTween& slide = MakeSlide(true);
  Record(slide);
  slide.Show();
  // The start event depends on the end where the slide stands, not on the direction asked for:
  // leaving the shown end raises start-hide even for Show. With no distance to cover, the end
  // follows after one frame instead of 30.
  EXPECT_EQ(events, Events{"start-hide"});
  Frames(1);
  EXPECT_EQ(events, (Events{"start-hide", "end-show"}));
  EXPECT_EQ(Y(slide), 0);
}

TEST_F(SlideTest, ReversingHalfWayRaisesOnlyTheNewEndAndImmediateJumpsRaiseNothing) {
  RectTransformTween& slide = MakeSlide(true);
  Record(slide);
  slide.Hide();
  Frames(15);
  // Drops the start-hide of the first move, so only what the reversal raises is left to check.
  events.clear();
  slide.Show();
  // Half way the slide stands at neither end, so the reversal has no start event to raise.
  EXPECT_TRUE(events.empty());
  // Enough for the half that is left, but less than the 30 frames of a full slide, so the way back
  // must be shorter than a whole one.
  Frames(20);
  EXPECT_EQ(events, Events{"end-show"});

  events.clear();
  // The position changes during the call, and no event follows even in later frames, unlike the
  // fading panel's immediate calls.
  slide.HideImmediately();
  EXPECT_EQ(Y(slide), -600);
  slide.ShowImmediately();
  Frames(2);
  EXPECT_TRUE(events.empty());
  EXPECT_EQ(Y(slide), 0);

  engine::Time::setTimeScale(0);
  slide.Hide();
  // Twice the length of the slide, so any movement on unscaled time would show.
  Frames(60);
  EXPECT_EQ(Y(slide), 0) << "the slide runs on scaled time";
  engine::Time::setTimeScale(1);
}

}  // namespace
