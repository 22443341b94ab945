/*
 * Runs figures frame by frame and checks the poses and states that result. Parameters, triggers
 * and layer weights are set on the animator, frames are stepped, and bones are read back as
 * transforms. Reading is not neutral: asking an animator for a bone poses the figure and keeps
 * that bone following, so tests about unposed bones find them by walking the hierarchy instead.
 * The last test checks the game's own postures by the height of head and feet.
 */
#include <gtest/gtest.h>

#include <functional>

#include "animation_fixture.h"
#include "engine/canvas/rect_transform.h"

namespace animation_test {
namespace {

using engine::HumanBodyBones;
using engine::Quaternion;
using engine::Vector3;

// Stand comes first and is where a figure starts. The strike does not loop, so it reaches exit
// time 1 once and returns; no transition leads to Crouch. Both transitions have a duration of 0,
// so states change without a cross-fade.
constexpr const char* kStandAndCrouch = R"(
m_Model: MODEL
m_Parameters: [{name: Attack, type: Trigger}]
m_Clips: {strike: {loop: false}}
m_Layers:
  - name: Base
    states:
      - name: Stand
        clip: idle
        transitions: [{to: Strike, duration: 0, conditions: [{parameter: Attack, mode: If}]}]
      - name: Crouch
        clip: crouch_idle
      - name: Strike
        clip: strike
        transitions: [{to: Stand, hasExitTime: true, exitTime: 1, duration: 0}]
)";

TEST_F(AnimationTest, WalkingSwingsTheFeetAndOnlyAFigureWhoseBonesAreHeldIsPosedUndrawn) {
  auto graph = HumanoidGraph();
  engine::Animator& figure = Figure(*graph);
  engine::Animator& unwatched = Figure(*graph, "Unwatched");
  figure.SetFloat("Forward", 0.5f);  // all walk, no idle or run
  unwatched.SetFloat("Forward", 0.5f);
  Frames(1);
  float start = BonePosition(figure, HumanBodyBones::LeftFoot).z;
  // Asking for the thigh makes it a held bone, which from now on follows the figure even though
  // nothing draws it.
  engine::Transform* thigh = figure.GetBoneTransform(HumanBodyBones::LeftUpperLeg);
  const std::string thighName = thigh->sceneObject().name();
  engine::Transform* other = nullptr;
  // Finds the same thigh on the other figure by name. GetBoneTransform would make it a held bone
  // there too and spoil the comparison.
  std::function<void(engine::Transform&)> search = [&](engine::Transform& at) {
    if (at.sceneObject().name() == thighName) other = &at;
    for (size_t i = 0; i < at.childCount(); ++i) search(at.GetChild(i));
  };
  search(unwatched.transform());
  ASSERT_NE(other, nullptr);
  const Quaternion before = thigh->localRotation(), otherBefore = other->localRotation();
  Frames(30);  // half a step cycle
  EXPECT_NE(thigh->localRotation(), before) << "a held bone follows the figure undrawn";
  EXPECT_EQ(other->localRotation(), otherBefore) << "nothing else is posed until it is drawn or asked for";
  float half = BonePosition(figure, HumanBodyBones::LeftFoot).z;
  Frames(30);
  float full = BonePosition(figure, HumanBodyBones::LeftFoot).z;
  EXPECT_GT(start - half, 0.25f) << "the left foot starts forward and swings back";
  EXPECT_NEAR(full, start, 0.03f) << "a cycle later it is forward again";

  // Reads the foot in each of 60 frames and returns the distance between its extremes. The limits
  // start far outside the possible range, so the first reading replaces both.
  auto reach = [&] {  // how far the foot travels over a cycle of either gait
    float low = 1e9f, high = -1e9f;
    for (int i = 0; i < 60; ++i) {
      Frames(1);
      float z = BonePosition(figure, HumanBodyBones::LeftFoot).z;
      low = std::min(low, z);
      high = std::max(high, z);
    }
    return high - low;
  };
  // Measured before the speed changes, as reach() reads the figure as it is at that moment.
  float walking = reach();
  figure.SetFloat("Forward", 1);
  EXPECT_GT(reach(), walking + 0.1f) << "running swings further";
}

// A weapon hangs on the hand: undrawn, the hand and the bones above it are posed each frame exactly as
// a full pose would place them, and the rest of the figure waits until it is drawn or a bone is asked.
TEST_F(AnimationTest, AHeldHandFollowsAsAFullPoseWouldAndTheRestWaitsUntilAsked) {
  auto graph = HumanoidGraph();
  engine::Animator& armed = Figure(*graph, "Armed");
  engine::Animator& posed = Figure(*graph, "Posed");
  for (engine::Animator* figure : {&armed, &posed}) figure->SetFloat("Forward", 0.5f);
  Frames(1);
  engine::Transform* hand = armed.GetBoneTransform(HumanBodyBones::RightHand);
  // The name comes from the posed figure, so the armed one is not asked for its foot before the
  // end of the test.
  const std::string footName = posed.GetBoneTransform(HumanBodyBones::LeftFoot)->sceneObject().name();
  engine::Transform* foot = nullptr;
  std::function<void(engine::Transform&)> search = [&](engine::Transform& at) {
    if (at.sceneObject().name() == footName) foot = &at;
    for (size_t i = 0; i < at.childCount(); ++i) search(at.GetChild(i));
  };
  search(armed.transform());
  ASSERT_NE(foot, nullptr);
  const Quaternion footBefore = foot->localRotation();
  // The figures share a graph and a speed and differ only in where they stand. Adding this offset
  // lets their hands be compared directly.
  const Vector3 offset = armed.transform().position() - posed.transform().position();
  // What hangs on the hand is posed when it is read, however many frames went by unread.
  engine::SceneObject& blade = engine::SceneObject::Create("Blade");
  // The blade takes its place from the hand: its local position is kept, half a unit along the
  // hand's z axis.
  blade.transform().SetParent(hand, false);
  blade.transform().setLocalPosition({0, 0, 0.5f});
  for (int frame = 0; frame < 20; ++frame) {
    Frames(1);
    // The posed figure is fully posed in each frame and serves as the measure for the armed one.
    posed.SkinMatrices();  // as drawing does: the whole figure
    const engine::Transform& posedHand = *posed.GetBoneTransform(HumanBodyBones::RightHand);
    // Blade and hand are read on different frames: the blade alone on frame 5, the hand alone on
    // frame 0, neither on frame 1. A pose that depended on being read each frame would drift away
    // from the measure.
    if (frame % 3 == 2) {
      EXPECT_LT(glm::length(blade.transform().position() - (posedHand.TransformPoint({0, 0, 0.5f}) + offset)),
                1e-4f)
          << "frame " << frame;
      // A quaternion and its negative are the same rotation, so the absolute value of the dot
      // product is compared with 1.
      EXPECT_GT(std::abs(glm::dot(blade.transform().rotation(), posedHand.rotation())), 1 - 1e-5f);
    }
    const Vector3 expected = posedHand.position() + offset;
    if (frame % 2 == 0) {
      EXPECT_LT(glm::length(hand->position() - expected), 1e-4f) << "frame " << frame;
    }
  }
  EXPECT_EQ(foot->localRotation(), footBefore) << "a bone off the held chain waits";
  // The foot was found by walking the hierarchy, so it is the transform this question poses, and
  // its rotation must now differ.
  BonePosition(armed, HumanBodyBones::LeftFoot);
  EXPECT_NE(foot->localRotation(), footBefore) << "asking for a bone poses the whole figure";
}

// The tutorial hand: an interface picture on the bone of a figure without a skin, which nothing draws
// through its bones and nothing asks a bone of. It must tap all the same, and what it writes must hold
// through the rectangle's own placement.
TEST_F(AnimationTest, AnUnskinnedFigureOnTheInterfaceIsPosedEveryFrameAndItsRectanglesKeepThePose) {
  auto graph = GameGraph("tap_hand", "tap_hand");
  engine::SceneObject& hand = engine::SceneObject::CreateWith<engine::RectTransform>("Hand");
  auto& handRect = static_cast<engine::RectTransform&>(hand.transform());
  handRect.setPivot({0.35f, 1});
  handRect.setSizeDelta({64, 64});
  handRect.setAnchoredPosition({30, -6});
  hand.transform().setLocalEulerAngles({0, 0, 20});
  engine::SceneObject& finger = engine::SceneObject::CreateWith<engine::RectTransform>("Finger");
  auto& fingerRect = static_cast<engine::RectTransform&>(finger.transform());
  // The finger is parented before the animator gets its graph, so that the existing child is used
  // as the bone. Otherwise a second child would be made and the picture would stay still.
  finger.transform().SetParent(&hand.transform(), false);
  // Anchored to all corners with no size of its own, the finger's rectangle depends on its
  // parent's, so resizing the hand makes the finger be placed again.
  fingerRect.setAnchorMin({0, 0});
  fingerRect.setAnchorMax({1, 1});
  fingerRect.setPivot({0.35f, 1});
  fingerRect.setSizeDelta({0, 0});
  fingerRect.setAnchoredPosition({0, 0});  // covers the hand, pivot on pivot
  engine::Animator& animator = hand.AddComponent<engine::Animator>();
  animator.setRuntimeAnimatorController(graph.get());
  ASSERT_EQ(hand.transform().childCount(), 1u) << "the picture is the bone: none is made beside it";

  const Vector3 handAt = hand.transform().position();
  float lowY = 1e9f, highY = -1e9f, lowScale = 1e9f, highScale = -1e9f, worldTravel = 0;
  const Vector3 fingerStart = finger.transform().position();
  // At 60 frames a second, 144 frames are 2.4 s. The resize at frame 50 falls within the first
  // tap, and the placement must not overwrite what the animation wrote.
  for (int frame = 0; frame < 144; ++frame) {          // two taps of 1.2 s
    if (frame == 50) handRect.setSizeDelta({80, 80});  // a placement pass in the middle of a tap
    Frames(1);
    const Vector3 local = finger.transform().localPosition();
    // The tap moves along the finger only. The pivots coincide before and after the resize, so any
    // sideways step would come from the placement.
    EXPECT_NEAR(local.x, 0, 1e-4f);
    lowY = std::min(lowY, local.y);
    highY = std::max(highY, local.y);
    lowScale = std::min(lowScale, finger.transform().localScale().x);
    highScale = std::max(highScale, finger.transform().localScale().x);
    worldTravel = std::max(worldTravel, glm::length(finger.transform().position() - fingerStart));
  }
  EXPECT_NEAR(lowY, -14, 0.6f) << "drawn back along the finger";
  EXPECT_NEAR(highY, 0, 0.6f) << "and up to the tap";
  EXPECT_NEAR(lowScale, 0.88f, 0.015f) << "pressed";
  EXPECT_FLOAT_EQ(highScale, 1);
  // Local values could change without the rectangle following, so the distance in the world is
  // checked as well.
  EXPECT_GT(worldTravel, 12) << "the picture moves on screen, not only in its local values";
  // The hand is turned by 20 degrees, resized and animated through its child, but its own pivot
  // must not move.
  EXPECT_EQ(hand.transform().position(), handAt) << "the hand itself stays where it was placed";
  EXPECT_EQ(handRect.anchoredPosition(), engine::Vector2(30, -6));
  EXPECT_TRUE(Errors().empty());
}

TEST_F(AnimationTest, ATriggerTakesItsTransitionOnceAndAResetTriggerTakesNone) {
  auto graph = Graph(kStandAndCrouch);
  engine::Animator& figure = Figure(*graph);
  figure.SetTrigger("Attack");
  // Set and reset with no frame between them, so the transition never gets to see the trigger.
  figure.ResetTrigger("Attack");
  Frames(2);
  EXPECT_EQ(figure.GetCurrentStateName(0), "Stand");

  figure.SetTrigger("Attack");
  Frames(1);
  EXPECT_EQ(figure.GetCurrentStateName(0), "Strike");
  // 40 frames are about 0.67 s, enough for the strike of 0.6 s to end and the figure to return.
  Frames(40);  // the strike of 0.6 s ends and returns
  EXPECT_EQ(figure.GetCurrentStateName(0), "Stand");
  // A trigger left set would start another strike from Stand, and that strike would still be
  // running or just over by now.
  Frames(40);
  EXPECT_EQ(figure.GetCurrentStateName(0), "Stand") << "the trigger was used up";
  EXPECT_TRUE(Errors().empty());
}

TEST_F(AnimationTest, ALayerOfWeightZeroLeavesTheBasePoseAndAFullOneMovesOnlyItsMask) {
  auto graph = HumanoidGraph();
  engine::Animator& plain = Figure(*graph, "Plain");
  engine::Animator& armed = Figure(*graph, "Armed");
  // Only this figure is armed, while both layers still have weight 0. The flag must not show in
  // the pose until the layer counts.
  armed.SetBool("Armed", true);
  int upper = armed.GetLayerIndex("UpperBody");
  ASSERT_EQ(upper, 1);
  EXPECT_EQ(armed.GetLayerWeight(upper), 0) << "as authored";
  Frames(30);
  auto rotation = [](engine::Animator& a, HumanBodyBones b) {
    return a.GetBoneTransform(b)->localRotation();
  };
  EXPECT_EQ(rotation(armed, HumanBodyBones::RightUpperArm), rotation(plain, HumanBodyBones::RightUpperArm));

  armed.SetLayerWeight(upper, 1);
  // Both figures get the full weight, so the Armed flag is the one difference left between them,
  // and it must reach the arm but not the leg.
  plain.SetLayerWeight(upper, 1);
  Frames(1);
  EXPECT_NE(rotation(armed, HumanBodyBones::RightUpperArm), rotation(plain, HumanBodyBones::RightUpperArm));
  EXPECT_EQ(rotation(armed, HumanBodyBones::LeftUpperLeg), rotation(plain, HumanBodyBones::LeftUpperLeg))
      << "the legs are outside the upper body's mask";
}

TEST_F(AnimationTest, UnknownNamesAreWarnedOnceAndChangeNothing) {
  auto graph = Graph(kStandAndCrouch);
  engine::Animator& figure = Figure(*graph);
  figure.SetFloat("Nothing", 1);
  figure.SetFloat("Nothing", 2);
  // Attack exists but as a trigger. A call of the wrong kind must leave the figure in Stand, as an
  // unknown name does.
  figure.SetBool("Attack", true);  // a trigger is not a bool
  figure.Play("Nowhere");
  EXPECT_EQ(figure.GetFloat("Nothing"), 0);
  EXPECT_EQ(figure.GetCurrentStateName(0), "Stand");
  int warnings = 0;
  // The name was used three times, twice to set and once to read, and is warned of once. Each
  // matching message adds 1 to the count.
  for (const auto& entry : log) warnings += entry.message.find("'Nothing'") != std::string::npos;
  EXPECT_EQ(warnings, 1);
  EXPECT_TRUE(Logged(engine::LogType::Warning, "no state 'Nowhere'"));
  EXPECT_TRUE(Errors().empty());
}

}  // namespace
}  // namespace animation_test

