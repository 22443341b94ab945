/*
 * Holds the loaded scenes and carries out requests to load and unload them. LoadScene and the
 * asynchronous calls only queue an operation; Update works on the front of that queue and ends in
 * Build or Unload, while LoadSceneNow calls Build directly. SetBuilder must come before the first
 * load, since no name exists without it. Kept objects live in s_Kept, outside s_Scenes, so
 * replacing the loaded scenes leaves them alone.
 */
#include "engine/core/scene.h"

#include <algorithm>
#include <deque>

#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"

namespace engine {
namespace {

std::vector<std::unique_ptr<Scene>> s_Scenes;  // loaded scenes in load order
std::unique_ptr<Scene> s_Kept;
Scene* s_Active = nullptr;
SceneBuilder s_Builder;
std::function<bool(std::string_view)> s_Exists;
std::deque<std::shared_ptr<AsyncOperation>> s_Operations;

constexpr int kAsyncLoadFrames = 2;  // an asynchronous load reports progress for a frame, then lands

}  // namespace

void Scenes::SetBuilder(SceneBuilder builder, std::function<bool(std::string_view)> exists) {
  s_Builder = std::move(builder);
  s_Exists = std::move(exists);
}

bool Scenes::Exists(std::string_view name) { return s_Exists && s_Exists(name); }

Scene& Scenes::KeptObjectsScene() {
  if (!s_Kept) {
    s_Kept = std::make_unique<Scene>();
    s_Kept->m_Name = "DontDestroyOnLoad";
    s_Kept->m_Loaded = true;
    s_Kept->m_Kept = true;
  }
  return *s_Kept;
}

Scene& Scenes::CreateScene(std::string name) {
  auto scene = std::make_unique<Scene>();
  scene->m_Name = std::move(name);
  scene->m_Loaded = true;
  Scene& created = *scene;
  s_Scenes.push_back(std::move(scene));
  if (!s_Active) s_Active = &created;
  return created;
}

Scene* Scenes::GetActiveScene() {
  if (!s_Active) s_Active = &CreateScene("Untitled");
  return s_Active;
}

bool Scenes::SetActiveScene(Scene* scene) {
  if (!scene || !scene->isLoaded() || scene->isKeptObjectsScene()) return false;
  s_Active = scene;
  return true;
}

Scene* Scenes::GetSceneByName(std::string_view name) {
  for (auto& scene : s_Scenes) {
    // Names may repeat, as CreateScene does not check them; the scene loaded first wins. The
    // kept-objects scene is not in this list.
    if (scene->name() == name) return scene.get();
  }
  return nullptr;
}

std::vector<Scene*> Scenes::LoadedScenes() {
  std::vector<Scene*> scenes;
  LoadedScenes(scenes);
  return scenes;
}

void Scenes::LoadedScenes(std::vector<Scene*>& out) {
  out.clear();
  for (auto& scene : s_Scenes) out.push_back(scene.get());
  if (s_Kept) out.push_back(s_Kept.get());
}

void Scenes::DontDestroyOnLoad(SceneObject& object) {
  // The whole tree moves, whichever of its objects was passed, because a scene lists roots only.
  // Both m_Roots lists are changed here, as MoveToScene sets just the scene pointers.
  Transform& root = object.transform().root();
  SceneObject& top = root.sceneObject();
  if (top.scene() && top.scene()->isKeptObjectsScene()) return;
  if (top.scene()) std::erase(top.scene()->m_Roots, &top);
  Scene& kept = KeptObjectsScene();
  kept.m_Roots.push_back(&top);
  top.MoveToScene(&kept);
}

void Scenes::UnloadUnusedAssets() {}

bool Scenes::LoadScene(std::string_view name, LoadSceneMode mode) {
  if (!Exists(name)) {
    Log::Errorf("Scene '{}' cannot be loaded: there is no such scene", name);
    return false;
  }
  auto operation = std::make_shared<AsyncOperation>();
  operation->m_Scene = std::string(name);
  operation->m_Mode = mode;
  operation->m_FramesLeft = 1;  // done at the start of the next frame
  s_Operations.push_back(std::move(operation));
  return true;
}

std::shared_ptr<AsyncOperation> Scenes::LoadSceneAsync(std::string_view name, LoadSceneMode mode) {
  if (!Exists(name)) {
    Log::Errorf("Scene '{}' cannot be loaded: there is no such scene", name);
    return nullptr;
  }
  auto operation = std::make_shared<AsyncOperation>();
  operation->m_Scene = std::string(name);
  operation->m_Mode = mode;
  operation->m_FramesLeft = kAsyncLoadFrames;
  s_Operations.push_back(operation);
  return operation;
}

std::shared_ptr<AsyncOperation> Scenes::UnloadSceneAsync(std::string_view name) {
  if (!GetSceneByName(name)) return nullptr;
  auto operation = std::make_shared<AsyncOperation>();
  // Only the name is kept and looked up again in Update: if the scene has gone by then, nothing is
  // unloaded but the operation still completes.
  operation->m_Scene = std::string(name);
  operation->m_Load = false;
  operation->m_FramesLeft = 1;
  s_Operations.push_back(operation);
  return operation;
}

Scene* Scenes::LoadSceneNow(std::string_view name, LoadSceneMode mode) {
  if (!Exists(name)) {
    Log::Errorf("Scene '{}' cannot be loaded: there is no such scene", name);
    return nullptr;
  }
  Build(std::string(name), mode);
  return GetSceneByName(name);
}

void Scenes::Unload(Scene& scene) {
  // Walks a copy, because destruction takes each root out of m_Roots. The flush must come before
  // the scene is freed, since Detach still reaches into its list.
  for (SceneObject* root : std::vector<SceneObject*>(scene.m_Roots)) Destroy(root);
  FlushDestruction();
  scene.m_Loaded = false;
  if (s_Active == &scene) s_Active = nullptr;
  std::erase_if(s_Scenes, [&scene](const std::unique_ptr<Scene>& s) { return s.get() == &scene; });
  // With A, B and C loaded and A active, unloading A makes B active.
  if (!s_Active && !s_Scenes.empty()) s_Active = s_Scenes.front().get();
}

void Scenes::Build(const std::string& name, LoadSceneMode mode) {
  if (mode == LoadSceneMode::Single) {
    std::vector<Scene*> old;
    for (auto& scene : s_Scenes) old.push_back(scene.get());
    for (Scene* scene : old) Unload(*scene);
    s_Active = nullptr;
  }
  Scene& scene = CreateScene(name);
  // Set before the builder runs, so that objects it creates without naming a scene land in the new
  // one.
  if (mode == LoadSceneMode::Single) s_Active = &scene;
  if (!s_Builder || !s_Builder(name, scene)) Log::Errorf("Scene '{}' could not be built", name);
}

void Scenes::Update() {
  // One operation at a time, in the order asked for.
  size_t pending = s_Operations.size();
  // The count is taken beforehand, so operations queued by hooks or completion handlers wait for
  // the next call. The empty test covers a handler that calls Reset.
  while (pending-- > 0 && !s_Operations.empty()) {
    std::shared_ptr<AsyncOperation> operation = s_Operations.front();
    // Only the front operation counts down. With an asynchronous load A (2 frames) ahead of a
    // plain load B (1), the first call takes A to 1 and returns; the second builds A, then B.
    if (--operation->m_FramesLeft > 0) {
      operation->m_Progress = 0.9f;
      return;
    }
    // Held back by the caller: the count returns to 1 so that the next call tests the flag again.
    // Operations queued behind it wait too.
    if (operation->m_Load && !operation->allowSceneActivation) {
      operation->m_Progress = 0.9f;
      operation->m_FramesLeft = 1;
      return;
    }
    s_Operations.pop_front();
    if (operation->m_Load) {
      Build(operation->m_Scene, operation->m_Mode);
    } else if (Scene* scene = GetSceneByName(operation->m_Scene)) {
      Unload(*scene);
    }
    operation->m_Progress = 1;
    operation->m_Done = true;
    Guarded(nullptr, [&] { operation->completed.Raise(*operation); });
  }
}

void Scenes::Reset() {
  // Operations dropped here never raise `completed`.
  s_Operations.clear();
  std::vector<Scene*> all;
  for (auto& scene : s_Scenes) all.push_back(scene.get());
  for (Scene* scene : all) Unload(*scene);
  if (s_Kept) {
    for (SceneObject* root : std::vector<SceneObject*>(s_Kept->m_Roots)) Destroy(root);
    FlushDestruction();
    s_Kept.reset();
  }
  s_Scenes.clear();
  s_Active = nullptr;
}

}  // namespace engine
