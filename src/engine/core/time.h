#pragma once
// Frame time. In headless and scripted runs a frame is exactly 1/60 s and the clock follows the frames.

#include <cstdint>

namespace engine {

class Time {
 public:
  static constexpr float kPhysicsStep = 0.02f;  // seconds of game time per physics step

  static float deltaTime() { return s_InPhysicsStep ? kPhysicsStep : s_DeltaTime; }
  static float unscaledDeltaTime() { return s_InPhysicsStep ? kPhysicsStep : s_UnscaledDeltaTime; }
  static float fixedDeltaTime() { return kPhysicsStep; }
  static double time() { return s_Time; }  // scaled seconds since the start
  static double unscaledTime() { return s_UnscaledTime; }
  static float timeScale() { return s_TimeScale; }
  static void setTimeScale(float scale);
  static int64_t frameCount() { return s_FrameCount; }
  static bool inPhysicsStep() { return s_InPhysicsStep; }

  /// The frame loop's side: advances the clocks by one frame of `unscaledSeconds`.
  static void BeginFrame(float unscaledSeconds);
  static void SetInPhysicsStep(bool inStep) { s_InPhysicsStep = inStep; }
  static void Reset();

 private:
  static inline float s_DeltaTime = 0;
  static inline float s_UnscaledDeltaTime = 0;
  static inline double s_Time = 0;
  static inline double s_UnscaledTime = 0;
  static inline float s_TimeScale = 1;
  static inline int64_t s_FrameCount = 0;
  static inline bool s_InPhysicsStep = false;
};

}  // namespace engine