namespace animation_test {
namespace {

// Puts a new figure into each posture, lets it run for two seconds, and checks that the head ends
// within a range of heights while the ankles stay above the floor.
TEST_F(AnimationTest, TheGamesGraphCrouchesLiesDownAndFallsWithTheFeetOnTheFloor) {
  auto graph = HumanoidGraph();
  struct Case {
    const char* name;
    std::function<void(engine::Animator&)> set;
    float maxHead, minHead;
    // The fall is watched from its first frame: Play goes straight to Death, so that case sets 0
    // and its feet must hold throughout.
    int settle = 30;  // frames of cross-fade before the feet are watched
  } cases[] = {
      {"standing", [](engine::Animator&) {}, 1.85f, 1.5f},
      {"high cover", [](engine::Animator& a) { a.SetBool("Stealth", true); }, 1.35f, 0.8f},
      {"low cover", [](engine::Animator& a) { a.SetBool("StealthProne", true); }, 0.75f, 0.15f},
      {"crawling", [](engine::Animator& a) { a.SetBool("StealthProne", true), a.SetFloat("StealthMove", 1); },
       0.75f, 0.15f},
      {"dead", [](engine::Animator& a) { a.Play("Death"); }, 0.5f, 0.0f, 0},
  };
  for (const Case& c : cases) {
    engine::Animator& figure = Figure(*graph, c.name);
    c.set(figure);
    // Starts well above any foot, so the first watched frame sets the real value.
    float lowestFoot = 10;
    for (int i = 0; i < 120; ++i) {
      Frames(1);
      for (auto foot : {HumanBodyBones::LeftFoot, HumanBodyBones::RightFoot})
        if (i >= c.settle) lowestFoot = std::min(lowestFoot, BonePosition(figure, foot).y);
    }
    // The head is read once, after 120 frames, so its limits describe the settled posture. Low
    // cover must end between 0.15 and 0.75, too low for standing and too high for lying flat.
    float head = BonePosition(figure, HumanBodyBones::Head).y;
    EXPECT_LT(head, c.maxHead) << c.name;
    EXPECT_GT(head, c.minHead) << c.name;
    // Two hundredths of a unit are allowed below zero; this covers the lowest point of either foot
    // over the watched frames, not just the last one.
    EXPECT_GT(lowestFoot, -0.02f) << c.name << ": the ankles stay above the floor";
    engine::Destroy(&figure.sceneObject(), true);
  }
}

}  // namespace
}  // namespace animation_test
