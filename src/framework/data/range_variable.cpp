#include "framework/data/range_variable.h"

#include "framework/data/pref_variables.h"

int32_t RangePPrefIntVariable::minValue() {
  const int32_t value = m_PPrefMinVariable->value();
  m_RangeValue->setMinValue(value);
  return value;
}

void RangePPrefIntVariable::setMinValue(int32_t value) {
  m_RangeValue->setMinValue(value);
  m_PPrefMinVariable->setValue(value);
}

int32_t RangePPrefIntVariable::maxValue() {
  const int32_t value = m_PPrefMaxVariable->value();
  m_RangeValue->setMaxValue(value);
  return value;
}

void RangePPrefIntVariable::setMaxValue(int32_t value) {
  m_RangeValue->setMaxValue(value);
  m_PPrefMaxVariable->setValue(value);
}

void RangePPrefIntVariable::Serialize(engine::Archive& archive) {
  RangeIntVariable::Serialize(archive);
  archive.Field("m_PPrefMinVariable", m_PPrefMinVariable);
  archive.Field("m_PPrefMaxVariable", m_PPrefMaxVariable);
}

template class RangeVariable<float>;
template class RangeVariable<int32_t>;
template class RangeVariable<engine::Vector3>;
