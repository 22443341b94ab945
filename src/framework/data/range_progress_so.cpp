#include "framework/data/range_progress_so.h"

#include "engine/core/archive.h"
#include "framework/data/pref_variables.h"

void RangeFloatProgressSO::Serialize(engine::Archive& archive) {
  archive.Field("m_RangeVariable", m_RangeVariable);
}

std::shared_ptr<RangeProgress<float>> RangeFloatProgressSO::CreateRangeProgress() {
  return m_RangeVariable->CreateRangeProgress(m_RangeVariable->minValue());
}

void RangeIntProgressSO::Serialize(engine::Archive& archive) {
  archive.Field("m_RangeVariable", m_RangeVariable);
}

std::shared_ptr<RangeProgress<int32_t>> RangeIntProgressSO::CreateRangeProgress() {
  return m_RangeVariable->CreateRangeProgress(m_RangeVariable->minValue());
}

std::shared_ptr<RangeProgress<float>> RangePPrefFloatProgressSO::rangeProgress() {
  if (!m_RangeProgress)
    m_RangeProgress =
        std::make_shared<RangePersistentFloatProgress>(m_RangeVariable->rangeValue(), m_PersistentValue);
  return m_RangeProgress;
}

void RangePPrefFloatProgressSO::Serialize(engine::Archive& archive) {
  RangeFloatProgressSO::Serialize(archive);
  archive.Field("m_PersistentValue", m_PersistentValue);
}

std::shared_ptr<RangeProgress<int32_t>> RangePPrefIntProgressSO::rangeProgress() {
  if (!m_RangeProgress)
    m_RangeProgress =
        std::make_shared<RangePersistentIntProgress>(m_RangeVariable->rangeValue(), m_PersistentValue);
  return m_RangeProgress;
}

void RangePPrefIntProgressSO::Serialize(engine::Archive& archive) {
  RangeIntProgressSO::Serialize(archive);
  archive.Field("m_PersistentValue", m_PersistentValue);
}

template class RangeProgressSO<float>;
template class RangeProgressSO<int32_t>;
