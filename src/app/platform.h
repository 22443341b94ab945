#pragma once
// What the frame loop needs from the machine it runs on: the events that arrived since the last frame, and
// the length of the next frame. The window (next to come) is one of these; until then a run with a display
// is paced to real time without one.

#include <memory>

namespace app {

inline constexpr double kFixedFrameSeconds = 1.0 / 60.0;  // a headless or scripted frame

class Platform {
 public:
  virtual ~Platform() = default;
  /// Feeds what happened since the last frame (window events, pointer, keys) to the engine.
  virtual void PollEvents() = 0;
  /// The length of the frame about to run, in seconds. A paced platform waits here until it is due.
  virtual double NextFrameSeconds() = 0;
};

/// Frames of exactly 1/60 s that follow each other without waiting.
class HeadlessPlatform : public Platform {
 public:
  void PollEvents() override {}
  double NextFrameSeconds() override { return kFixedFrameSeconds; }
};

/// Whether a window could be opened: DISPLAY or WAYLAND_DISPLAY is set.
bool HasDisplay();

/// The platform of a run with a display. With `fixedFrames` (a scripted run) frames are 1/60 s and nothing
/// waits; otherwise frames are paced to 60 a second of real time.
std::unique_ptr<Platform> MakeDisplayPlatform(bool fixedFrames);

}  // namespace app
