#pragma once
// Counts the program's heap allocations (every operator new), so that a benchmark can report how many
// its timed loop makes.

#include <cstdint>

namespace bench {

/// Allocations since the program started.
uint64_t AllocationCount();

}  // namespace bench
