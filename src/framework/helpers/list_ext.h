#pragma once
// ListExt: shuffling in place with the helpers' own generator, which is seeded once per run (and again
// when the world is reset), apart from the engine's shared one.

#include <cstddef>
#include <utility>
#include <vector>

namespace TarnwickGames::Utils::ListExt {

/// A number in [0, n) from the shuffling generator; n of 0 or less gives 0.
int NextIndex(int n);
/// Back to the default seed.
void ResetGenerator();

/// Every element ends in a uniformly chosen place; lists of 0 or 1 element stay as they are.
template <typename T>
void Shuffle(std::vector<T>& list) {
  int n = static_cast<int>(list.size());
  while (n > 1) {
    const int k = NextIndex(n);
    --n;
    std::swap(list[size_t(k)], list[size_t(n)]);
  }
}

}  // namespace TarnwickGames::Utils::ListExt
