#include "framework/data/range_progress.h"

#include "framework/data/pref_variables.h"

template <typename T, typename PrefVariable>
RangePrefProgress<T, PrefVariable>::RangePrefProgress(std::shared_ptr<RangeValue<T>> rangeValue,
                                                      engine::Ref<PrefVariable> persistentValue)
    : RangePersistentProgress<T>(std::move(rangeValue), persistentValue->value()),
      m_PersistentValue(persistentValue) {
  // Subscribed once, however often a progress is made over the variable.
  persistentValue->onValueChanged.Unsubscribe(this, &RangePrefProgress::OnPersistentValueChanged);
  persistentValue->onValueChanged.Subscribe(this, &RangePrefProgress::OnPersistentValueChanged);
}

// The variable outlives a progress that is not an engine object, so the progress lets go of it.
template <typename T, typename PrefVariable>
RangePrefProgress<T, PrefVariable>::~RangePrefProgress() {
  if (PrefVariable* variable = m_PersistentValue.get())
    variable->onValueChanged.Unsubscribe(this, &RangePrefProgress::OnPersistentValueChanged);
}

template <typename T, typename PrefVariable>
T RangePrefProgress<T, PrefVariable>::GetPersistentValue() const {
  return m_PersistentValue->value();
}

template <typename T, typename PrefVariable>
void RangePrefProgress<T, PrefVariable>::SavePersistentValue(T value) {
  m_PersistentValue->setValue(value);
}

template <typename T, typename PrefVariable>
void RangePrefProgress<T, PrefVariable>::OnPersistentValueChanged(Kestrune::Events::ValueDataChanged<T>) {
  this->setValue(m_PersistentValue->value());
}

template class RangeProgress<float>;
template class RangeProgress<int32_t>;
template class RangeProgress<engine::Vector3>;
template class RangePrefProgress<float, PPrefFloatVariable>;
template class RangePrefProgress<int32_t, PPrefIntVariable>;
