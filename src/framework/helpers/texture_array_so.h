#pragma once
// TextureArraySO: a list of textures assembled into one texture array on first read, optionally
// published to every shader under a property name. The array is built once and kept.

#include <memory>
#include <string>
#include <vector>

#include "engine/content/data_asset.h"
#include "engine/render/texture.h"

class TextureArraySO : public engine::DataAsset {
 public:
  void Serialize(engine::Archive& archive) override;

  /// The array, built on the first read (and again only if the engine has destroyed it); null, with an
  /// error logged, while the list is empty.
  std::shared_ptr<engine::Texture2DArray> texture2DArray();
  operator std::shared_ptr<engine::Texture2DArray>() { return texture2DArray(); }
  /// The engine's id of the property name, taken when the array is built.
  int propertyID() const { return m_propertyID; }

  bool globalSetting = true;  // publish the array as a global shader texture under the property
  bool generateMipMaps = true;
  int32_t anisoLevel = 1;
  engine::FilterMode filterMode = engine::FilterMode::Bilinear;
  engine::TextureWrapMode textureWrapMode = engine::TextureWrapMode::Clamp;
  engine::TextureFormat textureFormat = engine::TextureFormat::RGBA32;

 private:
  std::string shaderName;  // for the designer's eyes only
  std::string propertyName;
  std::vector<std::shared_ptr<engine::Texture2D>> textureArray;  // the slices, in order
  int32_t m_propertyID = 0;
  std::shared_ptr<engine::Texture2DArray> m_Texture2DArray;
};
