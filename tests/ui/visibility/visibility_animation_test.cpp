// Popping, zooming and animation-driven panels: when input comes on, what an interrupting call leaves,
// which of them run through a paused game, and the screen clamp.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/canvas/canvas_group.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/screen.h"
#include "engine/content/data_asset.h"
#include "engine/content/yaml.h"
#include "engine/core/archive.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "framework/helpers/animation_config.h"
#include "support/world.h"
#include "ui/visibility/scale_up_visibility.h"
#include "ui/visibility/screen_clamped_ui.h"
#include "ui/visibility/tweening_animation_visibility.h"
#include "ui/visibility/visibility_animation.h"
#include "ui/visibility/zooming_visibility.h"

namespace {

using engine::SceneObject;
using engine::Vector3;
using Events = std::vector<std::string>;

constexpr int kHalfSecond = 30;  // frames of 1/60 s

// Holds one event list and pointers to the parts of the panel built last. Both builders overwrite
// group, so a test with two panels must save the first one's group; container is set by
// MakeScaleUp alone.
class VisibilityAnimationTest : public testing_support::WorldTest {
 protected:
  // Appends the events in the order they are raised, from this call on. Tests call it late when
  // the events of their own setup should stay out of the list.
  void Record(TarnwickGames::IUIVisibilityController& controller) {
    controller.GetOnStartShowEvent().Subscribe(this, [this] { events.push_back("start-show"); });
    controller.GetOnEndShowEvent().Subscribe(this, [this] { events.push_back("end-show"); });
    controller.GetOnStartHideEvent().Subscribe(this, [this] { events.push_back("start-hide"); });
    controller.GetOnEndHideEvent().Subscribe(this, [this] { events.push_back("end-hide"); });
  }

  /// A popping panel whose container is a child of the panel's object, hidden at first.
  ScaleUpVisibility& MakeScaleUp() {
    SceneObject& object = SceneObject::CreateWith<engine::RectTransform>("Popup");
    container = &SceneObject::CreateWith<engine::RectTransform>("Container");
    container->transform().SetParent(&object.transform(), false);
    // Holds back the creation of the components until the function returns, so that the panel
    // finds its container and group already set when it applies its hidden default.
    engine::InstantiationScope scope;
    group = &object.AddComponent<engine::CanvasGroup>();
    auto& panel = object.AddComponent<ScaleUpVisibility>();
    // The cast to a reference throws if the transform is of another kind, so the container has to
    // be made with CreateWith<RectTransform>.
    panel._Container = &dynamic_cast<engine::RectTransform&>(container->transform());
    panel._CanvasGroup = group;
    return panel;
  }

  // Unlike the popping panel this one has no container: it scales its own object, so tests read
  // the scale from panel.sceneObject().
  ZoomingVisibility& MakeZooming() {
    SceneObject& object = SceneObject::Create("Zoom");
    engine::InstantiationScope scope;
    group = &object.AddComponent<engine::CanvasGroup>();
    auto& panel = object.AddComponent<ZoomingVisibility>();
    panel._CanvasGroup = group;
    return panel;
  }

  Vector3 Scale(const SceneObject& object) const { return object.transform().localScale(); }

