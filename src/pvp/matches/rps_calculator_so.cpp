/*
 * Turns a comparison value into its position within its range: in a range from -1 to 1, a value of
 * 0.5 gives 0.75.
 */
#include "pvp/matches/rps_calculator_so.h"

#include <algorithm>

namespace TarnwickGames::PvP {

float RPSCalculatorSO::RPSData::rpsInverseLerp() const {
  const RangeFloatValue range = rpsRange();
  const float min = range.minValue();
  const float max = range.maxValue();
  if (min == max) return 0;
  return std::clamp((rpsValue() - min) / (max - min), 0.0f, 1.0f);
}

}  // namespace TarnwickGames::PvP
