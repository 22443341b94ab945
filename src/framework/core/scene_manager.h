#pragma once
// SceneManager: loads and unloads the game's scenes on request, one load at a time, keeps a back stack of
// load requests, answers each load with a response and announces every phase on the bus under
// SceneManagementEventCode. Synchronous loads complete a frame later, in a routine on the registered
// manager, so a manager must exist on an object that survives single-mode loads.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/scene.h"
#include "framework/core/async_task.h"
#include "framework/core/scene_async_tasks.h"
#include "framework/core/scene_codes.h"
#include "framework/core/singleton.h"

namespace TarnwickGames::GameManagement {

ENGINE_ENUM(SceneManagerStatus, int, Succeeded = 0, Failed = 1)

class SceneManager : public Singleton<SceneManager> {
 public:
  using Status = SceneManagerStatus;

  struct LoadSceneRequest {
    bool isPushToStack = true;     // push this request on the back stack when its load starts
    bool isSetActiveScene = true;  // after an additive load, make the loaded scene active
    engine::LoadSceneMode mode = engine::LoadSceneMode::Single;
    std::string originSceneName;  // the active scene when the request was made
    std::string destinationSceneName;
  };

  struct LoadSceneResponse {
    Status status = Status::Succeeded;
    std::string errorMessage;  // empty on success
  };

  using Request = std::shared_ptr<LoadSceneRequest>;
  using LoadCallback = std::function<void(const LoadSceneResponse&)>;

  static Request CreateLoadSceneRequest(std::string destinationSceneName,
                                        engine::LoadSceneMode mode = engine::LoadSceneMode::Single,
                                        bool isPushToStack = true, bool isSetActiveScene = true);

  static void LoadScene(std::string sceneName, engine::LoadSceneMode mode = engine::LoadSceneMode::Single,
                        bool isPushToStack = true, bool isSetActiveScene = true, LoadCallback callback = {});
  static void LoadScene(SceneName sceneName, engine::LoadSceneMode mode = engine::LoadSceneMode::Single,
                        bool isPushToStack = true, bool isSetActiveScene = true, LoadCallback callback = {});
  static void LoadScene(Request request, LoadCallback callback = {});

  /// Null when the load is refused.
  static std::shared_ptr<LoadSceneAsyncTask> LoadSceneAsync(
      std::string sceneName, engine::LoadSceneMode mode = engine::LoadSceneMode::Single,
      bool isPushToStack = true, bool isSetActiveScene = true, LoadCallback callback = {});
  static std::shared_ptr<LoadSceneAsyncTask> LoadSceneAsync(Request request, LoadCallback callback = {});

  /// Null when the destination is not loaded (then nothing but OnStartUnloadScene happens).
  static std::shared_ptr<UnloadSceneAsyncTask> UnloadSceneAsync(Request request,
                                                                std::function<void()> callback = {});

  /// Goes back along the latest request: unloads an additive scene, or loads a single scene's origin.
  static void BackToPreviousScene(std::function<void()> callback = {});
  static std::shared_ptr<IAsyncTask<>> BackToPreviousSceneAsync(std::function<void()> callback = {});

  static engine::Scene* GetActiveScene();

  static bool isLoadingScene() { return s_IsLoadingScene; }
  static size_t backStackSize() { return s_LoadSceneRequestStack.size(); }
  static void ResetStatics();

 private:
  static bool Validate(const LoadSceneRequest& request, const LoadCallback& callback);
  static void StartLoad(const Request& request);
  static void CompleteLoad(const Request& request, const LoadCallback& callback);
  static Request PopRequest();

  static inline bool s_IsLoadingScene = false;
  static inline std::vector<Request> s_LoadSceneRequestStack;  // the back stack, latest last
};

}  // namespace TarnwickGames::GameManagement
