// Tweens: they land on their end values on time, loop, follow the clock they were given, end with their
// owner, and survive whatever their callbacks do to them.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tween.h"
#include "support/world.h"

namespace {

using namespace engine;

// Creates single tweens on a transform or on plain variables, advances the world by counted frames
// of 1/60 s and checks values, callbacks and handles at exact moments. Number is the usual
// subject: it drives the fixture's own value, linearly, so the expected number at a given frame is
// simple arithmetic. Callbacks append to a shared log, which shows their order as well as their
// absence. Since tweens made by Number share one variable, a test that runs two of them at once
// cannot judge either by that value.
class TweenTest : public testing_support::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    object = &SceneObject::Create("Mover");
  }

  /// A linear tween of `value` from 0 to `end`.
  Tween Number(float end, float duration) {
    // The start value comes from the getter and not from an argument, so a test that needs to
    // start at 0 has to reset the variable before the tween starts.
    return Tweens::To<float>([this] { return value; }, [this](float v) { value = v; }, end, duration)
        .SetEase(Ease::Linear);
  }

  SceneObject* object = nullptr;
  float value = 0;
  std::vector<std::string> calls;
};

TEST_F(TweenTest, AMoveReachesItsEndExactlyOnItsLastFrame) {
  Transform& transform = object->transform();
  transform.setPosition({0.1f, 0, 0});
  const Vector3 end{0.7f, -3.3f, 12.9f};
  int completions = 0;
  Tween move = DoMove(transform, end, 0.5f).SetEase(Ease::InOutCubic).OnComplete([&] { ++completions; });
  EXPECT_FLOAT_EQ(move.Duration(), 0.5f);

  // 0.5 s is 30 frames. After 29 the move must still be running, and the 30th must end it, with no
  // extra frame for rounding.
  Frames(29);
  EXPECT_NE(transform.position(), end);
  EXPECT_TRUE(move.IsActive());
  EXPECT_EQ(completions, 0);
  Frames(1);
  // Compared without tolerance: the end value itself has to be written, not a sum of start and
  // scaled difference that may be off in the last bit.
  EXPECT_EQ(transform.position(), end);
  EXPECT_EQ(completions, 1);
  EXPECT_FALSE(move.IsActive());
  EXPECT_EQ(Tweens::ActiveCount(), 0);

  // The finished handle stays inert, also once its record serves a new tween.
  Tween next = Number(1, 1);
  // If the old handle reached the new tween, Kill would end it, the delay of 5 s would hold the
  // value at 0, or the new callback would raise completions to 11.
  move.Kill();
  move.SetDelay(5).OnComplete([&] { completions += 10; });
  EXPECT_TRUE(next.IsActive());
  Frames(60);
  EXPECT_EQ(value, 1);
  EXPECT_EQ(completions, 1);
  EXPECT_TRUE(Errors().empty());
}

TEST_F(TweenTest, LoopsRestartRunBackwardsOrAddUp) {
  struct Case {
    LoopType type;
    // Loops run from 0 to 1. At 1.5 loops, Restart and Yoyo are both at 0.5 and Incremental is at
    // 1 + 0.5; at the end, Yoyo is back at 0 and Incremental has added up to 2.
    float atHalf, atEnd;  // after 1.5 loops and after 2 loops
  };
  for (const Case& c : {Case{LoopType::Restart, 0.5f, 1}, Case{LoopType::Yoyo, 0.5f, 0},
                        Case{LoopType::Incremental, 1.5f, 2}}) {
    value = 0;
    Tween tween = Number(1, 0.5f).SetLoops(2, c.type);
    Frames(30);
    // The moment between two loops counts as the start of the second: Restart has jumped back to
    // 0, while Yoyo begins its way back at 1 and Incremental goes on from 1.
    EXPECT_NEAR(value, c.type == LoopType::Restart ? 0 : 1, 1e-5f) << int(c.type);  // loop 2 begins
    Frames(15);
    EXPECT_NEAR(value, c.atHalf, 1e-4f) << int(c.type);
    Frames(15);
    EXPECT_EQ(value, c.atEnd) << int(c.type);
    EXPECT_FALSE(tween.IsActive());
  }

  // Endless yoyo: still going after many loops; killing it with completion ends it at the end of the
  // current loop.
  value = 0;
  bool completed = false;
  Tween endless =
      Number(1, 0.5f).SetLoops(-1, LoopType::Yoyo).SetTarget(object).OnComplete([&] { completed = true; });
  // 615 frames at 30 per loop are 20.5 loops, so the value is half-way through loop 21. Odd loops
  // run forwards, hence the end at 1 after the kill.
  Frames(15 + 60 * 10);
  EXPECT_TRUE(endless.IsActive());
  EXPECT_TRUE(std::isinf(endless.Duration()));
  EXPECT_NEAR(value, 0.5f, 1e-3f);
  EXPECT_EQ(Tweens::Kill(object, true), 1);
  EXPECT_TRUE(completed);
  EXPECT_EQ(value, 1);  // loop 21 runs forwards
  EXPECT_FALSE(endless.IsActive());
}

