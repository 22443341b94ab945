// Sequences: tweens and callbacks run in timeline order, each tween starting from where the one
// before it left off, also when one long frame crosses several of them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tween.h"
#include "support/world.h"

namespace {

using namespace engine;

// Builds timelines from appended and joined tweens, intervals and callbacks, steps the world frame
// by frame or in one jump, and compares the result with what the timeline should have done by
// then. The fixture supplies a new world with one moving object, and a log of names that Watched
// and Call write to, so the order of events can be checked as a plain list. A frame is 1/60 s, so
// 30 frames cover a half-second tween. The logging callbacks hold the fixture's pointer and must
// not run after it is gone.
class SequenceTest : public testing_support::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    transform = &SceneObject::Create("Bag").transform();
  }

  // Forces linear easing so that part-way values can be worked out by hand. The name is captured
  // by copy, because the callbacks run long after the argument is gone.
  Tween Watched(Tween tween, const std::string& name) {
    return tween.SetEase(Ease::Linear)
        .OnStart([this, name] { calls.push_back(name + " start"); })
        .OnComplete([this, name] { calls.push_back(name + " done"); });
  }
  std::function<void()> Call(const std::string& name) {
    return [this, name] { calls.push_back(name); };
  }

  /// Out along x, then up along y, with callbacks between and inside.
  Sequence Build() {
    // Join starts its tween together with the one last appended. The timeline is therefore: "out"
    // from 0 to 0.5 s with "quarter" at 0.25, "between" at 0.5, "up" from 0.5 to 1 with "grow"
    // ending at 0.75, then an empty stretch up to 1.5 s.
    return Tweens::NewSequence()
        .Append(Watched(DoMove(*transform, {1, 0, 0}, 0.5f), "out"))
        .Join(Tweens::DelayedCall(0.25f, Call("quarter")))
        .AppendCallback(Call("between"))
        .Append(Watched(DoMove(*transform, {1, 1, 0}, 0.5f), "up"))
        .Join(Watched(DoScale(*transform, 2, 0.25f), "grow"))
        .AppendInterval(0.5f)
        .OnComplete(Call("sequence done"));
  }

  Transform* transform = nullptr;
  std::vector<std::string> calls;
};

// Several entries fall on the same moment, 0.5 s: the ending tween reports first, then the
// callback, then the two starting tweens in the order they were added.
const std::vector<std::string> kOrder = {"out start",  "quarter",   "out done", "between",      "up start",
                                         "grow start", "grow done", "up done",  "sequence done"};

