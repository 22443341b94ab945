#pragma once
// SavedDataManager: loads the saved-data assets it lists when it is created, and saves them all when
// the application pauses and when it is destroyed. One asset that fails is logged and does not keep the
// others from loading or saving.

#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "framework/data/saved_data.h"

class SavedDataManager : public engine::Component {
 public:
  /// Load, then Save, of every listed asset in list order.
  void LoadAllData();
  void SaveAllData();

  void Serialize(engine::Archive& archive) override;

 protected:
  void OnCreate() override { LoadAllData(); }
  void OnApplicationPause(bool paused) override;
  void OnDestroy() override { SaveAllData(); }

 private:
  std::vector<engine::Ref<SavedDataSO<>>> m_SavedDataSOs;
};
