#pragma once
// Ranges: a minimum and a maximum of one value kind, with the position of a value inside the range, the
// value at a weight and whether a value lies outside. The authored bounds are copied into the run-time
// bounds whenever the range is read, so run-time changes last until the next load.

#include <cstdint>
#include <string>

#include "engine/core/archive.h"
#include "engine/core/math.h"

template <typename T>
class RangeValue {
 public:
  RangeValue() = default;
  RangeValue(T minValue, T maxValue)
      : m_MinValue(minValue),
        m_MaxValue(maxValue),
        m_RuntimeMinValue(minValue),
        m_RuntimeMaxValue(maxValue) {}
  virtual ~RangeValue() = default;

  /// The run-time bounds.
  T minValue() const { return m_RuntimeMinValue; }
  void setMinValue(T value) { m_RuntimeMinValue = value; }
  T maxValue() const { return m_RuntimeMaxValue; }
  void setMaxValue(T value) { m_RuntimeMaxValue = value; }

  /// "RangeFloatValue [0, 100]": the type's name, then the run-time bounds.
  virtual std::string ToString() const;

  /// The value's position in [0, 1].
  virtual float CalcInverseLerpValue(T value) const = 0;
  /// The value at the weight, clamped to [0, 1] first.
  virtual T CalcInterpolatedValue(float weight) const = 0;
  virtual bool IsOutOfRange(T value) const = 0;

  virtual void OnBeforeSerialize() {}
  virtual void OnAfterDeserialize() {
    m_RuntimeMinValue = m_MinValue;
    m_RuntimeMaxValue = m_MaxValue;
  }

  void Serialize(engine::Archive& archive) {
    if (archive.IsWriting()) OnBeforeSerialize();
    archive.Field("m_MinValue", m_MinValue);
    archive.Field("m_MaxValue", m_MaxValue);
    if (archive.IsReading()) OnAfterDeserialize();
  }

 protected:
  T m_MinValue{};
  T m_MaxValue{};
  T m_RuntimeMinValue{};  // run time only
  T m_RuntimeMaxValue{};  // run time only
};

class RangeFloatValue : public RangeValue<float> {
 public:
  using RangeValue::RangeValue;
  float CalcInverseLerpValue(float value) const override;
  float CalcInterpolatedValue(float weight) const override;
  bool IsOutOfRange(float value) const override;
};

/// Interpolated values are rounded to the nearest integer, halves to the even one.
class RangeIntValue : public RangeValue<int32_t> {
 public:
  using RangeValue::RangeValue;
  float CalcInverseLerpValue(int32_t value) const override;
  int32_t CalcInterpolatedValue(float weight) const override;
  bool IsOutOfRange(int32_t value) const override;
};

/// The segment from the minimum to the maximum: a value off the line through them is out of range and
/// has position 0.
class RangeVector3Value : public RangeValue<engine::Vector3> {
 public:
  using RangeValue::RangeValue;
  float CalcInverseLerpValue(engine::Vector3 value) const override;
  engine::Vector3 CalcInterpolatedValue(float weight) const override;
  bool IsOutOfRange(engine::Vector3 value) const override;
};

extern template class RangeValue<float>;
extern template class RangeValue<int32_t>;
extern template class RangeValue<engine::Vector3>;
