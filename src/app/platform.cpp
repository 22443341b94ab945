#include "app/platform.h"

#include <chrono>
#include <cstdlib>
#include <thread>

#include "engine/core/log.h"

namespace app {
namespace {

using Clock = std::chrono::steady_clock;

// A long stall (a debugger, a suspended process) is not played back as one huge frame.
constexpr double kLongestFrameSeconds = 0.25;

/// Stands in for the window: there are no events yet, only the pacing.
class WindowlessPlatform : public Platform {
 public:
  explicit WindowlessPlatform(bool fixedFrames) : m_FixedFrames(fixedFrames) {
    engine::Log::Info("The window is not there yet: running without one");
  }

  void PollEvents() override {}

  double NextFrameSeconds() override {
    if (m_FixedFrames) return kFixedFrameSeconds;
    const auto frame =
        std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(kFixedFrameSeconds));
    Clock::time_point now = Clock::now();
    if (m_Started) {
      Clock::time_point due = m_Last + frame;
      if (now < due) {
        std::this_thread::sleep_until(due);
        now = Clock::now();
      }
    }
    double seconds = m_Started ? std::chrono::duration<double>(now - m_Last).count() : kFixedFrameSeconds;
    m_Started = true;
    m_Last = now;
    return std::min(seconds, kLongestFrameSeconds);
  }

 private:
  bool m_FixedFrames;
  bool m_Started = false;
  Clock::time_point m_Last;
};

bool IsSet(const char* name) {
  const char* value = std::getenv(name);
  return value && *value;
}

}  // namespace

bool HasDisplay() { return IsSet("DISPLAY") || IsSet("WAYLAND_DISPLAY"); }

std::unique_ptr<Platform> MakeDisplayPlatform(bool fixedFrames) {
  return std::make_unique<WindowlessPlatform>(fixedFrames);
}

}  // namespace app
