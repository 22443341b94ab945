#pragma once
// CoroutineRunner: runs one managed routine at a time on a scene object of its own; a new one either
// replaces the running one or is ignored.

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/core/type_registry.h"

namespace TarnwickGames {

ENGINE_ENUM(CoroutineRunnerInteruptBehaviour, int, Replace = 0, Ignore = 1)

class CoroutineRunner : public engine::Component {
 public:
  using InteruptBehaviour = CoroutineRunnerInteruptBehaviour;

  /// A runner on a new object "Coroutine-Runner", kept across scene loads when asked.
  static CoroutineRunner& CreateCoroutineRunner(bool dontDestroyOnLoad);

  /// True while a managed routine is between its first and last step.
  bool IsRunning() const { return isRunning; }
  void StartManagedCoroutine(engine::Routine iEnumerator, InteruptBehaviour interuptBehaviour);
  void StopManagedCoroutine();

 private:
  static engine::Routine Managed(engine::Ref<CoroutineRunner> runner, engine::Routine iEnumerator);

  engine::RoutineHandle currentCoroutine;  // the last managed routine started
  bool isRunning = false;
};

}  // namespace TarnwickGames
