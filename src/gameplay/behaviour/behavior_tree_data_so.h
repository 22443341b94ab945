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
  /// The value in place, without copying it: null when the key is absent.
  const std::any* FindSharedData(const std::string& key) const;
  /// The key's value to write in place, made empty when the key is new.
  std::any& SharedSlot(const std::string& key);
  /// As SetSharedData, but a key that already holds a T takes the new value in place: a value larger
  /// than a pointer would otherwise be allocated anew at every write.
  template <typename T>
  void SetSharedValue(const std::string& key, const T& value) {
    std::any& slot = SharedSlot(key);
    if (T* held = std::any_cast<T>(&slot)) {
      *held = value;
    } else {
      slot = value;
    }
  }
  /// True when the key was present.
  bool ClearSharedData(const std::string& key);
  void ClearAllSharedData();

 protected:
  void OnDestroyed() override;

 private:
  std::unordered_map<std::string, std::any> m_DataContext;  // run time only
};
