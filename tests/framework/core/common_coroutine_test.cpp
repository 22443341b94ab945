// Stepped routines: the factor, delay, interval and wait patterns step as promised, waits are shared,
// and the runner keeps one managed routine and its running flag straight, errors included.
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "framework/core/common_coroutine.h"
#include "framework/core/coroutine_runner.h"
#include "support/world.h"

namespace {

using namespace engine;
using TarnwickGames::CommonCoroutine;
using TarnwickGames::CoroutineRunner;

// Starts stepped routines on a bare component or through a runner, advances the world by counted
// frames and checks how often, when and with what values they called back. A routine runs up to
// its first yield inside the call that starts it, so several checks come before any frame has
// passed. Stepping and FailsAfterAFrame supply routines of known length and known failure. The
// runner tests use them to follow one managed routine through being ignored, replaced, stopped,
// finished and failed.
class Host : public Component {};

// Counts before it yields, so the start gives 1 and each frame one more. With count 3 the counter
// reads 3 after two frames, and the routine ends on the third. The counter must outlive the
// routine.
Routine Stepping(int* steps, int count) {
  for (int i = 0; i < count; ++i) {
    ++*steps;
    YIELD(nullptr);
  }
}

// Yields first, so the exception comes in a later frame and not inside the call that starts the
// routine.
Routine FailsAfterAFrame() {
  YIELD(nullptr);
  throw std::runtime_error("the managed routine failed");
}

class CommonCoroutineTest : public testing_support::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    host = &SceneObject::Create("Host").AddComponent<Host>();
  }
  Host* host = nullptr;
};

TEST_F(CommonCoroutineTest, LerpFactorStartsAtZeroStepsEachFrameAndEndsWithExactlyOne) {
  std::vector<float> factors;
  Frames(1);
  host->StartRoutine(CommonCoroutine::LerpFactor(0.5f, [&](float f) { factors.push_back(f); }));
  EXPECT_EQ(factors, std::vector<float>{0.0f});
  // More frames than the half second needs, so a call after the end would show in the count below.
  Frames(40);
  ASSERT_GE(factors.size(), 4u);
  // One frame is 1/60 s, and 1/60 divided by 0.5 is 1/30.
  EXPECT_NEAR(factors[1], 1.0f / 30, 1e-4);
  EXPECT_NEAR(factors[2], 2.0f / 30, 1e-4);
  EXPECT_GE(factors[factors.size() - 2], 1.0f) << "the value that reached 1, then the final 1";
  EXPECT_EQ(factors.back(), 1.0f);
  // The 0 at the start, 30 steps of 1/30, and the closing 1.
  EXPECT_EQ(factors.size(), 32u);
}

TEST_F(CommonCoroutineTest, LerpFactorOfNoDurationCallsBackZeroThenOneInTheFirstStep) {
  for (float duration : {0.0f, -1.0f}) {
    std::vector<float> factors;
    host->StartRoutine(CommonCoroutine::LerpFactor(duration, [&](float f) { factors.push_back(f); }));
    // No frame has run: both calls come from the start itself, also for a negative duration.
    EXPECT_EQ(factors, (std::vector<float>{0.0f, 1.0f})) << "duration " << duration;
  }
}

TEST_F(CommonCoroutineTest, LerpAnimationMapsEveryFactorThroughTheCurve) {
  std::vector<float> values;
  // A duration of 0 gives just the factors 0 and 1, which this curve maps to 10 and 20.
  host->StartRoutine(CommonCoroutine::LerpAnimation(0, AnimationCurve::Linear(0, 10, 1, 20),
                                                    [&](float v) { values.push_back(v); }));
  EXPECT_EQ(values, (std::vector<float>{10.0f, 20.0f}));
}

TEST_F(CommonCoroutineTest, IntervalCallsBackAtOnceThenAfterEachWaitUntilTheStopCondition) {
  std::vector<std::pair<int, double>> calls;
  host->StartRoutine(CommonCoroutine::Interval(
      1, false, [&] { return calls.size() >= 3; }, [&](int n) { calls.emplace_back(n, Time::time()); }));
  // Three calls need only two seconds; the rest of the time would reveal a fourth.
  Frames(60 * 5);
  ASSERT_EQ(calls.size(), 3u);
  EXPECT_EQ(calls[0].first, 0);
  EXPECT_EQ(calls[1].first, 1);
  EXPECT_EQ(calls[2].first, 2);
  // The tolerance is slightly more than one frame, since a wait can only end on a frame.
  EXPECT_NEAR(calls[1].second - calls[0].second, 1.0, 0.02);
  EXPECT_NEAR(calls[2].second - calls[1].second, 1.0, 0.02);
}

TEST_F(CommonCoroutineTest, DelayWaitsInScaledOrRealTime) {
  int scaled = 0, real = 0;
  Time::setTimeScale(0);
  host->StartRoutine(CommonCoroutine::Delay(0.1f, false, [&] { ++scaled; }));
  host->StartRoutine(CommonCoroutine::Delay(0.1f, true, [&] { ++real; }));
  // Ten frames are about 0.17 s of real time, past the 0.1 s delay, while scaled time stands
  // still.
  Frames(10);
  EXPECT_EQ(scaled, 0);
  EXPECT_EQ(real, 1);
}

