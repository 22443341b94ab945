#pragma once
// What the frame loop needs from the machine it runs on: the events that arrived since the last frame, the
// length of the next frame, and showing what a frame drew. A run with a display has the game's window; a
// headless run has none, and draws only for screenshots.

#include <chrono>
#include <memory>
#include <optional>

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

/// When the frames of a paced window are due: at the application's target frame rate, or 60 a second
/// while it asks for none. Between frames the window sleeps.
class FramePacer {
 public:
  using Clock = std::chrono::steady_clock;
  static constexpr int kDefaultFrameRate = 60;

  /// When the next frame may start; none before the first.
  std::optional<Clock::time_point> Due() const;
  /// A frame starts at `now`: its length in seconds, at most a quarter of a second.
  double Start(Clock::time_point now);

 private:
  std::optional<Clock::time_point> m_Last;
};

/// Whether a window could be opened: DISPLAY or WAYLAND_DISPLAY is set.
bool HasDisplay();

/// The platform of a run with a display: the game's window at that size in pixels. With `fixedFrames` (a
/// scripted run) frames are 1/60 s and nothing waits; otherwise frames are paced by a FramePacer, and
/// the application's vertical-sync setting holds for the window. Throws engine::WindowError when no window
/// can open.
std::unique_ptr<Platform> MakeDisplayPlatform(bool fixedFrames, int width = kDefaultWidth,
                                              int height = kDefaultHeight);

}  // namespace app
