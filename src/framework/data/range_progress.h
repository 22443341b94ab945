#pragma once
// Progress: a current value inside a range, with its cached position and a change event. The range is
// shared with its owner, so new bounds show at once in minValue() and maxValue(), and in the position at
// the next write. A persistent progress keeps its value in a preference-backed variable.

#include <cstdint>
#include <memory>

#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "framework/data/range_value.h"
#include "framework/data/value_data_changed.h"

class PPrefFloatVariable;
class PPrefIntVariable;

template <typename T>
class RangeProgress {
 public:
  using Changed = Kestrune::Events::ValueDataChanged<T>;

  /// Raised by a write that changed the value, with (old, new).
  engine::Event<Changed> onValueChanged;

  RangeProgress(std::shared_ptr<RangeValue<T>> rangeValue, T value)
      : m_Value(value),
        m_InverseLerpValue(rangeValue->CalcInverseLerpValue(value)),
        m_RangeValue(rangeValue) {}
  virtual ~RangeProgress() = default;
  RangeProgress(const RangeProgress&) = delete;
  RangeProgress& operator=(const RangeProgress&) = delete;

  virtual T minValue() const { return m_RangeValue->minValue(); }
  virtual T maxValue() const { return m_RangeValue->maxValue(); }
  virtual T value() const { return m_Value; }
  /// Holds the value unclamped and refreshes the position, then raises when the value changed.
  virtual void setValue(T newValue) {
    const T oldValue = m_Value;
    m_Value = newValue;
    m_InverseLerpValue = m_RangeValue->CalcInverseLerpValue(newValue);
    if (oldValue == newValue) return;
    onValueChanged.Raise(Changed(oldValue, newValue));
  }

  /// The position at the last write, in [0, 1].
  float inverseLerpValue() const { return m_InverseLerpValue; }
  float CalcInverseLerpValue(T value) const { return m_RangeValue->CalcInverseLerpValue(value); }
  T CalcInterpolatedValue(float weight) const { return m_RangeValue->CalcInterpolatedValue(weight); }
  /// Raises the event with the current value as both old and new.
  void NotifyDatasetChanged() {
    const T current = value();
    onValueChanged.Raise(Changed(current, current));
  }

 protected:
  mutable T m_Value;  // a persistent progress refreshes it on reading
  float m_InverseLerpValue = 0;
  std::shared_ptr<RangeValue<T>> m_RangeValue;
};

template <typename T>
class RangePersistentProgress : public RangeProgress<T> {
 public:
  using RangeProgress<T>::RangeProgress;

  /// The stored value, which the progress then holds, without raising.
  T value() const override {
    this->m_Value = GetPersistentValue();
    return this->m_Value;
  }
  void setValue(T newValue) override {
    RangeProgress<T>::setValue(newValue);
    SavePersistentValue(newValue);
  }

 protected:
  virtual T GetPersistentValue() const = 0;
  virtual void SavePersistentValue(T value) = 0;
};

/// A persistent progress over a preference-backed variable. It follows its variable: a write of either
/// reaches the other, and the progress raises once.
template <typename T, typename PrefVariable>
class RangePrefProgress : public RangePersistentProgress<T> {
 public:
  RangePrefProgress(std::shared_ptr<RangeValue<T>> rangeValue, engine::Ref<PrefVariable> persistentValue);
  ~RangePrefProgress() override;

 protected:
  T GetPersistentValue() const override;
  void SavePersistentValue(T value) override;

 private:
  void OnPersistentValueChanged(Kestrune::Events::ValueDataChanged<T> change);
  engine::Ref<PrefVariable> m_PersistentValue;
};

class RangePersistentFloatProgress : public RangePrefProgress<float, PPrefFloatVariable> {
 public:
  using RangePrefProgress::RangePrefProgress;
};

class RangePersistentIntProgress : public RangePrefProgress<int32_t, PPrefIntVariable> {
 public:
  using RangePrefProgress::RangePrefProgress;
};

extern template class RangeProgress<float>;
extern template class RangeProgress<int32_t>;
extern template class RangeProgress<engine::Vector3>;
extern template class RangePrefProgress<float, PPrefFloatVariable>;
extern template class RangePrefProgress<int32_t, PPrefIntVariable>;
