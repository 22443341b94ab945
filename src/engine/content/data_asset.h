#pragma once
// DataAsset: shared state and authored settings that components reference. Authored assets are read
// from content and live for the run; assets made at run time are shared and go with their last holder.

#include <memory>
#include <string>
#include <type_traits>

#include "engine/core/object.h"

namespace engine {

class DataAsset : public Object {
 public:
  /// The content path it was read from ("economy/coins"), or empty for one made at run time.
  const std::string& assetPath() const { return m_AssetPath; }
  std::string Path() const override;

 protected:
  friend class Assets;
  /// After every field has been read (from content, a copy or a record).
  virtual void OnAfterLoad() {}
  /// Before the fields are written out.
  virtual void OnBeforeStore() {}
  /// When the asset is loaded, and when it is unloaded at the end of the run.
  virtual void OnEnable() {}
  virtual void OnDisable() {}

 private:
  std::string m_AssetPath;
  bool m_Enabled = false;
};

/// The engine's side of an asset's life: loading, enabling, and making assets at run time.
class Assets {
 public:
  /// A new asset at run time: default fields, loaded and enabled.
  template <typename T>
  static std::shared_ptr<T> Make() {
    static_assert(std::is_base_of_v<DataAsset, T>);
    auto asset = std::make_shared<T>();
    Loaded(*asset);
    return asset;
  }
  /// Runs the after-load hook, then enables the asset.
  static void Loaded(DataAsset& asset);
  static void AfterLoad(DataAsset& asset) { asset.OnAfterLoad(); }
  static void BeforeStore(DataAsset& asset) { asset.OnBeforeStore(); }
  static void Enable(DataAsset& asset);
  static void Disable(DataAsset& asset);
  static void SetPath(DataAsset& asset, std::string path) { asset.m_AssetPath = std::move(path); }
};

}  // namespace engine
