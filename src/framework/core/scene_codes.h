#pragma once
// The game's scenes, named by the members of SceneName, and the scene manager's bus events.

#include "engine/core/type_registry.h"
#include "framework/helpers/inspector_attributes.h"

ENGINE_ENUM(SceneName, int, SplashScene = 0, MainScene = 1, PvP = 2, Characters = 3, FTUEScene = 4)

/// Payloads (object arrays):
///   OnStartLoadScene        [destination name, origin name, request]
///   OnLoadSceneStarted      [destination name, origin name, request, task (empty for a synchronous load)]
///   OnLoadSceneCompleted    [destination name, origin name, request]
///   OnStartUnloadScene      [unloaded scene's name, request]
///   OnUnloadSceneStarted    [unloaded scene's name, request, task]
///   OnUnloadSceneCompleted  [unloaded scene's name, request]
/// Names are std::string, the request a shared_ptr<SceneManager::LoadSceneRequest>, the task a
/// shared_ptr<LoadSceneAsyncTask> or shared_ptr<UnloadSceneAsyncTask>.
ENGINE_ENUM(SceneManagementEventCode, int, OnStartLoadScene = 0, OnLoadSceneStarted = 1,
            OnLoadSceneCompleted = 2, OnStartUnloadScene = 3, OnUnloadSceneStarted = 4,
            OnUnloadSceneCompleted = 5)

template <>
struct AttributesOf<SceneManagementEventCode> {
  static std::tuple<EventCodeAttribute> Get() { return {}; }
};
