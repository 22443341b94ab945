/*
 * Loading copies the object template and hands back the controller on the copy's root; unloading
 * destroys the whole object that carries the controller. The immediate and asynchronous calls
 * share the same two static helpers, so the asynchronous ones have done their work before they
 * return a handle.
 */
#include "gameplay/levels/level_asset.h"

#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "gameplay/levels/level_controller.h"

namespace TarnwickGames {
LevelController* PrefabBasedLevelAsset::CopyLevel(const ObjectTemplate& source) {
  engine::SceneObject* copy = source.Instantiate();
  if (!copy) return nullptr;
  auto* controller = copy->GetComponent<LevelController>();
  if (!controller) engine::Log::Errorf("The level template '{}' has no level controller", source.Describe());
  return controller;
}

void PrefabBasedLevelAsset::DestroyLevel(LevelController* level) {
  // A level already being destroyed is skipped, so a second unload does nothing.
  if (level && !level->IsDestroying()) engine::Destroy(&level->sceneObject());
}

LevelController* PrefabBasedLevelAsset::LoadLevelImmediately() { return CopyLevel(levelPrefab); }

std::shared_ptr<LevelAsset::IAsyncLevelLoad> PrefabBasedLevelAsset::LoadLevelAsync() {
  // After a failed copy the handle still reports finished, but its controller is null.
  return std::make_shared<AsyncLevelLoad>(CopyLevel(levelPrefab));
}

void PrefabBasedLevelAsset::UnLoadLevelImmediately(LevelController* level) { DestroyLevel(level); }

std::shared_ptr<LevelAsset::IAsyncLevelUnload> PrefabBasedLevelAsset::UnLoadLevelAsync(
    LevelController* level) {
  DestroyLevel(level);
  return std::make_shared<AsyncLevelUnload>();
}

}  // namespace TarnwickGames