  std::vector<std::string> events;
  // Kept in the fixture rather than in a test, because a component writes to it through a pointer
  // whenever it is disabled.
  int deactivations = 0;
  engine::CanvasGroup* group = nullptr;
  SceneObject* container = nullptr;
};

TEST_F(VisibilityAnimationTest, APoppingPanelTakesInputOnlyOnceItsFadeHasFinished) {
  ScaleUpVisibility& panel = MakeScaleUp();
  EXPECT_FALSE(container->activeSelf()) << "hidden by default";
  Record(panel);
  panel.Show();
  EXPECT_EQ(events, Events{"start-show"}) << "raised during the call";
  EXPECT_TRUE(container->activeSelf());
  // Frame 25 of 30: the container is active and the fade nearly done, yet input must still be off.
  Frames(kHalfSecond - 5);
  EXPECT_FALSE(group->interactable());
  EXPECT_FALSE(group->blocksRaycasts());
  // Brings the total to 31 frames, one past the end of the fade.
  Frames(6);
  EXPECT_TRUE(group->interactable());
  EXPECT_TRUE(group->blocksRaycasts());
  EXPECT_EQ(group->alpha(), 1);
  EXPECT_EQ(Scale(*container), Vector3(1));
  EXPECT_EQ(events, (Events{"start-show", "end-show"}));
}

TEST_F(VisibilityAnimationTest, HidingDuringAPopStopsItWhereItStandsAndRestartsFromFull) {
  ScaleUpVisibility& panel = MakeScaleUp();
  Record(panel);
  panel.Show();
  Frames(10);
  // The pop is a third of the way through, but the hide starts from full alpha and scale. Both are
  // checked before another frame runs, when the fade out has not yet changed them.
  panel.Hide();
  EXPECT_EQ(group->alpha(), 1);
  EXPECT_EQ(Scale(*container), Vector3(1));
  Frames(kHalfSecond + 1);
  // No end-show appears, although the frames run since Show would have been enough to finish the
  // pop. The interrupted animation must not report an end.
  EXPECT_EQ(events, (Events{"start-show", "start-hide", "end-hide"}));
  EXPECT_FALSE(group->interactable()) << "the stopped fade never switched input on";
  EXPECT_FALSE(container->activeSelf());
  EXPECT_EQ(group->alpha(), 0);
}

TEST_F(VisibilityAnimationTest, ShowingAtOnceAfterAnAnimatedHideStopsItAndRestoresTheScale) {
  ScaleUpVisibility& panel = MakeScaleUp();
  panel.ShowImmediately();
  panel.Hide();
  Frames(kHalfSecond + 1);  // the hide ends at scale 0
  // Puts a hide in flight again, stopped ten frames in by the immediate show. The scale left by
  // the finished hide is 0, so the show has to restore it and not merely stop the animation.
  panel.Hide();
  Frames(10);
  // Recording starts only here, so the list holds nothing from the earlier show and hides. An
  // end-hide in it could come only from the hide that should have been stopped.
  Record(panel);
  panel.ShowImmediately();
  Frames(kHalfSecond);
  EXPECT_EQ(events, (Events{"start-show", "end-show"})) << "the stopped hide ends nothing";
  EXPECT_TRUE(container->activeSelf());
  EXPECT_EQ(Scale(*container), Vector3(1));
  EXPECT_EQ(group->alpha(), 1);
  EXPECT_TRUE(group->interactable());
}

TEST_F(VisibilityAnimationTest, APoppingPanelRunsThroughAPauseAndAZoomingOneWaitsForTheGame) {
  ScaleUpVisibility& pop = MakeScaleUp();
  // MakeZooming is about to overwrite group. container needs no copy, as that builder leaves it
  // alone.
  engine::CanvasGroup* popGroup = group;
  ZoomingVisibility& zoom = MakeZooming();
  // With game time stopped, the pop has to finish on unscaled time while the zoom stays at its
  // starting scale of 0.
  engine::Time::setTimeScale(0);
  pop.Show();
  zoom.Show();
  Frames(kHalfSecond + 1);
  EXPECT_EQ(popGroup->alpha(), 1);
  EXPECT_EQ(Scale(*container), Vector3(1));
  EXPECT_EQ(Scale(zoom.sceneObject()), Vector3(0));
  // The zoom was not lost during the pause: it runs its full half second from here without a
  // second call to Show.
  engine::Time::setTimeScale(1);
  Frames(kHalfSecond);
  EXPECT_EQ(Scale(zoom.sceneObject()), Vector3(1));
}

TEST_F(VisibilityAnimationTest, ZoomingInAtOnceDuringAHideEndsShownWithoutTheHidesEnd) {
  ZoomingVisibility& panel = MakeZooming();
  EXPECT_EQ(group->alpha(), 0);
  panel.ShowImmediately();
  // Gives the first immediate show a frame to finish before recording begins, so its events do not
  // mix with those under test.
  Frames(1);
  Record(panel);
  panel.Hide();
  EXPECT_FALSE(group->interactable()) << "input goes off at once";
  Frames(5);
  // Five frames into the hide. Its start is already recorded, but its end must never follow, even
  // after the half second in which it would have finished.
  panel.ShowImmediately();
  Frames(kHalfSecond);
  EXPECT_EQ(events, (Events{"start-hide", "start-show", "end-show"}));
  EXPECT_EQ(Scale(panel.sceneObject()), Vector3(1));
  EXPECT_EQ(group->alpha(), 1);
  EXPECT_TRUE(group->interactable());
}

TEST_F(VisibilityAnimationTest, TheSetActiveKindActsOncePerDirection) {
  SceneObject& object = SceneObject::Create("Badge");
  auto& animation = object.AddComponent<SetActiveVisibilityAnimation>();
  // Counts real deactivations: OnDisable runs when the active object is switched off, so the
  // second Hide on an inactive object must add nothing. count must be set before the object is
  // first disabled, since it is dereferenced without a check.
  struct Counter : engine::Component {
    int* count = nullptr;
    void OnDisable() override { ++*count; }
  };
  object.AddComponent<Counter>().count = &deactivations;  // the fixture's: it outlives the object
  animation.Hide();
  animation.Hide();
  EXPECT_FALSE(object.activeSelf());
  EXPECT_EQ(deactivations, 1);
  animation.Show();
  EXPECT_TRUE(object.activeSelf());
}

TEST_F(VisibilityAnimationTest, AnAnimationDrivenPanelPassesOnTheScaleAnimationsEvents) {
  auto config = engine::Assets::Make<AnimationConfig>();
  // A quarter second is 15 frames, and the linear ease makes the scale at each frame easy to work
  // out.
  engine::ReadFields(*config, engine::ParseYaml("m_Duration: 0.25\nm_Ease: Linear\n", "config"));
  SceneObject& object = SceneObject::Create("Tab");
  auto& animation = object.AddComponent<ScaleTweeningVisibilityAnimation>();
  // With this setting one config serves both directions, which the two pointer checks below
  // confirm.
  animation.m_ConfigPair = AbstractTweeningVisibilityAnimation::AnimationConfigPair::GeneralConfig;
  animation.m_GeneralAnimationConfig = config.get();
  auto& panel = object.AddComponent<TweeningAnimationVisibility>();
  panel.m_TweeningVisibilityAnimation = &animation;
  EXPECT_EQ(animation.showAnimationConfig(), config.get());
  EXPECT_EQ(animation.hideAnimationConfig(), config.get());

  Record(panel);
  panel.Hide();
  // After 8 of 15 frames the linear hide has the scale at 1 - 8/15, about 0.467. The next 8 frames
  // carry it one past the end.
  Frames(8);
  EXPECT_NEAR(Scale(object).x, 1 - 8.0f / 15, 0.01f) << "linear over 0.25 s";
  Frames(8);
  EXPECT_EQ(Scale(object), Vector3(0));
  // The scale is still 0 straight after the call and needs the config's 15 frames to reach 1, just
  // as with Show.
  panel.ShowImmediately();
  EXPECT_EQ(Scale(object), Vector3(0)) << "both Show calls play the animated show";
  Frames(16);
  EXPECT_EQ(Scale(object), Vector3(1));
  EXPECT_EQ(events, (Events{"start-hide", "end-hide", "start-show", "end-show"}));
}

TEST_F(VisibilityAnimationTest, AClampedElementStaysOnScreenWhileItsParentLeavesIt) {
  SceneObject& parent = SceneObject::Create("Marker Parent");
  SceneObject& marker = SceneObject::Create("Marker");
  marker.transform().SetParent(&parent.transform(), false);
  // This offset is added to the parent's position before clamping: a parent at (100, 100) gives
  // (110, 120). The z of 5 is carried through unclamped.
  marker.transform().setLocalPosition({10, 20, 5});
  {
    engine::InstantiationScope scope;  // the clamp captures its local position when created
    auto& clamp = marker.AddComponent<ScreenClampedUI>();
    clamp.clampTop = clamp.clampBottom = clamp.clampLeft = clamp.clampRight = true;
  }
  // Read at run time so the expected edges follow the screen. The cases need a screen less than
  // 5010 wide and 2020 high, or the marker would not reach the far edges.
  const float width = static_cast<float>(engine::Screen::width());
  const float height = static_cast<float>(engine::Screen::height());
  struct Case {
    Vector3 parentAt;
    Vector3 expected;
  };
  // The second case would stand at (-490, 2020) and the third at (5010, -280), so between them
  // they meet all four edges. The cases share one marker, so each result must come from the
  // captured offset and not from the previous clamped position.
  for (const Case& c : {Case{{100, 100, 0}, {110, 120, 5}}, Case{{-500, 2000, 0}, {0, height, 5}},
                        Case{{5000, -300, 0}, {width, 0, 5}}}) {
    parent.transform().setPosition(c.parentAt);
    Frames(1);
    EXPECT_EQ(marker.transform().position(), c.expected)
        << "parent at " << c.parentAt.x << ", " << c.parentAt.y;
  }
}

}  // namespace
