#pragma once
// Routines for the recurring patterns: a 0-to-1 factor over a duration (plain or through a curve), a
// delay, a repeated interval, running a routine or waiting for a condition and then calling back; and
// shared wait objects, so that hot routines wait without making one each time.

#include <functional>
#include <memory>
#include <unordered_map>

#include "engine/core/curve.h"
#include "engine/core/routine.h"

namespace TarnwickGames {

class CommonCoroutine {
 public:
  /// Calls back with 0 at once, then t / duration each frame (the last may pass 1), then exactly 1.
  /// A duration of 0 or less calls back with 0 and 1 in the first step.
  static engine::Routine LerpFactor(float duration, std::function<void(float)> callback);
  /// LerpFactor with every factor mapped through the curve.
  static engine::Routine LerpAnimation(float duration, engine::AnimationCurve timeCurve,
                                       std::function<void(float)> callback);
  /// Waits `time` seconds (of real time when asked) with a wait of its own, then calls back.
  static engine::Routine Delay(float time, bool waitInRealtime, std::function<void()> callback);
  /// Calls back with 0 at once, then 1, 2, 3 … after each wait of `interval`; the stop condition is asked
  /// after every callback, before every wait.
  static engine::Routine Interval(float interval, bool waitInRealtime, std::function<bool()> stopCondition,
                                  std::function<void(int)> callback);
  /// Runs `enumerator` to its end (an empty one waits a frame), then calls back.
  static engine::Routine Wait(engine::Routine enumerator, std::function<void()> callback);
  /// Waits until the predicate holds (asked once a frame), then calls back when a callback is given.
  static engine::Routine WaitUntil(std::function<bool()> predicate, std::function<void()> callback = {});

  static const std::shared_ptr<const engine::WaitForEndOfFrame>& EndOfFrame();
  static const std::shared_ptr<const engine::WaitForPhysicsStep>& FixedUpdate();
  /// One shared scaled-time wait per duration (exact float keys, never evicted).
  static std::shared_ptr<const engine::WaitForSeconds> GetWaitForSeconds(float seconds);

  /// Drops the cache of waits.
  static void ResetStatics();

 private:
  using TimeIntervalCache = std::unordered_map<float, std::shared_ptr<const engine::WaitForSeconds>>;

  static TimeIntervalCache _timeInterval;  // exact float keys, never evicted
  static const std::shared_ptr<const engine::WaitForEndOfFrame> _endOfFrame;
  static const std::shared_ptr<const engine::WaitForPhysicsStep> _fixedUpdate;
};

}  // namespace TarnwickGames
