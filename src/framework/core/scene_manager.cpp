/*
 * Runs scene loads and unloads as a sequence of phases around static state. A load passes
 * Validate, then StartLoad sets the loading flag, pushes the request and announces the start;
 * CompleteLoad clears the flag, answers the callback and announces the end. The synchronous path
 * reaches CompleteLoad through a routine on the manager, the asynchronous one through the
 * operation's completed event. Going back pops the latest request and either unloads its scene or
 * loads its origin. Each path out of a started load must clear the flag, or every later load is
 * refused.
 */
#include "framework/core/scene_manager.h"

#include <stdexcept>

#include "engine/core/object.h"
#include "framework/core/common_coroutine.h"
#include "framework/events/game_event_handler.h"

namespace TarnwickGames::GameManagement {
namespace {

using Kestrune::Events::GameEventHandler;
using Kestrune::Events::ObjectArray;

constexpr int kLoadingPriority = 100;

bool IsLoaded(const std::string& name) {
  const engine::Scene* scene = engine::Scenes::GetSceneByName(name);
  return scene && scene->isLoaded();
}

void Announce(SceneManagementEventCode code, ObjectArray payload) { GameEventHandler::Invoke(code, payload); }

// A null request is a caller's mistake and throws, whereas a load that is merely refused is
// reported through the callback.
const SceneManager::LoadSceneRequest& Require(const SceneManager::Request& request) {
  if (!request) throw std::invalid_argument("The scene request is missing");
  return *request;
}

}  // namespace

SceneManager::Request SceneManager::CreateLoadSceneRequest(std::string destinationSceneName,
                                                           engine::LoadSceneMode mode, bool isPushToStack,
                                                           bool isSetActiveScene) {
  auto request = std::make_shared<LoadSceneRequest>();
  request->isPushToStack = isPushToStack;
  request->isSetActiveScene = isSetActiveScene;
  request->mode = mode;
  // The origin is fixed when the request is made, not when it is loaded: a request kept for later
  // still leads back to the scene active at its creation. There must be an active scene here, as
  // its name is read directly.
  request->originSceneName = GetActiveScene()->name();
  request->destinationSceneName = std::move(destinationSceneName);
  return request;
}

bool SceneManager::Validate(const LoadSceneRequest& request, const LoadCallback& callback) {
  std::string refusal;
  // The first reason that applies is the one reported. A load already in progress is tested first,
  // whatever scene is asked for; reloading a scene that is still loaded is refused as well.
  // Without a callback the refusal is silent, apart from the null task of an asynchronous load.
  if (s_IsLoadingScene) {
    refusal = "Another scene is being loaded in-progress";
  } else if (IsLoaded(request.destinationSceneName)) {
    refusal = "This scene (" + request.destinationSceneName + ") has already been loaded";
  } else if (!engine::Scenes::Exists(request.destinationSceneName)) {
    // Refused here, so that a scene the engine cannot load never leaves the loading flag set.
    refusal = "This scene (" + request.destinationSceneName + ") does not exist";
  }
  if (refusal.empty()) return true;
  if (callback) callback({Status::Failed, refusal});
  return false;
}

void SceneManager::StartLoad(const Request& request) {
  // The flag is set and the request pushed before the announcement, so a listener sees the new
  // state, and a load it tries to start from there is refused.
  s_IsLoadingScene = true;
  if (request->isPushToStack) s_LoadSceneRequestStack.push_back(request);
  Announce(SceneManagementEventCode::OnStartLoadScene,
           {request->destinationSceneName, request->originSceneName, request});
}

void SceneManager::CompleteLoad(const Request& request, const LoadCallback& callback) {
  // The scene is looked up by name only now, because it has to be loaded before it can be made
  // active. Single loads skip this step, so isSetActiveScene has no effect on them.
  if (request->mode == engine::LoadSceneMode::Additive && request->isSetActiveScene) {
    engine::Scene* loaded = engine::Scenes::GetSceneByName(request->destinationSceneName);
    if (loaded && loaded->isLoaded()) engine::Scenes::SetActiveScene(loaded);
  }
  // Cleared before the callback, so that the callback can start the next load. In that case the
  // next load's OnStartLoadScene is announced before this load's OnLoadSceneCompleted.
  s_IsLoadingScene = false;
  if (callback) callback({Status::Succeeded, {}});
  Announce(SceneManagementEventCode::OnLoadSceneCompleted,
           {request->destinationSceneName, request->originSceneName, request});
}

void SceneManager::LoadScene(std::string sceneName, engine::LoadSceneMode mode, bool isPushToStack,
                             bool isSetActiveScene, LoadCallback callback) {
  LoadScene(CreateLoadSceneRequest(std::move(sceneName), mode, isPushToStack, isSetActiveScene),
            std::move(callback));
}

void SceneManager::LoadScene(SceneName sceneName, engine::LoadSceneMode mode, bool isPushToStack,
                             bool isSetActiveScene, LoadCallback callback) {
  // The member's name is used as the scene's name: SceneName::MainScene loads "MainScene".
  // Renaming a member therefore changes which scene is asked for.
  LoadScene(engine::EnumValue(sceneName).Name(), mode, isPushToStack, isSetActiveScene, std::move(callback));
}

void SceneManager::LoadScene(Request request, LoadCallback callback) {
  // Validation comes before the manager check, so a refused load answers its callback and does not
  // throw even when there is no manager.
  if (!Validate(Require(request), callback)) return;
  SceneManager* manager = Instance();
  if (!manager) {
    // Checked before anything changes: without a manager the load could never complete.
    throw engine::MissingReferenceError("A synchronous scene load needs a SceneManager in a loaded scene");
  }
  StartLoad(request);
  engine::Scenes::LoadScene(request->destinationSceneName, request->mode);
  // The request and the callback are captured by value, since this call has returned by the time
  // the routine completes the load.
  manager->StartRoutine(
      CommonCoroutine::Wait(engine::Routine(), [request, callback] { CompleteLoad(request, callback); }));
  // The empty last entry stands for the task, so listeners find four entries here just as for an
  // asynchronous load.
  Announce(SceneManagementEventCode::OnLoadSceneStarted,
           {request->destinationSceneName, request->originSceneName, request, std::any()});
}

std::shared_ptr<LoadSceneAsyncTask> SceneManager::LoadSceneAsync(std::string sceneName,
                                                                 engine::LoadSceneMode mode,
                                                                 bool isPushToStack, bool isSetActiveScene,
                                                                 LoadCallback callback) {
  return LoadSceneAsync(CreateLoadSceneRequest(std::move(sceneName), mode, isPushToStack, isSetActiveScene),
                        std::move(callback));
}

std::shared_ptr<LoadSceneAsyncTask> SceneManager::LoadSceneAsync(Request request, LoadCallback callback) {
  if (!Validate(Require(request), callback)) return nullptr;
  StartLoad(request);
  std::shared_ptr<engine::AsyncOperation> operation =
      engine::Scenes::LoadSceneAsync(request->destinationSceneName, request->mode);
  if (!operation) {
    // The engine refused after all: undo the start, so that later loads are not refused for ever.
    s_IsLoadingScene = false;
    // Compares pointers, so a different request for the same scene stays on the stack.
    if (request->isPushToStack) std::erase(s_LoadSceneRequestStack, request);
    if (callback)
      callback({Status::Failed, "This scene (" + request->destinationSceneName + ") cannot be loaded"});
    return nullptr;
  }
  operation->allowSceneActivation = true;
  operation->priority = kLoadingPriority;
  // Subscribed before the task is created, because the task subscribes to the same event in turn.
  // The loading flag is thus already cleared, and the scene active if requested, when the task's
  // own listeners run.
  operation->completed.Subscribe(
      operation.get(), [request, callback](engine::AsyncOperation&) { CompleteLoad(request, callback); });
  std::shared_ptr<LoadSceneAsyncTask> task = LoadSceneAsyncTask::Create(operation);
  Announce(SceneManagementEventCode::OnLoadSceneStarted,
           {request->destinationSceneName, request->originSceneName, request, task});
  return task;
}

std::shared_ptr<UnloadSceneAsyncTask> SceneManager::UnloadSceneAsync(Request request,
                                                                     std::function<void()> callback) {
  // Called only for its check: a null request throws before anything is announced.
  Require(request);
  Announce(SceneManagementEventCode::OnStartUnloadScene, {request->destinationSceneName, request});
  std::shared_ptr<engine::AsyncOperation> operation =
      engine::Scenes::UnloadSceneAsync(request->destinationSceneName);
  // The callback does not run in this case, so a caller that waits for it has to look at the
  // returned task.
  if (!operation) return nullptr;
  // Unused assets are dropped once the scene that used them is gone. The origin becomes active
  // again only if it is still loaded. The loading flag plays no part in unloading, so an unload
  // neither blocks a load nor is refused during one.
  operation->completed.Subscribe(operation.get(), [request, callback](engine::AsyncOperation&) {
    engine::Scenes::UnloadUnusedAssets();
    engine::Scene* origin = engine::Scenes::GetSceneByName(request->originSceneName);
    if (origin && origin->isLoaded()) engine::Scenes::SetActiveScene(origin);
    if (callback) callback();
    Announce(SceneManagementEventCode::OnUnloadSceneCompleted, {request->destinationSceneName, request});
  });
  std::shared_ptr<UnloadSceneAsyncTask> task = UnloadSceneAsyncTask::Create(operation);
  Announce(SceneManagementEventCode::OnUnloadSceneStarted, {request->destinationSceneName, request, task});
  return task;
}

SceneManager::Request SceneManager::PopRequest() {
  if (s_LoadSceneRequestStack.empty()) return nullptr;
  Request request = s_LoadSceneRequestStack.back();
  s_LoadSceneRequestStack.pop_back();
  return request;
}

void SceneManager::BackToPreviousScene(std::function<void()> callback) {
  // For example, a single load of PvP from MainScene pushes one request with MainScene as its
  // origin. Going back pops it and loads MainScene with isPushToStack false, so the stack falls
  // from 1 to 0 and the way back adds no entry of its own. With an empty stack nothing happens and
  // the callback is not run.
  Request request = PopRequest();
  if (!request) return;
  // An additive load leaves its origin loaded, so unloading the destination is enough; the unload
  // then makes the origin active.
  if (request->mode == engine::LoadSceneMode::Additive) {
    UnloadSceneAsync(request, std::move(callback));
    return;
  }
  // The load's response is not looked at: the callback runs whether it succeeded or was refused.
  LoadScene(CreateLoadSceneRequest(request->originSceneName, engine::LoadSceneMode::Single, false, true),
            [callback](const LoadSceneResponse&) {
              if (callback) callback();
            });
}

std::shared_ptr<IAsyncTask<>> SceneManager::BackToPreviousSceneAsync(std::function<void()> callback) {
  Request request = PopRequest();
  // Null has several meanings for the caller. With an empty stack, or an additive scene that is no
  // longer loaded, the callback does not run; when the load of the origin is refused, it does.
  if (!request) return nullptr;
  if (request->mode == engine::LoadSceneMode::Additive) return UnloadSceneAsync(request, std::move(callback));
  return LoadSceneAsync(
      CreateLoadSceneRequest(request->originSceneName, engine::LoadSceneMode::Single, false, true),
      [callback](const LoadSceneResponse&) {
        if (callback) callback();
      });
}

engine::Scene* SceneManager::GetActiveScene() { return engine::Scenes::GetActiveScene(); }

// Clears the flag along with the stack: a load cut off by the reset would otherwise leave it set
// and block all loads in the next run.
void SceneManager::ResetStatics() {
  s_IsLoadingScene = false;
  s_LoadSceneRequestStack.clear();
}

}  // namespace TarnwickGames::GameManagement
