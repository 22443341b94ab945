#pragma once
// DVPrefabBasedLevelAsset: every level of the game. It copies its level template, whose root carries a
// CustomLevelController, and lets screens read the level's reward, boss flag and boss skin from the
// template without loading the level.

#include <memory>

#include "gameplay/levels/level_asset.h"

class CustomLevelController;

class DVPrefabBasedLevelAsset : public TarnwickGames::LevelAsset {
 public:
  using AsyncLevelLoad = TarnwickGames::PrefabBasedLevelAsset::AsyncLevelLoad;
  using AsyncLevelUnload = TarnwickGames::PrefabBasedLevelAsset::AsyncLevelUnload;

  void Serialize(engine::Archive& archive) override { levelPrefab.Field(archive, "levelPrefab"); }

  /// The template's controller, never started; null when the template is missing or has none.
  CustomLevelController* LevelPrefab() const;
  TarnwickGames::ObjectTemplate& levelPrefabSource() { return levelPrefab; }

  bool CanBeLoadedImmediately() const override { return true; }
  bool CanBeUnloadedImmediately() const override { return true; }
  TarnwickGames::LevelController* LoadLevelImmediately() override;
  std::shared_ptr<IAsyncLevelLoad> LoadLevelAsync() override;
  void UnLoadLevelImmediately(TarnwickGames::LevelController* level) override;
  std::shared_ptr<IAsyncLevelUnload> UnLoadLevelAsync(TarnwickGames::LevelController* level) override;

 private:
  TarnwickGames::ObjectTemplate levelPrefab;
};
