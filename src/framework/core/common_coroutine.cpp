/*
 * Turns elapsed time or a condition into calls of a callback, and keeps wait objects for sharing.
 * LerpAnimation is built on LerpFactor and Interval on Delay, so the stepping and the choice of
 * clock each sit in one place. Waits per duration are made on first request, while the
 * end-of-frame and physics-step waits are made once as statics.
 */
#include "framework/core/common_coroutine.h"

#include <utility>

#include "engine/core/time.h"

namespace TarnwickGames {
namespace {

constexpr size_t kWaitCacheCapacity = 100;  // the initial capacity only

}  // namespace

CommonCoroutine::TimeIntervalCache CommonCoroutine::_timeInterval = [] {
  TimeIntervalCache made;
  made.reserve(kWaitCacheCapacity);
  return made;
}();
const std::shared_ptr<const engine::WaitForEndOfFrame> CommonCoroutine::_endOfFrame =
    std::make_shared<const engine::WaitForEndOfFrame>();
const std::shared_ptr<const engine::WaitForPhysicsStep> CommonCoroutine::_fixedUpdate =
    std::make_shared<const engine::WaitForPhysicsStep>();

engine::Routine CommonCoroutine::LerpFactor(float duration, std::function<void(float)> callback) {
  float t = 0;
  // A duration of 0 or less would divide 0 by 0: it starts at 0 and ends at 1 in this step.
  callback(duration > 0 ? t / duration : 0.0f);
  // With a duration of 1 and frames of 0.4 the callback gets 0, 0.4, 0.8, 1.2 and, after the loop,
  // 1.
  while (t < duration) {
    YIELD(nullptr);
    t += engine::Time::deltaTime();
    callback(t / duration);
  }
  callback(1);
}

engine::Routine CommonCoroutine::LerpAnimation(float duration, engine::AnimationCurve timeCurve,
                                               std::function<void(float)> callback) {
  // Not a routine itself: it hands back LerpFactor's routine, whose callback owns the curve, so
  // nothing refers to this call's locals after it returns.
  return LerpFactor(duration, [curve = std::move(timeCurve), callback = std::move(callback)](float factor) {
    callback(curve.Evaluate(factor));
  });
}

engine::Routine CommonCoroutine::Delay(float time, bool waitInRealtime, std::function<void()> callback) {
  if (waitInRealtime) {
    YIELD(engine::WaitForSecondsRealtime(time));
  } else {
    YIELD(engine::WaitForSeconds(time));
  }
  callback();
}

engine::Routine CommonCoroutine::Interval(float interval, bool waitInRealtime,
                                          std::function<bool()> stopCondition,
                                          std::function<void(int)> callback) {
  int count = 0;
  if (callback) callback(count);
  while (!stopCondition()) {
    ++count;
    // Delay calls its callback without a check, so it gets this wrapper, which is never empty even
    // when `callback` is. The count is copied: the first tick reports 1, after the 0 sent above.
    std::function<void()> tick = [callback, count] {
      if (callback) callback(count);
    };
    YIELD(Delay(interval, waitInRealtime, std::move(tick)));
  }
}

engine::Routine CommonCoroutine::Wait(engine::Routine enumerator, std::function<void()> callback) {
  if (enumerator) {
    YIELD(std::move(enumerator));
  } else {
    YIELD(nullptr);  // handing back an empty routine would not wait at all
  }
  callback();
}

engine::Routine CommonCoroutine::WaitUntil(std::function<bool()> predicate, std::function<void()> callback) {
  YIELD(engine::WaitUntil(std::move(predicate)));
  if (callback) callback();
}

const std::shared_ptr<const engine::WaitForEndOfFrame>& CommonCoroutine::EndOfFrame() { return _endOfFrame; }

const std::shared_ptr<const engine::WaitForPhysicsStep>& CommonCoroutine::FixedUpdate() {
  return _fixedUpdate;
}

std::shared_ptr<const engine::WaitForSeconds> CommonCoroutine::GetWaitForSeconds(float seconds) {
  auto it = _timeInterval.find(seconds);
  if (it == _timeInterval.end()) {
    it = _timeInterval.emplace(seconds, std::make_shared<const engine::WaitForSeconds>(seconds)).first;
  }
  return it->second;
}

// Waits already handed out stay valid, because their holders share ownership; the next request for
// a duration makes a new one.
void CommonCoroutine::ResetStatics() { _timeInterval.clear(); }

}  // namespace TarnwickGames
