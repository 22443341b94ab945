#pragma once
// Scenes: named sets of root objects built from content. Loading is single (replacing every loaded
// scene but the kept objects) or additive, synchronous (done at the start of the next frame) or
// asynchronous (with progress and a completion event).

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/type_registry.h"

namespace engine {

class SceneObject;

ENGINE_ENUM(LoadSceneMode, int, Single, Additive)

class Scene {
 public:
  const std::string& name() const { return m_Name; }
  bool isLoaded() const { return m_Loaded; }
  const std::vector<SceneObject*>& rootObjects() const { return m_Roots; }
  /// The scene that holds objects kept across loads.
  bool isKeptObjectsScene() const { return m_Kept; }

 private:
  friend class SceneObject;
  friend class Scenes;
  friend class World;
  friend class Transform;
  std::string m_Name;
  bool m_Loaded = false;
  bool m_Kept = false;
  std::vector<SceneObject*> m_Roots;  // unlinked by destruction
};

/// The engine's side of an asynchronous load or unload.
class AsyncOperation {
 public:
  bool isDone() const { return m_Done; }
  float progress() const { return m_Progress; }
  bool allowSceneActivation = true;
  int priority = 0;
  /// Raised once when the operation is done, with the operation.
  Event<AsyncOperation&> completed;

 private:
  friend class Scenes;
  std::string m_Scene;
  bool m_Load = true;
  LoadSceneMode m_Mode = LoadSceneMode::Single;
  bool m_Done = false;
  float m_Progress = 0;
  int m_FramesLeft = 0;
};

/// Builds a scene's objects from content; answers false for a name that it does not know.
using SceneBuilder = std::function<bool(const std::string& name, Scene& scene)>;

class Scenes {
 public:
  static void SetBuilder(SceneBuilder builder, std::function<bool(std::string_view)> exists);
  static bool Exists(std::string_view name);

  /// Loads at the start of the next frame; false (with nothing changed) for an unknown scene.
  static bool LoadScene(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
  /// Null for an unknown scene.
  static std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name,
                                                        LoadSceneMode mode = LoadSceneMode::Single);
  static std::shared_ptr<AsyncOperation> UnloadSceneAsync(std::string_view name);
  /// Builds a scene now: start-up and tests.
  static Scene* LoadSceneNow(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);

  static Scene* GetActiveScene();
  static bool SetActiveScene(Scene* scene);
  static Scene* GetSceneByName(std::string_view name);
  static std::vector<Scene*> LoadedScenes();  // the kept-objects scene last
  /// The same into the caller's list, which keeps its storage.
  static void LoadedScenes(std::vector<Scene*>& out);
  static Scene& KeptObjectsScene();
  /// A plain empty scene, for tests and tools.
  static Scene& CreateScene(std::string name);
  static void DontDestroyOnLoad(SceneObject& object);
  /// Asks for the release of assets that nothing holds; content decides what that frees.
  static void UnloadUnusedAssets();

  /// The frame loop's side.
  static void Update();
  static void Reset();

 private:
  static void Build(const std::string& name, LoadSceneMode mode);
  static void Unload(Scene& scene);
};

}  // namespace engine
