#include <cmath>

#include "engine/core/random.h"
#include "engine/core/time.h"

namespace engine {

void Time::setTimeScale(float scale) {
  // A negative or NaN scale would run time backwards or poison every timer.
  s_TimeScale = std::isfinite(scale) && scale > 0 ? scale : 0.0f;
}

void Time::BeginFrame(float unscaledSeconds) {
  ++s_FrameCount;
  s_UnscaledDeltaTime = unscaledSeconds;
  s_DeltaTime = unscaledSeconds * s_TimeScale;
  s_UnscaledTime += unscaledSeconds;
  s_Time += s_DeltaTime;
}

void Time::Reset() {
  s_DeltaTime = s_UnscaledDeltaTime = 0;
  s_Time = s_UnscaledTime = 0;
  s_TimeScale = 1;
  s_FrameCount = 0;
  s_InPhysicsStep = false;
}

// PCG32: small, fast and the same on every machine.
uint32_t Random::NextUInt() {
  uint64_t old = s_State;
  s_State = old * 6364136223846793005ULL + s_Increment;
  uint32_t shifted = static_cast<uint32_t>(((old >> 18u) ^ old) >> 27u);
  uint32_t rotation = static_cast<uint32_t>(old >> 59u);
  return (shifted >> rotation) | (shifted << ((-rotation) & 31));
}

void Random::InitState(uint64_t seed) {
  s_State = 0;
  s_Increment = (seed << 1u) | 1u;
  NextUInt();
  s_State += 0x853c49e6748fea9bULL ^ seed;
  NextUInt();
}

float Random::value() {
  constexpr uint32_t kSteps = (1u << 24) - 1;  // 24 bits, so that 0 and 1 are both reachable
  return float(NextUInt() >> 8) / float(kSteps);
}

float Random::Range(float min, float max) { return min + (max - min) * value(); }

int Random::Range(int min, int max) {
  if (max <= min) return min;
  uint64_t span = uint64_t(int64_t(max) - int64_t(min));
  return int(int64_t(min) + int64_t((uint64_t(NextUInt()) * span) >> 32));
}

}  // namespace engine
