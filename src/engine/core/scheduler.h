#pragma once
// The engine's side of routines: who owns them, what each waits for, and when it is stepped.

#include <memory>
#include <vector>

#include "engine/core/routine.h"

namespace engine {

struct RoutineState {
  ObjectHandle owner;
  std::vector<Routine> stack;  // the running routine and, above it, those it waits for
  Wait wait;
  double resumeAt = 0;  // for timed waits: scaled or unscaled seconds
  int64_t steppedFrame = -1;
  bool stopped = false;
  bool finished = false;
  bool stepping = false;
};

class Scheduler {
 public:
  enum class Phase { Frame, PhysicsStep, EndOfFrame };

  static RoutineHandle Start(const Object* owner, Routine routine);
  static void Stop(const RoutineHandle& handle);
  static void StopAllOf(ObjectHandle owner);
  static void Resume(Phase phase);
  static size_t RunningCount();
  static void Reset();

 private:
  static void Advance(RoutineState& state);
  static bool Ready(RoutineState& state, Phase phase);
  static void Finish(RoutineState& state);
};

}  // namespace engine