TEST_F(TweenTest, UnscaledTweensAndDelayedCallsRunWhileTimeStandsStill) {
  Time::setTimeScale(0);
  float unscaled = 0;
  Number(1, 0.5f);
  Tweens::To<float>([&] { return unscaled; }, [&](float v) { unscaled = v; }, 1, 0.5f).SetUpdate(true);
  bool realtimeCall = false, gameTimeCall = false;
  // Without a third argument the delayed call counts real time; passing false, as the next one
  // does, ties it to game time.
  Tweens::DelayedCall(0.25f, [&] { realtimeCall = true; });
  Tweens::DelayedCall(
      0.25f, [&] { gameTimeCall = true; }, false);
  Frames(30);
  EXPECT_EQ(value, 0);
  EXPECT_EQ(unscaled, 1);
  EXPECT_TRUE(realtimeCall);
  EXPECT_FALSE(gameTimeCall);

  Time::setTimeScale(2);
  // 15 frames at double speed are 0.5 s of game time, just enough for the tween that stood still
  // until now.
  Frames(15);
  EXPECT_EQ(value, 1);
  EXPECT_TRUE(gameTimeCall);
}

TEST_F(TweenTest, DelayPostponesTheStartAndTheReadingOfTheStartValue) {
  Number(10, 0.5f).SetDelay(0.5f).OnStart([&] { calls.push_back("start"); });
  Frames(20);
  value = 4;  // changed during the delay: the tween starts from here
  Frames(9);
  EXPECT_TRUE(calls.empty());
  // 45 frames in all: 0.5 s of delay and half of the tween. Half-way from 4 to 10 is 7; a start
  // value read at creation would give 5.
  Frames(16);
  EXPECT_EQ(calls, std::vector<std::string>{"start"});
  EXPECT_NEAR(value, 7, 1e-3f);
  Frames(15);
  EXPECT_EQ(value, 10);
}

TEST_F(TweenTest, AnOwnersDestructionKillsItsTweensSilentlyButDeactivationDoesNot) {
  Transform& transform = object->transform();
  Tween move = DoMove(transform, {10, 0, 0}, 1).OnComplete([&] { calls.push_back("complete"); });
  Tween scale = DoScale(transform, 2, 1).OnComplete([&] { calls.push_back("scaled"); });
  // This tween only writes the fixture's variable, so the link is its sole tie to the object.
  Tween linked = Number(1, 1).SetLink(object);
  Tween other = Number(1, 5);

  object->SetActive(false);
  Frames(30);
  // Out-quad at half time is 1 - 0.5 * 0.5 = 0.75, and 0.75 of 10 is 7.5.
  EXPECT_NEAR(transform.position().x, 7.5f, 1e-3f);  // out-quad, and on while the owner is inactive

  Destroy(object);
  Frames(1);
  EXPECT_FALSE(move.IsActive());
  EXPECT_FALSE(scale.IsActive());
  EXPECT_FALSE(linked.IsActive());
  EXPECT_TRUE(other.IsActive());
  // Long enough for the one-second tweens to have completed, had they lived, so the empty log
  // shows that no completion was called.
  Frames(60);
  EXPECT_TRUE(calls.empty());
  EXPECT_TRUE(Errors().empty());
}

