/*
 * Delegates copying and destroying levels to PrefabBasedLevelAsset, with the asynchronous calls
 * doing their work at once and returning a handle.
 */
#include "gameplay/levels/dv_prefab_based_level_asset.h"

#include "engine/core/scene_object.h"
#include "gameplay/levels/custom_level_controller.h"

using TarnwickGames::PrefabBasedLevelAsset;

// Looks the component up on the template's prototype, not on a loaded copy, so a change made
// through this pointer touches the template itself.
CustomLevelController* DVPrefabBasedLevelAsset::LevelPrefab() const {
  engine::SceneObject* prototype = levelPrefab.Prototype();
  return prototype ? prototype->GetComponent<CustomLevelController>() : nullptr;
}

TarnwickGames::LevelController* DVPrefabBasedLevelAsset::LoadLevelImmediately() {
  return PrefabBasedLevelAsset::CopyLevel(levelPrefab);
}

std::shared_ptr<TarnwickGames::LevelAsset::IAsyncLevelLoad> DVPrefabBasedLevelAsset::LoadLevelAsync() {
  // The copy exists before the handle does; the handle just carries the result to callers that
  // expect an asynchronous load.
  return std::make_shared<AsyncLevelLoad>(PrefabBasedLevelAsset::CopyLevel(levelPrefab));
}

void DVPrefabBasedLevelAsset::UnLoadLevelImmediately(TarnwickGames::LevelController* level) {
  PrefabBasedLevelAsset::DestroyLevel(level);
}

std::shared_ptr<TarnwickGames::LevelAsset::IAsyncLevelUnload> DVPrefabBasedLevelAsset::UnLoadLevelAsync(
    TarnwickGames::LevelController* level) {
  // The level is destroyed before the caller receives the handle, so the level pointer must not be
  // used afterwards.
  PrefabBasedLevelAsset::DestroyLevel(level);
  return std::make_shared<AsyncLevelUnload>();
}
