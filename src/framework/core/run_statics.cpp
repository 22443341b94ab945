/*
 * Holds the reset functions in a function-local static, so one can be added even during static
 * initialization.
 */
#include "framework/core/run_statics.h"

#include <algorithm>
#include <vector>

namespace framework {
namespace {

std::vector<void (*)()>& Resets() {
  static std::vector<void (*)()> resets;
  return resets;
}

}  // namespace

void AddStaticReset(void (*reset)()) {
  auto& resets = Resets();
  if (std::find(resets.begin(), resets.end(), reset) == resets.end()) resets.push_back(reset);
}

void ResetStatics() {
  // Runs over a copy, so a reset that adds another cannot invalidate the loop; the added one first
  // runs at the next reset.
  for (void (*reset)() : std::vector<void (*)()>(Resets())) reset();
}

}  // namespace framework
