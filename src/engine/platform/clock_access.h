#pragma once
// Where the game asks the time of day: the system's clock unless the program or a test installs another
// (a manual clock that follows the frames in headless and scripted runs).

#include <memory>

#include "engine/platform/date_time.h"

namespace engine {

class SystemTime {
 public:
  /// Installs a clock; null goes back to the system clock.
  static void Use(std::shared_ptr<Clock> clock);
  static const Clock& clock();
  /// Local time.
  static DateTime Now() { return clock().Now(); }
  static DateTime UtcNow() { return clock().UtcNow(); }
};

}  // namespace engine
