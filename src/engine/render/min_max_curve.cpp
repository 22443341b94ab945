/*
 * Holds a particle value in one of four modes and works out its number on request. Each
 * constructor leaves the mode matching the fields it fills, and Evaluate chooses its formula by
 * that mode. A single constant or curve lives in the Max field, so the same field serves as the
 * upper bound of a range.
 */
#include "engine/render/min_max_curve.h"

#include <utility>

#include "engine/core/archive.h"
#include "engine/core/math.h"

namespace engine {

MinMaxCurve::MinMaxCurve(float constant) : m_ConstantMin(constant), m_ConstantMax(constant) {}

MinMaxCurve::MinMaxCurve(float constantMin, float constantMax)
    : m_Mode(ParticleSystemCurveMode::TwoConstants), m_ConstantMin(constantMin), m_ConstantMax(constantMax) {}

MinMaxCurve::MinMaxCurve(float multiplier, AnimationCurve curve)
    : m_Mode(ParticleSystemCurveMode::Curve), m_CurveMultiplier(multiplier), m_CurveMax(std::move(curve)) {}

MinMaxCurve::MinMaxCurve(float multiplier, AnimationCurve min, AnimationCurve max)
    : m_Mode(ParticleSystemCurveMode::TwoCurves),
      m_CurveMultiplier(multiplier),
      m_CurveMin(std::move(min)),
      m_CurveMax(std::move(max)) {}

float MinMaxCurve::Evaluate(float time, float lerpFactor) const {
  switch (m_Mode) {
    case ParticleSystemCurveMode::Constant:
      return m_ConstantMax;
    case ParticleSystemCurveMode::TwoConstants:
      return glm::mix(m_ConstantMin, m_ConstantMax, lerpFactor);
    case ParticleSystemCurveMode::Curve:
      return m_CurveMax.Evaluate(time) * m_CurveMultiplier;
    case ParticleSystemCurveMode::TwoCurves:
      // Mixes the samples first and scales afterwards: samples 0.2 and 0.6 with a pick of 0.5 and
      // a multiplier of 10 give 4.
      return glm::mix(m_CurveMin.Evaluate(time), m_CurveMax.Evaluate(time), lerpFactor) * m_CurveMultiplier;
  }
  // Reached only when the mode holds a number outside the enumerators.
  return m_ConstantMax;
}

void MinMaxCurve::Serialize(Archive& archive) {
  archive.Field("m_Mode", m_Mode);
  archive.Field("m_ConstantMin", m_ConstantMin);
  archive.Field("m_ConstantMax", m_ConstantMax);
  archive.Field("m_CurveMultiplier", m_CurveMultiplier);
  archive.Field("m_CurveMin", m_CurveMin);
  archive.Field("m_CurveMax", m_CurveMax);
}

}  // namespace engine
