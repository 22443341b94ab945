/*
 * Holds the process-wide clock in a function-local static and answers with it, or with a built-in
 * system clock while none is installed.
 */
#include "engine/platform/clock_access.h"

namespace engine {
namespace {

std::shared_ptr<Clock>& Installed() {
  static std::shared_ptr<Clock> clock;
  return clock;
}

}  // namespace

void SystemTime::Use(std::shared_ptr<Clock> clock) { Installed() = std::move(clock); }

const Clock& SystemTime::clock() {
  static const SystemClock system;
  if (const std::shared_ptr<Clock>& installed = Installed()) return *installed;
  return system;
}

}  // namespace engine
