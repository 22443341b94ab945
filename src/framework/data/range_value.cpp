#include "framework/data/range_value.h"

#include <fmt/format.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <typeindex>

#include "engine/core/type_registry.h"
#include "engine/platform/locale.h"

namespace {

float Clamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }

float InverseLerp(float min, float max, float value) {
  if (min == max) return 0.0f;
  return Clamp01((value - min) / (max - min));
}

float Lerp(float min, float max, float weight) { return min + Clamp01(weight) * (max - min); }

std::string Text(float value) { return engine::FormatNumber(value, ""); }
std::string Text(int32_t value) { return engine::FormatInteger(value, ""); }
std::string Text(engine::Vector3 value) {
  return fmt::format("({}, {}, {})", Text(value.x), Text(value.y), Text(value.z));
}

// A zero-length product counts as no angle. The angle is taken in double precision and counts as zero
// below a ten-thousandth of a degree: a value on the segment, rounded to floats, stays within a few
// millionths of a degree of it, while an exact test in floats put about a fifth of such values off the line.
constexpr double kMinAngleDenominator = 1e-15;
constexpr double kOnLineDegrees = 1e-4;

double AngleDegrees(engine::Vector3 a, engine::Vector3 b) {
  const glm::dvec3 da(a), db(b);
  const double denominator = std::sqrt(glm::dot(da, da) * glm::dot(db, db));
  if (denominator < kMinAngleDenominator) return 0.0;
  const double cosine = std::clamp(glm::dot(da, db) / denominator, -1.0, 1.0);
  return glm::degrees(std::acos(cosine));
}

}  // namespace

template <typename T>
std::string RangeValue<T>::ToString() const {
  const engine::TypeInfo* type = engine::TypeRegistry::Find(std::type_index(typeid(*this)));
  return fmt::format("{} [{}, {}]", type ? type->name : std::string("RangeValue"), Text(m_RuntimeMinValue),
                     Text(m_RuntimeMaxValue));
}

float RangeFloatValue::CalcInverseLerpValue(float value) const {
  return InverseLerp(m_RuntimeMinValue, m_RuntimeMaxValue, value);
}
float RangeFloatValue::CalcInterpolatedValue(float weight) const {
  return Lerp(m_RuntimeMinValue, m_RuntimeMaxValue, weight);
}
bool RangeFloatValue::IsOutOfRange(float value) const {
  return value < m_RuntimeMinValue || value > m_RuntimeMaxValue;
}

float RangeIntValue::CalcInverseLerpValue(int32_t value) const {
  return InverseLerp(float(m_RuntimeMinValue), float(m_RuntimeMaxValue), float(value));
}
int32_t RangeIntValue::CalcInterpolatedValue(float weight) const {
  // nearbyint rounds halves to even; the clamp keeps bounds near the integer limits defined.
  const double rounded = std::nearbyint(Lerp(float(m_RuntimeMinValue), float(m_RuntimeMaxValue), weight));
  return static_cast<int32_t>(std::clamp(rounded, double(INT32_MIN), double(INT32_MAX)));
}
bool RangeIntValue::IsOutOfRange(int32_t value) const {
  return value < m_RuntimeMinValue || value > m_RuntimeMaxValue;
}

bool RangeVector3Value::IsOutOfRange(engine::Vector3 value) const {
  const engine::Vector3 offset = value - m_RuntimeMinValue;
  const engine::Vector3 span = m_RuntimeMaxValue - m_RuntimeMinValue;
  if (AngleDegrees(offset, span) >= kOnLineDegrees) return true;
  return glm::length(offset) > glm::length(span);
}
float RangeVector3Value::CalcInverseLerpValue(engine::Vector3 value) const {
  if (IsOutOfRange(value)) return 0.0f;
  const engine::Vector3 offset = value - m_RuntimeMinValue;
  const engine::Vector3 span = m_RuntimeMaxValue - m_RuntimeMinValue;
  const float squaredLength = glm::dot(span, span);
  if (squaredLength == 0.0f) return 0.0f;  // the value is the one point of an empty range
  return Clamp01(glm::dot(offset, span) / squaredLength);
}
engine::Vector3 RangeVector3Value::CalcInterpolatedValue(float weight) const {
  return m_RuntimeMinValue + Clamp01(weight) * (m_RuntimeMaxValue - m_RuntimeMinValue);
}

template class RangeValue<float>;
template class RangeValue<int32_t>;
template class RangeValue<engine::Vector3>;
