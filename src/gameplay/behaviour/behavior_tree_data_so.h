#pragma once
// The blackboard: values by key that every tree of a level shares (positions, a character), so it is the
// level's common alert state. Its entries live until cleared, and go when the asset is destroyed.

#include <any>
#include <string>
#include <unordered_map>

#include "engine/content/data_asset.h"

class BehaviorTreeDataSO : public engine::DataAsset {
 public:
  void SetSharedData(const std::string& key, std::any value);
  /// An empty value when the key is absent.
  std::any GetSharedData(const std::string& key) const;
  /// True when the key was present.
  bool ClearSharedData(const std::string& key);
  void ClearAllSharedData();

 protected:
  void OnDestroyed() override;

 private:
  std::unordered_map<std::string, std::any> m_DataContext;  // run time only
};