TEST_F(SequenceTest, TweensAndCallbacksRunInTimelineOrder) {
  Sequence sequence = Build();
  EXPECT_FLOAT_EQ(sequence.Duration(), 1.5f);
  Frames(15);
  EXPECT_NEAR(transform->position().x, 0.5f, 1e-4f);
  EXPECT_EQ(transform->position().y, 0);
  // Now at 0.75 s: "up" is half-way and "grow" has just ended, so the scale is exactly 2.
  Frames(30);
  // The second move started from where the first ended.
  EXPECT_NEAR(transform->position().y, 0.5f, 1e-4f);
  EXPECT_EQ(transform->position().x, 1);
  EXPECT_EQ(transform->localScale(), Vector3(2));
  Frames(15);
  EXPECT_EQ(transform->position(), Vector3(1, 1, 0));
  EXPECT_TRUE(sequence.IsActive());  // the closing interval
  Frames(30);
  EXPECT_FALSE(sequence.IsActive());
  EXPECT_EQ(calls, kOrder);
  EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(SequenceTest, OneLongFrameKeepsTheOrder) {
  Build();
  // One step of 5 s passes the whole 1.5 s timeline, so every start, end and callback has to come
  // out of a single update.
  World::Frame(5);
  EXPECT_EQ(calls, kOrder);
  EXPECT_EQ(transform->position(), Vector3(1, 1, 0));
}

TEST_F(SequenceTest, LoopsReplayTheTimelineFromItsStart) {
  Sequence sequence = Tweens::NewSequence()
                          .AppendInterval(0.25f)
                          .Append(DoLocalMove(*transform, {2, 0, 0}, 0.5f).SetEase(Ease::Linear))
                          .AppendCallback(Call("end of pass"))
                          .SetLoops(3);
  // One pass is 0.25 + 0.5 = 0.75 s, and three passes make 2.25 s.
  EXPECT_FLOAT_EQ(sequence.Duration(), 2.25f);
  Frames(75);  // 1.25 s: the second pass, half-way through its move
  // The second pass begins at 0.75 s and its move at 1 s. Half-way gives x = 1 only if the move
  // replays from its first start, 0; starting from where pass one ended would leave x at 2.
  EXPECT_NEAR(transform->localPosition().x, 1, 1e-3f);
  EXPECT_EQ(calls, std::vector<std::string>{"end of pass"});
  Frames(60);
  EXPECT_EQ(calls.size(), 3u);
  EXPECT_EQ(transform->localPosition().x, 2);
  EXPECT_FALSE(sequence.IsActive());

  // Yoyo plays the second pass backwards, to the start.
  calls.clear();
  Sequence yoyo = Tweens::NewSequence()
                      .Append(DoLocalMove(*transform, {4, 0, 0}, 0.5f).SetEase(Ease::Linear))
                      .SetLoops(2, LoopType::Yoyo);
  Frames(45);
  // The move started at 2, where the earlier sequence left the object. At 0.75 s the way back from
  // 4 is half done, which gives 3.
  EXPECT_NEAR(transform->localPosition().x, 3, 1e-3f);
  Frames(15);
  EXPECT_EQ(transform->localPosition().x, 2);
  EXPECT_FALSE(yoyo.IsActive());
}

TEST_F(SequenceTest, KillingOrCompletingFromACallbackEndsTheWholeSequence) {
  // Declared before it is assigned, so that the callback can capture the handle by reference and
  // find the finished sequence in it when it runs.
  Sequence killed;
  killed = Tweens::NewSequence()
               .Append(Watched(DoLocalMove(*transform, {0, 0, 5}, 1), "a"))
               .Join(Tweens::DelayedCall(0.5f, [&] { killed.Kill(); }))
               .Append(Watched(DoLocalMove(*transform, {0, 0, 9}, 1), "b"));
  Sequence completed = Tweens::NewSequence()
                           .Append(Watched(Tweens::DelayedCall(1, [] {}), "c"))
                           .Join(Tweens::DelayedCall(0.5f, [this] { Tweens::Kill(transform, true); }))
                           .OnComplete(Call("completed"))
                           .SetTarget(transform);
  // Two seconds would be enough for both "a" and "b" to finish, so their missing log entries show
  // a real stop.
  Frames(120);
  // Half of the way to 5, with room for about one frame of movement (5/60 = 0.083).
  EXPECT_NEAR(transform->localPosition().z, 2.5f, 0.1f);
  EXPECT_FALSE(killed.IsActive());
  EXPECT_FALSE(completed.IsActive());
  // The killed sequence's tweens stopped with it; the completed one ran its tween to the end first.
  for (const char* call : {"a start", "c start", "c done", "completed"}) {
    EXPECT_NE(std::find(calls.begin(), calls.end(), call), calls.end()) << call;
  }
  EXPECT_EQ(std::find(calls.begin(), calls.end(), "a done"), calls.end());
  EXPECT_EQ(std::find(calls.begin(), calls.end(), "b start"), calls.end());
  EXPECT_EQ(Tweens::ActiveCount(), 0);
  EXPECT_TRUE(Errors().empty());

  // A sequence that plays is fixed.
  Sequence playing = Tweens::NewSequence().AppendInterval(1);
  // One frame sets the sequence playing; the append after it is refused with a warning.
  Frames(1);
  playing.AppendCallback(Call("late"));
  EXPECT_TRUE(Logged(LogType::Warning, "cannot change"));
  EXPECT_FLOAT_EQ(playing.Duration(), 1);
}

TEST_F(SequenceTest, EasingAppliesToTheWholeTimeline) {
  Tweens::NewSequence()
      .Append(DoLocalMove(*transform, {1, 0, 0}, 0.5f).SetEase(Ease::Linear))
      .Append(DoLocalMove(*transform, {1, 1, 0}, 0.5f).SetEase(Ease::Linear))
      .SetEase(Ease::InQuad);
  Frames(42);  // 0.7 of the time is 0.49 of the timeline: the first move is not yet done
  // 0.49 s into a move of 0.5 s is 0.98 of its way.
  EXPECT_NEAR(transform->localPosition().x, 0.98f, 1e-3f);
  EXPECT_EQ(transform->localPosition().y, 0);
  Frames(18);
  EXPECT_EQ(transform->localPosition(), Vector3(1, 1, 0));
}

TEST_F(SequenceTest, ATweenInsideASequenceEndsWithItsOwner) {
  SceneObject& doomed = SceneObject::Create("Doomed");
  Sequence sequence = Tweens::NewSequence()
                          .Append(DoLocalMove(doomed.transform(), {1, 0, 0}, 0.5f))
                          .Append(Watched(DoLocalMove(*transform, {0, 1, 0}, 0.5f), "survivor"));
  Frames(10);
  Destroy(&doomed);
  // Ten frames have passed already, so 70 in all cover the full second, whether or not the dead
  // tween's share of the time is still waited out.
  Frames(60);
  EXPECT_FALSE(sequence.IsActive());
  EXPECT_EQ(calls, (std::vector<std::string>{"survivor start", "survivor done"}));
  EXPECT_TRUE(Errors().empty());
}

}  // namespace