TEST_F(TweenTest, KillingByTargetStopsOnlyThatTargetsTweens) {
  SceneObject& second = SceneObject::Create("Second");
  Tween a = DoLocalMove(object->transform(), {1, 0, 0}, 1);
  Tween b = DoScale(object->transform(), 2, 1);
  Tween c = DoLocalMove(second.transform(), {1, 0, 0}, 1);
  Frames(10);
  // The transform tweens have the transform as their target, not its scene object, and Kill
  // returns how many it stopped.
  EXPECT_EQ(Tweens::Kill(&object->transform()), 2);
  EXPECT_FALSE(a.IsActive());
  EXPECT_FALSE(b.IsActive());
  EXPECT_TRUE(c.IsActive());
  const Vector3 stopped = object->transform().localPosition();
  Frames(60);
  EXPECT_EQ(object->transform().localPosition(), stopped);
  EXPECT_EQ(second.transform().localPosition(), Vector3(1, 0, 0));

  // Killed with completion: the end value and the completion first.
  Tween d = DoScale(second.transform(), 3, 1).OnComplete([&] { calls.push_back("complete"); });
  // No frame has run since the tween was made, yet it still gets its end value and its completion.
  Tweens::Kill(&second.transform(), true);
  EXPECT_EQ(second.transform().localScale(), Vector3(3));
  EXPECT_EQ(calls, std::vector<std::string>{"complete"});
  EXPECT_FALSE(d.IsActive());
}

TEST_F(TweenTest, RotationsTakeTheShortWayAndCountersStayWhole) {
  Tween turn = DoRotate(object->transform(), EulerToQuaternion({0, 270, 0}), 1).SetEase(Ease::Linear);
  Frames(30);
  // 270 degrees one way is 90 the other: half-way is -45.
  EXPECT_NEAR(object->transform().eulerAngles().y, 315, 0.1f);
  Frames(30);
  EXPECT_FALSE(turn.IsActive());
  // A quaternion and its negative are the same rotation, so the absolute value of the dot product
  // is what has to be 1.
  EXPECT_NEAR(glm::abs(glm::dot(object->transform().rotation(), EulerToQuaternion({0, 270, 0}))), 1, 1e-5f);

  int coins = 0;
  std::vector<int> shown;
  Tweens::To<int>([&] { return coins; }, [&](int v) { coins = v, shown.push_back(v); }, 7, 0.5f)
      .SetEase(Ease::Linear);
  Frames(30);
  EXPECT_EQ(coins, 7);
  // The first update is 1/30 of the way to 7, about 0.23, which must show as 0.
  EXPECT_EQ(shown.front(), 0);
  EXPECT_TRUE(std::is_sorted(shown.begin(), shown.end()));

  Color color = Color::Clear();
  Tweens::To<Color>([&] { return color; }, [&](Color c) { color = c; }, Color::White(), 0.5f);
  Frames(30);
  EXPECT_EQ(color, Color::White());
}

TEST_F(TweenTest, ZeroAndNaNDurationsCompleteOnTheFirstUpdateWithTheEndValue) {
  // Even with game time stopped, a tween of no length has to finish on its first update.
  Time::setTimeScale(0);
  for (float duration : {0.0f, std::numeric_limits<float>::quiet_NaN(), -1.0f}) {
    value = 0;
    calls.clear();
    Tween tween = Number(3, duration).OnStart([&] { calls.push_back("start"); }).OnComplete([&] {
      calls.push_back("complete");
    });
    EXPECT_EQ(value, 0);  // nothing happens before the update
    // Negative and NaN durations are taken as 0. A NaN let through would make every later
    // comparison with the elapsed time false.
    EXPECT_EQ(tween.Duration(), 0);
    Frames(1);
    EXPECT_EQ(value, 3);
    EXPECT_EQ(calls, (std::vector<std::string>{"start", "complete"}));
    EXPECT_FALSE(tween.IsActive());
  }
}

