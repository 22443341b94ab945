#include "app/platform.h"

#include <chrono>
#include <cstdlib>
#include <thread>

#include "engine/canvas/screen.h"
#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/platform/window.h"

namespace app {
namespace {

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
    FollowVSync();
    if (const auto due = m_Pacer.Due(); due && FramePacer::Clock::now() < *due)
      std::this_thread::sleep_until(*due);
    return m_Pacer.Start(FramePacer::Clock::now());
  }

 private:
  /// The application may change its vertical-sync setting at any frame.
  void FollowVSync() {
    const int wanted = engine::Application::vSyncCount();
    if (wanted == m_VSync) return;
    m_VSync = wanted;
    if (!engine::Window::SetSwapInterval(wanted)) {
      engine::Log::Infof("The display driver keeps its own vertical sync; {} blanks a frame were asked for",
                         wanted);
    }
  }

  bool m_FixedFrames;
  FramePacer m_Pacer;
  int m_VSync = 1;  // the window opens waiting for each blank
};

bool IsSet(const char* name) {
  const char* value = std::getenv(name);
  return value && *value;
}

}  // namespace

std::optional<FramePacer::Clock::time_point> FramePacer::Due() const {
  if (!m_Last) return std::nullopt;
  const int rate =
      engine::Application::targetFrameRate() > 0 ? engine::Application::targetFrameRate() : kDefaultFrameRate;
  return *m_Last + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / rate));
}

double FramePacer::Start(Clock::time_point now) {
  const double seconds = m_Last ? std::chrono::duration<double>(now - *m_Last).count() : kFixedFrameSeconds;
  m_Last = now;
  return std::min(seconds, kLongestFrameSeconds);
}

bool HasDisplay() { return IsSet("DISPLAY") || IsSet("WAYLAND_DISPLAY"); }

HeadlessPlatform::HeadlessPlatform(int width, int height) {
  engine::Window::Open({width, height}, "Duskvane", true);
  engine::Screen::SetSize(width, height);
}

std::unique_ptr<Platform> MakeDisplayPlatform(bool fixedFrames, int width, int height) {
  return std::make_unique<WindowPlatform>(fixedFrames, width, height);
}

}  // namespace app
