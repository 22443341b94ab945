#pragma once
// Range variables: data assets that hold a range and make progresses over it. Every progress made by a
// variable shares the variable's one range object.

#include <cstdint>
#include <memory>

#include "engine/content/data_asset.h"
#include "engine/core/ref.h"
#include "framework/data/range_progress.h"
#include "framework/data/range_value.h"

class PPrefIntVariable;

template <typename T>
class RangeVariable : public engine::DataAsset {
 public:
  /// The range's run-time bounds.
  virtual T minValue() { return rangeValue()->minValue(); }
  virtual void setMinValue(T value) { rangeValue()->setMinValue(value); }
  virtual T maxValue() { return rangeValue()->maxValue(); }
  virtual void setMaxValue(T value) { rangeValue()->setMaxValue(value); }
  virtual std::shared_ptr<RangeValue<T>> rangeValue() const = 0;

  /// A new progress over this variable's range, starting at `value`.
  virtual std::shared_ptr<RangeProgress<T>> CreateRangeProgress(T value) {
    return std::make_shared<RangeProgress<T>>(rangeValue(), value);
  }
  virtual float CalcInverseLerpValue(T value) { return rangeValue()->CalcInverseLerpValue(value); }
  virtual T CalcInterpolatedValue(float weight) { return rangeValue()->CalcInterpolatedValue(weight); }
  virtual bool IsOutOfRange(T value) { return rangeValue()->IsOutOfRange(value); }

 protected:
  RangeVariable() = default;
};

/// The variable of one range kind, whose range is authored as m_RangeValue.
template <typename T, typename Range>
class RangeVariableOf : public RangeVariable<T> {
 public:
  std::shared_ptr<RangeValue<T>> rangeValue() const override { return m_RangeValue; }

  void Serialize(engine::Archive& archive) override { archive.Field("m_RangeValue", *m_RangeValue); }

 protected:
  std::shared_ptr<Range> m_RangeValue = std::make_shared<Range>();
};

class RangeFloatVariable : public RangeVariableOf<float, RangeFloatValue> {};
class RangeIntVariable : public RangeVariableOf<int32_t, RangeIntValue> {};
class RangeVector3Variable : public RangeVariableOf<engine::Vector3, RangeVector3Value> {};

/// Bounds kept in two preference-backed integers. They reach the range, and every progress over it, when
/// minValue() or maxValue() is read or written.
class RangePPrefIntVariable : public RangeIntVariable {
 public:
  int32_t minValue() override;
  void setMinValue(int32_t value) override;
  int32_t maxValue() override;
  void setMaxValue(int32_t value) override;

  void Serialize(engine::Archive& archive) override;

 protected:
  engine::Ref<PPrefIntVariable> m_PPrefMinVariable;
  engine::Ref<PPrefIntVariable> m_PPrefMaxVariable;
};

extern template class RangeVariable<float>;
extern template class RangeVariable<int32_t>;
extern template class RangeVariable<engine::Vector3>;
