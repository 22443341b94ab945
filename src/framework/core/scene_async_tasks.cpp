/*
 * Wraps an engine operation in a task: Create makes the shared task, and Bind stores the operation
 * and passes its completion on as the task's own event. Someone must keep the task alive, because
 * once it is gone its listeners are no longer called.
 */
#include "framework/core/scene_async_tasks.h"

namespace framework {

void SceneOperationTask::Bind(const std::shared_ptr<SceneOperationTask>& self,
                              std::shared_ptr<engine::AsyncOperation> operation) {
  // Stored before subscribing, since isCompleted reads it. With a null operation the task never
  // completes and its progress stays 0.
  m_AsyncOperation = std::move(operation);
  if (!m_AsyncOperation) return;
  // The operation may outlive the task: it holds the task only weakly.
  std::weak_ptr<SceneOperationTask> task = self;
  m_AsyncOperation->completed.Subscribe(this, [task](engine::AsyncOperation&) {
    if (auto live = task.lock()) live->m_OnCompleted.Raise();
  });
}

}  // namespace framework

std::shared_ptr<LoadSceneAsyncTask> LoadSceneAsyncTask::Create(
    std::shared_ptr<engine::AsyncOperation> operation) {
  auto task = std::make_shared<LoadSceneAsyncTask>();
  task->Bind(task, std::move(operation));
  return task;
}

std::shared_ptr<UnloadSceneAsyncTask> UnloadSceneAsyncTask::Create(
    std::shared_ptr<engine::AsyncOperation> operation) {
  auto task = std::make_shared<UnloadSceneAsyncTask>();
  task->Bind(task, std::move(operation));
  return task;
}
