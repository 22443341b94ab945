#pragma once
// SerializableScriptableObject: a data asset with a stable identity, a guid stored with the asset.
// Preference keys and saved values that refer to an asset are built from it.

#include <string>

#include "engine/content/data_asset.h"

class SerializableScriptableObject : public engine::DataAsset {
 public:
  /// Unique among assets and the same for the asset's whole life; only read at run time.
  const std::string& guid() const { return m_guid; }

  void Serialize(engine::Archive& archive) override;

 protected:
  SerializableScriptableObject() = default;

 private:
  std::string m_guid;
};
