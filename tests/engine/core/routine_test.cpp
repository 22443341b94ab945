// Routines: the first step runs at once, waits take the frames they should, and nested routines and
// errors travel as a person reading the code expects.
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "support/world.h"

namespace {

using namespace engine;

// Drives routines from a component with no behaviour of its own and steps the test world by a
// chosen number of frames. The coroutines write frame numbers, times or flags through pointers
// into locals of the test, which must outlive the routine. The tests start one on the host, call
// Frames, then compare what was written with the frames that passed.
class Host : public Component {};

Routine Count(std::vector<int64_t>* frames, int steps) {
  for (int i = 0; i < steps; ++i) {
    frames->push_back(Time::frameCount());
    YIELD(nullptr);
  }
}

Routine Seconds(std::vector<double>* at) {
  at->push_back(Time::time());
  YIELD(WaitForSeconds(0.5f));
  at->push_back(Time::time());
}

Routine Failing() {
  YIELD(nullptr);
  throw std::runtime_error("the child failed");
}

Routine Parent(bool* caught, bool* resumedAfterChild) {
  std::vector<int64_t> frames;
  // The child writes through a pointer to a local of this coroutine, which stays alive in its
  // frame while it is suspended here.
  YIELD(Count(&frames, 2));
  *resumedAfterChild = frames.size() == 2;
  try {
    YIELD(Failing());
  } catch (const std::runtime_error&) {
    *caught = true;
  }
}

class RoutineTest : public testing_support::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    host = &SceneObject::Create("Host").AddComponent<Host>();
  }
  Host* host = nullptr;
};

TEST_F(RoutineTest, FirstStepRunsAtOnceAndEachYieldTakesAFrame) {
  Frames(1);
  std::vector<int64_t> frames;
  host->StartRoutine(Count(&frames, 3));
  // No frame has passed since the start, so this entry was pushed inside StartRoutine itself.
  EXPECT_EQ(frames, std::vector<int64_t>{1});
  Frames(2);
  EXPECT_EQ(frames, (std::vector<int64_t>{1, 2, 3}));
}

TEST_F(RoutineTest, WaitForSecondsFollowsScaledTimeAndStopsWithTimeScaleZero) {
  std::vector<double> at;
  host->StartRoutine(Seconds(&at));
  Time::setTimeScale(0);
  Frames(60);
  EXPECT_EQ(at.size(), 1u);
  Time::setTimeScale(1);
  // At 1/60 s a frame, 30 frames make the 0.5 s; one more absorbs rounding.
  Frames(31);
  ASSERT_EQ(at.size(), 2u);
  EXPECT_GE(at[1] - at[0], 0.5);
}

TEST_F(RoutineTest, NestedRoutineRunsToItsEndAndItsErrorReachesTheParent) {
  bool caught = false, resumed = false;
  host->StartRoutine(Parent(&caught, &resumed));
  // Three one-frame waits lie ahead, two in Count and one in Failing, so five frames leave slack.
  Frames(5);
  EXPECT_TRUE(resumed);
  EXPECT_TRUE(caught);
  EXPECT_TRUE(Errors().empty());
}

TEST_F(RoutineTest, AnUncaughtErrorEndsTheRoutineAndIsLogged) {
  RoutineHandle handle = host->StartRoutine(Failing());
  Frames(2);
  EXPECT_FALSE(handle.IsRunning());
  EXPECT_TRUE(Logged(LogType::Exception, "the child failed"));
}

TEST_F(RoutineTest, DeactivationStopsRoutinesForGood) {
  std::vector<int64_t> frames;
  RoutineHandle handle = host->StartRoutine(Count(&frames, 100));
  host->sceneObject().SetActive(false);
  host->sceneObject().SetActive(true);
  Frames(3);
  // The single entry is the step run at the start; switching the object back on adds none.
  EXPECT_EQ(frames.size(), 1u);
  EXPECT_FALSE(handle.IsRunning());
}

TEST_F(RoutineTest, EndOfFrameAndPhysicsStepWaits) {
  std::vector<int> order;
  // The vector comes in as a parameter, which the coroutine copies into its own frame; a capture
  // would stay in the lambda object.
  auto endOfFrame = [](std::vector<int>* o) -> Routine {
    YIELD(WaitForEndOfFrame());
    o->push_back(1);
  };
  auto physics = [](std::vector<int>* o) -> Routine {
    YIELD(WaitForPhysicsStep());
    o->push_back(Time::inPhysicsStep() ? 2 : -2);
  };
  host->StartRoutine(endOfFrame(&order));
  host->StartRoutine(physics(&order));
  Frames(1);  // the first end of frame; 1/60 s has not yet reached a physics step
  EXPECT_EQ(order, std::vector<int>{1});
  Frames(1);
  EXPECT_EQ(order, (std::vector<int>{1, 2}));
}

}  // namespace
