#pragma once
// What the seeded runs of the real program share in choosing and naming their cases: a number that the
// environment may set, and a test name made of a run's fixture, scene and seed.

#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>

namespace robustness {

/// The whole number in the environment variable `name`; nothing when it is unset or empty.
inline std::optional<uint64_t> FromEnvironment(const char* name) {
  const char* text = std::getenv(name);
  if (!text || !*text) return std::nullopt;
  return std::strtoull(text, nullptr, 10);
}

/// "shop_RobustShop_Seed1"; a run on the game's content as it is has no fixture part.
inline std::string RunName(const std::string& fixture, const std::string& scene, uint64_t seed) {
  std::string name = (fixture.empty() ? "" : fixture + "_") + scene + "_Seed" + std::to_string(seed);
  for (char& c : name)
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  return name;
}

}  // namespace robustness
