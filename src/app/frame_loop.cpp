/*
 * Drives the platform in a fixed order for each frame: poll events, ask for the frame's length,
 * run the world, present, then advance the optional manual clock. Run repeats this until Step
 * answers false.
 */
#include "app/frame_loop.h"

#include "app/platform.h"
#include "app/stop_signals.h"
#include "engine/core/application.h"
#include "engine/core/world.h"

namespace app {

FrameLoop::FrameLoop(Platform& platform, std::optional<int64_t> frameLimit,
                     std::shared_ptr<engine::ManualClock> clock)
    : m_Platform(platform), m_FrameLimit(frameLimit), m_Clock(std::move(clock)) {
  if (m_Clock) m_Start = m_Clock->UtcNow();
}

bool FrameLoop::done() const {
  // A limit of 0 ends the run before its first frame, since 0 >= 0.
  return m_Stopped || engine::Application::quitRequested() || (m_FrameLimit && m_Frames >= *m_FrameLimit);
}

bool FrameLoop::Step() {
  if (done()) return false;
  if (StopSignals::received() && !m_Stopping) {
    m_Stopping = true;
    engine::Application::SetPaused(true);
  }
  m_Platform.PollEvents();
  const double seconds = m_Platform.NextFrameSeconds();
  engine::World::Frame(static_cast<float>(seconds));
  m_Platform.Present();
  ++m_Frames;
  if (m_Clock) {
    // From the start rather than frame by frame, so that rounding to ticks does not add up.
    m_Elapsed += seconds;
    m_Clock->Set(m_Start + engine::TimeSpan::FromSeconds(m_Elapsed));
  }
  // Set only after the frame, so that done() does not cut off the paused one.
  if (m_Stopping) m_Stopped = true;
  return !done();
}

void FrameLoop::Run() {
  while (Step()) {
  }
}

}  // namespace app
