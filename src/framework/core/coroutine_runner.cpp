/*
 * Keeps at most one managed routine going by wrapping each in Managed, which raises isRunning in
 * its first step and lowers it at the end or on an error. Starting and stopping go through the
 * handle of that wrapper, not of the caller's routine.
 */
#include "framework/core/coroutine_runner.h"

#include "engine/core/scene.h"
#include "engine/core/scene_object.h"

namespace TarnwickGames {

CoroutineRunner& CoroutineRunner::CreateCoroutineRunner(bool dontDestroyOnLoad) {
  engine::SceneObject& object = engine::SceneObject::Create("Coroutine-Runner");
  if (dontDestroyOnLoad) engine::Scenes::DontDestroyOnLoad(object);
  return object.AddComponent<CoroutineRunner>();
}

void CoroutineRunner::StartManagedCoroutine(engine::Routine iEnumerator,
                                            InteruptBehaviour interuptBehaviour) {
  if (currentCoroutine && isRunning) {
    if (interuptBehaviour == InteruptBehaviour::Ignore) return;
    StopRoutine(currentCoroutine);
    // A stopped wrapper never reaches its own last line, so the flag has to be lowered here.
    isRunning = false;
  }
  currentCoroutine = StartRoutine(Managed(engine::Ref<CoroutineRunner>(this), std::move(iEnumerator)));
}

void CoroutineRunner::StopManagedCoroutine() {
  if (currentCoroutine) StopRoutine(currentCoroutine);
  isRunning = false;
}

engine::Routine CoroutineRunner::Managed(engine::Ref<CoroutineRunner> runner, engine::Routine iEnumerator) {
  runner->isRunning = true;
  try {
    YIELD(std::move(iEnumerator));
  } catch (...) {
    // The routine's error comes back here; it ends the run as its last step would.
    if (CoroutineRunner* live = runner.get()) live->isRunning = false;
    // Rethrown so that the error still leaves the wrapper after the flag is lowered.
    throw;
  }
  runner->isRunning = false;
}

}  // namespace TarnwickGames
