#pragma once
// Progress assets: each makes one progress on first read and hands the same one to every reader for the
// rest of the run. The plain ones start at their range's minimum; the preference-backed ones at the
// stored value.

#include <cstdint>
#include <memory>

#include "engine/content/data_asset.h"
#include "engine/core/ref.h"
#include "framework/data/range_progress.h"
#include "framework/data/range_variable.h"

template <typename T>
class RangeProgressSO : public engine::DataAsset {
 public:
  virtual std::shared_ptr<RangeProgress<T>> rangeProgress() {
    if (!m_RangeProgress) m_RangeProgress = CreateRangeProgress();
    return m_RangeProgress;
  }

 protected:
  RangeProgressSO() = default;
  virtual std::shared_ptr<RangeProgress<T>> CreateRangeProgress() = 0;

  std::shared_ptr<RangeProgress<T>> m_RangeProgress;  // run time only
};

class RangeFloatProgressSO : public RangeProgressSO<float> {
 public:
  void Serialize(engine::Archive& archive) override;

 protected:
  std::shared_ptr<RangeProgress<float>> CreateRangeProgress() override;

  engine::Ref<RangeFloatVariable> m_RangeVariable;
};

class RangeIntProgressSO : public RangeProgressSO<int32_t> {
 public:
  void Serialize(engine::Archive& archive) override;

 protected:
  std::shared_ptr<RangeProgress<int32_t>> CreateRangeProgress() override;

  engine::Ref<RangeIntVariable> m_RangeVariable;
};

class RangePPrefFloatProgressSO : public RangeFloatProgressSO {
 public:
  std::shared_ptr<RangeProgress<float>> rangeProgress() override;
  void Serialize(engine::Archive& archive) override;

 protected:
  engine::Ref<PPrefFloatVariable> m_PersistentValue;
};

class RangePPrefIntProgressSO : public RangeIntProgressSO {
 public:
  std::shared_ptr<RangeProgress<int32_t>> rangeProgress() override;
  void Serialize(engine::Archive& archive) override;

 protected:
  engine::Ref<PPrefIntVariable> m_PersistentValue;
};

extern template class RangeProgressSO<float>;
extern template class RangeProgressSO<int32_t>;