TEST_F(CommonCoroutineTest, WaitRunsTheRoutineToItsEndOrAFrameForNoneThenCallsBack) {
  int steps = 0, done = 0;
  host->StartRoutine(CommonCoroutine::Wait(Stepping(&steps, 3), [&] { done = steps; }));
  // The inner routine makes its third step on the second frame and ends on the third, when the
  // callback copies the count.
  Frames(3);
  EXPECT_EQ(done, 3);

  int afterEmpty = 0;
  host->StartRoutine(CommonCoroutine::Wait(Routine(), [&] { ++afterEmpty; }));
  EXPECT_EQ(afterEmpty, 0) << "an empty routine still waits a frame";
  Frames(1);
  EXPECT_EQ(afterEmpty, 1);
}

TEST_F(CommonCoroutineTest, WaitUntilCallsBackOnceThePredicateHoldsAndSkipsAMissingCallback) {
  bool ready = false;
  int calls = 0;
  host->StartRoutine(CommonCoroutine::WaitUntil([&] { return ready; }, [&] { ++calls; }));
  // Given no callback, this one must simply end when the predicate holds; the check for errors at
  // the end covers it.
  host->StartRoutine(CommonCoroutine::WaitUntil([&] { return ready; }));
  Frames(2);
  EXPECT_EQ(calls, 0);
  ready = true;
  Frames(1);
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(Errors().empty());
}

TEST_F(CommonCoroutineTest, WaitsForADurationAreSharedAndTheFrameWaitsAreOne) {
  // Compares the wait objects themselves: the same duration has to return the same one.
  EXPECT_EQ(CommonCoroutine::GetWaitForSeconds(0.5f), CommonCoroutine::GetWaitForSeconds(0.5f));
  EXPECT_NE(CommonCoroutine::GetWaitForSeconds(0.5f), CommonCoroutine::GetWaitForSeconds(0.25f));
  EXPECT_EQ(CommonCoroutine::GetWaitForSeconds(0.5f)->seconds, 0.5f);
  EXPECT_EQ(CommonCoroutine::EndOfFrame(), CommonCoroutine::EndOfFrame());
  EXPECT_EQ(CommonCoroutine::FixedUpdate(), CommonCoroutine::FixedUpdate());
}

class CoroutineRunnerTest : public testing_support::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    // With false the runner belongs to the ordinary scene; the last test passes true to have it
    // kept.
    runner = &CoroutineRunner::CreateCoroutineRunner(false);
  }
  CoroutineRunner* runner = nullptr;
};

TEST_F(CoroutineRunnerTest, IgnoreKeepsTheRunningRoutineAndReplaceStopsIt) {
  int a = 0, b = 0, c = 0;
  runner->StartManagedCoroutine(Stepping(&a, 100), CoroutineRunner::InteruptBehaviour::Replace);
  EXPECT_TRUE(runner->IsRunning());
  runner->StartManagedCoroutine(Stepping(&b, 100), CoroutineRunner::InteruptBehaviour::Ignore);
  Frames(2);
  // One step at the start and one in each of the two frames.
  EXPECT_EQ(a, 3);
  EXPECT_EQ(b, 0) << "an ignored routine never runs";

  runner->StartManagedCoroutine(Stepping(&c, 2), CoroutineRunner::InteruptBehaviour::Replace);
  // The new routine took its first step when started. It takes its second in the first frame and
  // ends in the next, which clears the flag.
  Frames(2);
  EXPECT_EQ(a, 3) << "the replaced routine stopped at once";
  EXPECT_EQ(c, 2);
  EXPECT_FALSE(runner->IsRunning()) << "cleared by the routine's own end";

  int d = 0;
  runner->StartManagedCoroutine(Stepping(&d, 1), CoroutineRunner::InteruptBehaviour::Ignore);
  EXPECT_EQ(d, 1) << "after an end, a new routine starts whatever the behaviour";
  // The routine is still waiting at its yield, so it is the stop that clears the flag, without a
  // frame in between.
  runner->StopManagedCoroutine();
  EXPECT_FALSE(runner->IsRunning());
}

TEST_F(CoroutineRunnerTest, AManagedRoutineThatFailsClearsTheRunningFlag) {
  runner->StartManagedCoroutine(FailsAfterAFrame(), CoroutineRunner::InteruptBehaviour::Replace);
  EXPECT_TRUE(runner->IsRunning());
  Frames(1);
  EXPECT_FALSE(runner->IsRunning());
  EXPECT_TRUE(Logged(LogType::Exception, "the managed routine failed"));
  int next = 0;
  // Ignore would turn this routine away if the failed one still counted as running, so its single
  // step proves that the runner is free again.
  runner->StartManagedCoroutine(Stepping(&next, 1), CoroutineRunner::InteruptBehaviour::Ignore);
  EXPECT_EQ(next, 1);
}

TEST_F(CoroutineRunnerTest, ARunnerMadeToLastIsKeptAcrossSceneLoads) {
  EXPECT_EQ(runner->sceneObject().name(), "Coroutine-Runner");
  EXPECT_FALSE(runner->sceneObject().scene()->isKeptObjectsScene());
  EXPECT_TRUE(CoroutineRunner::CreateCoroutineRunner(true).sceneObject().scene()->isKeptObjectsScene());
}

}  // namespace
