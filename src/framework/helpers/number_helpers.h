#pragma once
// FloatHelper, IntHelper and VectorHelper: range tests that include both ends, rounding to decimals,
// a step function, and per-component clamps.

#include "engine/core/math.h"
#include "framework/helpers/axis.h"

namespace Kestrune::Helpers {

namespace FloatHelper {
inline bool IsValidRange(float value, float min, float max) { return min <= value && value <= max; }
/// Up to `digits` decimals; negative digits round to tens, hundreds and so on.
float Ceil(float value, int digits);
float Floor(float value, int digits);
inline float Step(float value, float threshold) { return value >= threshold ? 1.0f : 0.0f; }
}  // namespace FloatHelper

namespace IntHelper {
/// Both ends included: not a half-open index test.
inline bool IsValidRange(int index, int min, int max) { return min <= index && index <= max; }
}  // namespace IntHelper

namespace VectorHelper {
engine::Vector3 Clamp(const engine::Vector3& value, const engine::Vector3& min, const engine::Vector3& max);
/// Only the components whose flag is set; the others come back unchanged.
engine::Vector3 Clamp(const engine::Vector3& value, const engine::Vector3& min, const engine::Vector3& max,
                      Axis axis);
}  // namespace VectorHelper

}  // namespace Kestrune::Helpers
