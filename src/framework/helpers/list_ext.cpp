#include "framework/helpers/list_ext.h"

#include <random>

namespace TarnwickGames::Utils::ListExt {

namespace {
std::mt19937& Generator() {
  static std::mt19937 generator;  // the default seed: the same shuffles in every run
  return generator;
}
}  // namespace

int NextIndex(int n) {
  if (n <= 0) return 0;
  return std::uniform_int_distribution<int>(0, n - 1)(Generator());
}

void ResetGenerator() { Generator().seed(std::mt19937::default_seed); }

}  // namespace TarnwickGames::Utils::ListExt
