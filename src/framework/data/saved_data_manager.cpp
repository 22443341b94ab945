#include "framework/data/saved_data_manager.h"

#include "engine/core/archive.h"
#include "engine/core/log.h"

namespace {

template <typename F>
void ForEachAsset(const SavedDataManager& manager, const std::vector<engine::Ref<SavedDataSO<>>>& assets,
                  F&& call) {
  for (const engine::Ref<SavedDataSO<>>& asset : assets) {
    try {
      call(asset.Checked());
    } catch (const std::exception& error) {
      engine::Log::Exception(error, asset ? static_cast<const engine::Object*>(asset.get()) : &manager);
    }
  }
}

}  // namespace

void SavedDataManager::LoadAllData() {
  ForEachAsset(*this, m_SavedDataSOs, [](SavedDataSO<>& asset) { asset.Load(); });
}

void SavedDataManager::SaveAllData() {
  ForEachAsset(*this, m_SavedDataSOs, [](SavedDataSO<>& asset) { asset.Save(); });
}

void SavedDataManager::OnApplicationPause(bool paused) {
  if (paused) SaveAllData();
}

void SavedDataManager::Serialize(engine::Archive& archive) {
  archive.Field("m_SavedDataSOs", m_SavedDataSOs);
}
