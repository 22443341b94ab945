#include "framework/core/common_coroutine.h"

#include <unordered_map>
#include <utility>

#include "engine/core/time.h"

namespace TarnwickGames {
namespace {

constexpr size_t kWaitCacheCapacity = 100;  // the initial capacity only

std::unordered_map<float, std::shared_ptr<const engine::WaitForSeconds>>& TimeInterval() {
  static std::unordered_map<float, std::shared_ptr<const engine::WaitForSeconds>> cache = [] {
    std::unordered_map<float, std::shared_ptr<const engine::WaitForSeconds>> made;
    made.reserve(kWaitCacheCapacity);
    return made;
  }();
  return cache;
}

}  // namespace

engine::Routine CommonCoroutine::LerpFactor(float duration, std::function<void(float)> callback) {
  float t = 0;
  // A duration of 0 or less would divide 0 by 0: it starts at 0 and ends at 1 in this step.
  callback(duration > 0 ? t / duration : 0.0f);
  while (t < duration) {
    YIELD(nullptr);
    t += engine::Time::deltaTime();
    callback(t / duration);
  }
  callback(1);
}

engine::Routine CommonCoroutine::LerpAnimation(float duration, engine::AnimationCurve timeCurve,
                                               std::function<void(float)> callback) {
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

const std::shared_ptr<const engine::WaitForEndOfFrame>& CommonCoroutine::EndOfFrame() {
  static const auto endOfFrame = std::make_shared<const engine::WaitForEndOfFrame>();
  return endOfFrame;
}

const std::shared_ptr<const engine::WaitForPhysicsStep>& CommonCoroutine::FixedUpdate() {
  static const auto fixedUpdate = std::make_shared<const engine::WaitForPhysicsStep>();
  return fixedUpdate;
}

std::shared_ptr<const engine::WaitForSeconds> CommonCoroutine::GetWaitForSeconds(float seconds) {
  auto& cache = TimeInterval();
  auto it = cache.find(seconds);
  if (it == cache.end()) {
    it = cache.emplace(seconds, std::make_shared<const engine::WaitForSeconds>(seconds)).first;
  }
  return it->second;
}

void CommonCoroutine::ResetStatics() { TimeInterval().clear(); }

}  // namespace TarnwickGames
