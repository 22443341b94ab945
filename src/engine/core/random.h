#pragma once
// The engine's shared random generator, seeded once per run (--seed), so that a run repeats.

#include <cstdint>

namespace engine {

class Random {
 public:
  static void InitState(uint64_t seed);
  /// A float in [0, 1], both ends possible.
  static float value();
  /// A float in [min, max], both ends included.
  static float Range(float min, float max);
  /// An integer in [min, max), the upper end excluded; min when the range is empty.
  static int Range(int min, int max);
  static uint32_t NextUInt();

 private:
  static inline uint64_t s_State = 0x853c49e6748fea9bULL;
  static inline uint64_t s_Increment = 0xda3e39cb94b95bdbULL;
};

}  // namespace engine
