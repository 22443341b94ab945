/*
 * Rounds floats up or down at a chosen decimal place and clamps vectors component by component.
 */
#include "framework/helpers/number_helpers.h"

#include <cmath>

namespace Kestrune::Helpers {

float FloatHelper::Ceil(float value, int digits) {
  // With digits 2 the factor is 100, so Ceil takes 1.234 to 123.4, then 124, then 1.24; with
  // digits -1 the factor is 0.1 and 12 becomes 20.
  const float factor = std::pow(10.0f, float(digits));
  return std::ceil(value * factor) / factor;
}

float FloatHelper::Floor(float value, int digits) {
  const float factor = std::pow(10.0f, float(digits));
  return std::floor(value * factor) / factor;
}

engine::Vector3 VectorHelper::Clamp(const engine::Vector3& value, const engine::Vector3& min,
                                    const engine::Vector3& max) {
  return Clamp(value, min, max, Axis::All);
}

engine::Vector3 VectorHelper::Clamp(const engine::Vector3& value, const engine::Vector3& min,
                                    const engine::Vector3& max, Axis axis) {
  engine::Vector3 result = value;
  for (int i = 0; i < 3; ++i) {
    if (!HasAxis(axis, i)) continue;
    // Both tests read the untouched input, and min is tested first, so it wins for a value below
    // both bounds.
    if (value[i] < min[i]) {
      result[i] = min[i];
    } else if (value[i] > max[i]) {
      result[i] = max[i];
    }
  }
  return result;
}

}  // namespace Kestrune::Helpers
