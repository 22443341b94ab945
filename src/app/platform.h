#pragma once
// What the frame loop needs from the machine it runs on: the events that arrived since the last frame, the
// length of the next frame, and showing what a frame drew. A run with a display has the game's window; a
// headless run has none, and draws only for screenshots.

#include <memory>

#include "app/options.h"

namespace app {

inline constexpr double kFixedFrameSeconds = 1.0 / 60.0;  // a headless or scripted frame

class Platform {
 public:
  virtual ~Platform() = default;
  /// Feeds what happened since the last frame (window events, pointer, keys) to the engine.
  virtual void PollEvents() = 0;
  /// The length of the frame about to run, in seconds. A paced platform waits here until it is due.
  virtual double NextFrameSeconds() = 0;
  /// Shows the frame that has just been drawn.
  virtual void Present() {}
};

/// Frames of exactly 1/60 s that follow each other without waiting.
class HeadlessPlatform : public Platform {
 public:
  /// Screenshots are taken at this size, in pixels.
  explicit HeadlessPlatform(int width = kDefaultWidth, int height = kDefaultHeight);
  void PollEvents() override {}
  double NextFrameSeconds() override { return kFixedFrameSeconds; }
};

/// Whether a window could be opened: DISPLAY or WAYLAND_DISPLAY is set.
bool HasDisplay();

/// The platform of a run with a display: the game's window at that size in pixels. With `fixedFrames` (a
/// scripted run) frames are 1/60 s and nothing waits; otherwise frames are paced to 60 a second of real
/// time. Throws engine::WindowError when no window can open.
std::unique_ptr<Platform> MakeDisplayPlatform(bool fixedFrames, int width = kDefaultWidth,
                                              int height = kDefaultHeight);

}  // namespace app
