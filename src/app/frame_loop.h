#pragma once
// Runs frames until the run ends: --frames reached, Application::Quit, or a stop signal (after which one
// paused frame still runs, so that what saves on pause has its frame).

#include <cstdint>
#include <memory>
#include <optional>

#include "engine/platform/date_time.h"

namespace app {

class Platform;

class FrameLoop {
 public:
  /// `clock`, when given, starts at the first frame's time and advances by each frame's length.
  FrameLoop(Platform& platform, std::optional<int64_t> frameLimit,
            std::shared_ptr<engine::ManualClock> clock);

  /// Runs one frame unless the run has ended. False once it has.
  bool Step();
  /// Runs frames until the run ends.
  void Run();
  /// Whether the run has ended: no frame runs any more.
  bool done() const;
  int64_t frames() const { return m_Frames; }

 private:
  Platform& m_Platform;
  std::optional<int64_t> m_FrameLimit;
  std::shared_ptr<engine::ManualClock> m_Clock;
  engine::DateTime m_Start;  // the clock's universal time at the first frame
  double m_Elapsed = 0;      // seconds since the first frame
  int64_t m_Frames = 0;
  bool m_Stopping = false;  // a stop signal arrived: this is the last frame
  bool m_Stopped = false;
};

}  // namespace app
