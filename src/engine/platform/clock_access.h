#pragma once
// The game's one clock: game code asks engine::Now() for the local time. The program installs a
// SystemClock, or a ManualClock that follows the frames of a headless run; tests install a ManualClock.

#include <memory>

#include "engine/platform/date_time.h"

namespace engine {

/// The installed clock; a SystemClock until one is set.
Clock& CurrentClock();
/// Installs a clock; null goes back to the system's.
void UseClock(std::shared_ptr<Clock> clock);

/// The installed clock's local and universal time.
inline DateTime Now() { return CurrentClock().Now(); }
inline DateTime UtcNow() { return CurrentClock().UtcNow(); }

}  // namespace engine
