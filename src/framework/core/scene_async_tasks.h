#pragma once
// The tasks of the scene manager's asynchronous loads and unloads: the engine's operation behind the
// task interface. The task raises its onCompleted when the operation completes.

#include <memory>

#include "engine/core/scene.h"
#include "framework/core/async_task.h"

namespace framework {

class SceneOperationTask : public IAsyncTask<std::shared_ptr<engine::AsyncOperation>> {
 public:
  std::shared_ptr<engine::AsyncOperation> result() const override { return m_AsyncOperation; }
  framework::OnceEvent& onCompleted() override { return m_OnCompleted; }
  bool isCompleted() const override { return m_AsyncOperation && m_AsyncOperation->isDone(); }
  float percentageComplete() const override { return m_AsyncOperation ? m_AsyncOperation->progress() : 0; }
  const std::shared_ptr<engine::AsyncOperation>& asyncOperation() const { return m_AsyncOperation; }

 protected:
  /// Subscribes the task's completion to the operation, after any handler subscribed before.
  void Bind(const std::shared_ptr<SceneOperationTask>& self,
            std::shared_ptr<engine::AsyncOperation> operation);

 private:
  std::shared_ptr<engine::AsyncOperation> m_AsyncOperation;
  framework::OnceEvent m_OnCompleted{[this] { return isCompleted(); }};
};

}  // namespace framework

class LoadSceneAsyncTask : public framework::SceneOperationTask {
 public:
  static std::shared_ptr<LoadSceneAsyncTask> Create(std::shared_ptr<engine::AsyncOperation> operation);
};

class UnloadSceneAsyncTask : public framework::SceneOperationTask {
 public:
  static std::shared_ptr<UnloadSceneAsyncTask> Create(std::shared_ptr<engine::AsyncOperation> operation);
};