TEST_F(TweenTest, CallbacksMayKillOrCompleteTheirOwnTween) {
  int updates = 0;
  Tween killer = Number(1, 1);
  // The handle is captured by reference and is killed during the third update. A plain Kill skips
  // the completion, so "killer completed" must not appear in the log.
  killer.OnUpdate([&] {
    if (++updates == 3) killer.Kill();
  });
  killer.OnComplete([&] { calls.push_back("killer completed"); });

  int completerUpdates = 0;
  Tween completer = Tweens::To<float>([] { return 0.0f; }, [](float) {}, 1, 1).SetLoops(-1).SetTarget(object);
  completer.OnUpdate([&] {
    ++completerUpdates;
    // Matches the second tween only, since the first was given no target. The tween loops without
    // end, so this call is what completes it.
    Tweens::Kill(object, true);
  });
  completer.OnComplete([&] { calls.push_back("completed"); });

  Frames(60);
  EXPECT_EQ(updates, 3);
  EXPECT_FALSE(killer.IsActive());
  EXPECT_EQ(completerUpdates, 1);  // sending it to its end from its own update does not update it again
  EXPECT_EQ(calls, std::vector<std::string>{"completed"});
  EXPECT_EQ(Tweens::ActiveCount(), 0);
  EXPECT_TRUE(Errors().empty());
}

TEST_F(TweenTest, AThrowingCallbackIsLoggedAndTheTweenGoesOn) {
  Tween tween = Number(1, 0.5f).OnUpdate([] { throw std::runtime_error("bad update"); });
  tween.OnComplete([&] { calls.push_back("complete"); }).SetTarget(object);
  Frames(30);
  EXPECT_EQ(value, 1);
  EXPECT_EQ(calls, std::vector<std::string>{"complete"});
  // One error for each of the 30 updates: the exception is caught every time and neither stops the
  // tween nor silences the callback.
  ASSERT_EQ(Errors().size(), 30u);
  EXPECT_NE(Errors().front().message.find("bad update"), std::string::npos);
  // The target's name appears in the logged context, which is why the tween was given one.
  EXPECT_NE(Errors().front().context.find("Mover"), std::string::npos);

  // A failing setter ends its tween cleanly.
  Tween broken =
      Tweens::To<float>([] { return 0.0f; }, [](float) { throw std::runtime_error("bad set"); }, 1, 1);
  Frames(5);
  EXPECT_FALSE(broken.IsActive());
  EXPECT_TRUE(Logged(LogType::Exception, "bad set"));
}

TEST_F(TweenTest, ACallbackThatDestroysTheTargetEndsItsTweenSafely) {
  SceneObject& doomed = SceneObject::Create("Doomed");
  // The object goes away during the tween's own update, while that tween is still being processed.
  Tween tween = DoMove(doomed.transform(), {5, 0, 0}, 1).OnUpdate([&] { Destroy(&doomed, true); });
  tween.OnComplete([&] { calls.push_back("complete"); });
  // A new tween made inside a callback starts on the next update.
  Tween spawner = Tweens::DelayedCall(0.1f, [&] { Number(2, 0.1f); });
  Frames(30);
  EXPECT_FALSE(tween.IsActive());
  EXPECT_FALSE(spawner.IsActive());
  EXPECT_EQ(value, 2);
  EXPECT_TRUE(calls.empty());
  EXPECT_TRUE(Errors().empty());
}

TEST_F(TweenTest, TheWorldsResetDropsEveryTween) {
  bool called = false;
  Tween tween = Number(1, 1).OnComplete([&] { called = true; });
  engine::World::Reset();
  EXPECT_FALSE(tween.IsActive());
  EXPECT_EQ(Tweens::ActiveCount(), 0);
  // Without the reset the tween would complete within these 60 frames.
  Frames(60);
  EXPECT_FALSE(called);
}

}  // namespace
