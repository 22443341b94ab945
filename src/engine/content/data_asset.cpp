/*
 * Runs an asset's load, enable and disable hooks through Guarded; a flag on the asset makes a
 * repeated enable or disable do nothing.
 */
#include "engine/content/data_asset.h"

#include "engine/core/log.h"

namespace engine {

std::string DataAsset::Path() const { return m_AssetPath.empty() ? Object::Path() : m_AssetPath; }

void Assets::Loaded(DataAsset& asset) {
  Guarded(&asset, [&] { asset.OnAfterLoad(); });
  Enable(asset);
}

void Assets::Enable(DataAsset& asset) {
  if (asset.m_Enabled) return;
  // Set before the hook runs, so an Enable called from inside OnEnable returns at once.
  asset.m_Enabled = true;
  Guarded(&asset, [&] { asset.OnEnable(); });
}

void Assets::Disable(DataAsset& asset) {
  if (!asset.m_Enabled) return;
  asset.m_Enabled = false;
  Guarded(&asset, [&] { asset.OnDisable(); });
}

}  // namespace engine
