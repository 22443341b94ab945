#pragma once
// LevelAsset: a level as a data asset that brings its level into the scene and takes it out again,
// at once or through a handle that reports when it has finished. PrefabBasedLevelAsset copies an
// object template whose root carries the level's controller.

#include <memory>
#include <string>

#include "engine/content/data_asset.h"
#include "engine/core/archive.h"
#include "engine/core/ref.h"
#include "gameplay/levels/level_controller.h"
#include "gameplay/levels/object_template.h"

namespace TarnwickGames {

class LevelAsset : public engine::DataAsset {
 public:
  /// A load under way.
  class IAsyncLevelLoad {
   public:
    virtual ~IAsyncLevelLoad() = default;
    virtual bool Finished() const = 0;
    virtual float GetProgress() const = 0;  // 0 to 1
    /// The loaded level; meaningful once finished.
    virtual LevelController* GetLevelController() const = 0;
  };
  /// An unload under way.
  class IAsyncLevelUnload {
   public:
    virtual ~IAsyncLevelUnload() = default;
    virtual bool Finished() const = 0;
    virtual float GetProgress() const = 0;
  };

  virtual bool CanBeLoadedImmediately() const = 0;
  virtual bool CanBeUnloadedImmediately() const = 0;
  virtual LevelController* LoadLevelImmediately() = 0;
  virtual std::shared_ptr<IAsyncLevelLoad> LoadLevelAsync() = 0;
  virtual void UnLoadLevelImmediately(LevelController* level) = 0;
  virtual std::shared_ptr<IAsyncLevelUnload> UnLoadLevelAsync(LevelController* level) = 0;
};

/// Copies its template in the same frame: the handles report finished at once.
class PrefabBasedLevelAsset : public LevelAsset {
 public:
  class AsyncLevelLoad : public IAsyncLevelLoad {
   public:
    explicit AsyncLevelLoad(LevelController* created) : prefab(created) {}
    bool Finished() const override { return true; }
    float GetProgress() const override { return 1; }
    LevelController* GetLevelController() const override { return prefab.get(); }

   private:
    engine::Ref<LevelController> prefab;
  };
  class AsyncLevelUnload : public IAsyncLevelUnload {
   public:
    bool Finished() const override { return true; }
    float GetProgress() const override { return 1; }
  };

  void Serialize(engine::Archive& archive) override { levelPrefab.Field(archive, "levelPrefab"); }

  ObjectTemplate& levelPrefabSource() { return levelPrefab; }

  bool CanBeLoadedImmediately() const override { return true; }
  bool CanBeUnloadedImmediately() const override { return true; }
  LevelController* LoadLevelImmediately() override;
  std::shared_ptr<IAsyncLevelLoad> LoadLevelAsync() override;
  void UnLoadLevelImmediately(LevelController* level) override;
  std::shared_ptr<IAsyncLevelUnload> UnLoadLevelAsync(LevelController* level) override;

  /// The controller at the root of a fresh copy of the template; null without one.
  static LevelController* CopyLevel(const ObjectTemplate& source);
  /// Destroys the level's object at the end of the frame; nothing for no level.
  static void DestroyLevel(LevelController* level);

 protected:
  ObjectTemplate levelPrefab;
};

}  // namespace TarnwickGames
