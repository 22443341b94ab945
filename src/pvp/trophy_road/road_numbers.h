#pragma once
// Numbers that the road's model and its screens share.

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include <fmt/format.h>

namespace TarnwickGames::PvP::TrophyRoad {

/// The amount's place between lo and hi, clamped to [0, 1]; 0 when they are equal.
inline float MedalProgress(float amount, float lo, float hi) {
  if (lo == hi) return 0;
  return std::clamp((amount - lo) / (hi - lo), 0.0f, 1.0f);
}

/// Equal but for rounding: closer than a millionth of the larger magnitude, or than eight times the
/// smallest positive float.
inline bool Approximately(float a, float b) {
  const float scale = std::max(std::abs(a), std::abs(b));
  return std::abs(b - a) < std::max(0.000001f * scale, 8 * std::numeric_limits<float>::denorm_min());
}

/// A medal amount as its shortest exact text: 150, 150.5.
inline std::string FloatText(float value) { return fmt::format("{}", value); }

}  // namespace TarnwickGames::PvP::TrophyRoad
