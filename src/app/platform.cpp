#include "app/platform.h"

#include <chrono>
#include <cstdlib>
#include <thread>

#include "engine/canvas/screen.h"
#include "engine/core/log.h"
#include "engine/platform/window.h"

namespace app {
namespace {

using Clock = std::chrono::steady_clock;

/// The interface lays itself out for the window's drawable size, which a resize changes.
void FollowWindowSize() {
  const glm::ivec2 size = engine::Window::Size();
  if (size.x != engine::Screen::width() || size.y != engine::Screen::height()) {
    engine::Screen::SetSize(size.x, size.y);
  }
}

// A long stall (a debugger, a suspended process) is not played back as one huge frame.
constexpr double kLongestFrameSeconds = 0.25;

/// The game's window: its events, and frames paced to real time unless they are fixed.
class WindowPlatform : public Platform {
 public:
  WindowPlatform(bool fixedFrames, int width, int height) : m_FixedFrames(fixedFrames) {
    engine::Window::Open({width, height}, "Duskvane", false);
    FollowWindowSize();
  }
  ~WindowPlatform() override { engine::Window::Close(); }

  void PollEvents() override {
    engine::Window::PollEvents();
    FollowWindowSize();
  }
  void Present() override { engine::Window::Present(); }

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

HeadlessPlatform::HeadlessPlatform(int width, int height) {
  engine::Window::Open({width, height}, "Duskvane", true);
  engine::Screen::SetSize(width, height);
}

std::unique_ptr<Platform> MakeDisplayPlatform(bool fixedFrames, int width, int height) {
  return std::make_unique<WindowPlatform>(fixedFrames, width, height);
}

}  // namespace app
