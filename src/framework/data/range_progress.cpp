#include "framework/data/range_progress.h"

#include "framework/data/pref_variables.h"

namespace {

/// The subscription that a persistent progress holds on its variable: once, however often it is made.
template <typename Progress, typename Variable, typename Handler>
void Follow(Progress* progress, Variable& variable, Handler handler) {
  variable.onValueChanged.Unsubscribe(progress, handler);
  variable.onValueChanged.Subscribe(progress, handler);
}

}  // namespace

RangePersistentFloatProgress::RangePersistentFloatProgress(std::shared_ptr<RangeValue<float>> rangeValue,
                                                           engine::Ref<PPrefFloatVariable> persistentValue)
    : RangePersistentProgress(std::move(rangeValue), persistentValue->value()),
      m_PersistentValue(persistentValue) {
  Follow(this, *persistentValue, &RangePersistentFloatProgress::OnPersistentValueChanged);
}

// The variable outlives a progress that is not an engine object, so the progress lets go of it.
RangePersistentFloatProgress::~RangePersistentFloatProgress() {
  if (PPrefFloatVariable* variable = m_PersistentValue.get())
    variable->onValueChanged.Unsubscribe(this, &RangePersistentFloatProgress::OnPersistentValueChanged);
}

float RangePersistentFloatProgress::GetPersistentValue() const { return m_PersistentValue->value(); }
void RangePersistentFloatProgress::SavePersistentValue(float value) { m_PersistentValue->setValue(value); }
void RangePersistentFloatProgress::OnPersistentValueChanged(Kestrune::Events::ValueDataChanged<float>) {
  setValue(m_PersistentValue->value());
}

RangePersistentIntProgress::RangePersistentIntProgress(std::shared_ptr<RangeValue<int32_t>> rangeValue,
                                                       engine::Ref<PPrefIntVariable> persistentValue)
    : RangePersistentProgress(std::move(rangeValue), persistentValue->value()),
      m_PersistentValue(persistentValue) {
  Follow(this, *persistentValue, &RangePersistentIntProgress::OnPersistentValueChanged);
}

RangePersistentIntProgress::~RangePersistentIntProgress() {
  if (PPrefIntVariable* variable = m_PersistentValue.get())
    variable->onValueChanged.Unsubscribe(this, &RangePersistentIntProgress::OnPersistentValueChanged);
}

int32_t RangePersistentIntProgress::GetPersistentValue() const { return m_PersistentValue->value(); }
void RangePersistentIntProgress::SavePersistentValue(int32_t value) { m_PersistentValue->setValue(value); }
void RangePersistentIntProgress::OnPersistentValueChanged(Kestrune::Events::ValueDataChanged<int32_t>) {
  setValue(m_PersistentValue->value());
}

template class RangeProgress<float>;
template class RangeProgress<int32_t>;
template class RangeProgress<engine::Vector3>;
