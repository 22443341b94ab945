#include "engine/platform/clock_access.h"

namespace engine {
namespace {

std::shared_ptr<Clock>& Installed() {
  static std::shared_ptr<Clock> clock = std::make_shared<SystemClock>();
  return clock;
}

}  // namespace

Clock& CurrentClock() { return *Installed(); }

void UseClock(std::shared_ptr<Clock> clock) {
  Installed() = clock ? std::move(clock) : std::make_shared<SystemClock>();
}

}  // namespace engine
