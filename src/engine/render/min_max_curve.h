#pragma once
// MinMaxCurve: a particle value that is one constant, a random pick between two constants, a curve over
// the particle's life, or a random pick between two curves. Curves are scaled by a multiplier.

#include "engine/core/curve.h"
#include "engine/core/type_registry.h"

namespace engine {

class Archive;

ENGINE_ENUM(ParticleSystemCurveMode, int, Constant = 0, Curve = 1, TwoCurves = 2, TwoConstants = 3)

class MinMaxCurve {
 public:
  MinMaxCurve() = default;
  explicit MinMaxCurve(float constant);
  MinMaxCurve(float constantMin, float constantMax);
  MinMaxCurve(float multiplier, AnimationCurve curve);
  MinMaxCurve(float multiplier, AnimationCurve min, AnimationCurve max);

  ParticleSystemCurveMode mode() const { return m_Mode; }
  void setMode(ParticleSystemCurveMode mode) { m_Mode = mode; }
  /// The one constant; the upper constant is the same field, as a constant becomes a range.
  float constant() const { return m_ConstantMax; }
  void setConstant(float value) { m_ConstantMax = value; }
  float constantMin() const { return m_ConstantMin; }
  void setConstantMin(float value) { m_ConstantMin = value; }
  float constantMax() const { return m_ConstantMax; }
  void setConstantMax(float value) { m_ConstantMax = value; }
  float curveMultiplier() const { return m_CurveMultiplier; }
  void setCurveMultiplier(float value) { m_CurveMultiplier = value; }
  const AnimationCurve& curveMin() const { return m_CurveMin; }
  const AnimationCurve& curveMax() const { return m_CurveMax; }
  /// The one curve; the upper curve is the same field.
  const AnimationCurve& curve() const { return m_CurveMax; }

  /// The value at `time` (0..1 of a particle's life) for a random pick `lerpFactor` (0..1) between the
  /// lower and the upper value; single values ignore the pick.
  float Evaluate(float time, float lerpFactor = 1) const;

  void Serialize(Archive& archive);

 private:
  ParticleSystemCurveMode m_Mode = ParticleSystemCurveMode::Constant;
  float m_ConstantMin = 0;
  float m_ConstantMax = 0;
  float m_CurveMultiplier = 1;
  AnimationCurve m_CurveMin;
  AnimationCurve m_CurveMax;
};

}  // namespace engine
