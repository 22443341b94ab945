#pragma once
// LevelAsset: a level as a data asset that brings its level into the scene and takes it out again,
// at once or through a handle that reports when it has finished. PrefabBasedLevelAsset copies an
// object template whose root carries the level's controller.

#include <memory>
#include <string>

#include "engine/content/data_asset.h"
#include "engine/core/archive.h"
#include "engine/core/ref.h"
#include "engine/core/scene_object.h"

namespace TarnwickGames {

class LevelController;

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

/// Where a level's objects are copied from: a content template named by its path or, made in code, a
/// live original (kept inactive, so that nothing of it runs).
class LevelPrefabSource {
 public:
  const std::string& path() const { return m_Path; }
  void setPath(std::string path);
  void setOriginal(engine::SceneObject* original);

  /// A fresh, active copy at the root of the active scene, placed as the template places it; null
  /// (and an error logged) when there is nothing to copy.
  engine::SceneObject* Instantiate() const;
  /// An inactive copy that nothing runs, kept for the run, from which the level's authored data is read
  /// without loading the level; the original itself for one made in code.
  engine::SceneObject* Prototype() const;

  void Field(engine::Archive& archive, std::string_view name) { archive.Field(name, m_Path); }

 private:
  std::string m_Path;  // the content path of the template
  engine::Ref<engine::SceneObject> m_Original;
  mutable engine::Ref<engine::SceneObject> m_Prototype;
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

  LevelPrefabSource& levelPrefabSource() { return levelPrefab; }

  bool CanBeLoadedImmediately() const override { return true; }
  bool CanBeUnloadedImmediately() const override { return true; }
  LevelController* LoadLevelImmediately() override;
  std::shared_ptr<IAsyncLevelLoad> LoadLevelAsync() override;
  void UnLoadLevelImmediately(LevelController* level) override;
  std::shared_ptr<IAsyncLevelUnload> UnLoadLevelAsync(LevelController* level) override;

  /// The controller at the root of a fresh copy of the template; null without one.
  static LevelController* CopyLevel(const LevelPrefabSource& source);
  /// Destroys the level's object at the end of the frame; nothing for no level.
  static void DestroyLevel(LevelController* level);

 protected:
  LevelPrefabSource levelPrefab;
};

}  // namespace TarnwickGames
