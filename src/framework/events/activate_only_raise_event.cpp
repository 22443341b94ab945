/*
 * Ties one bus event to the visibility of this object. OnStart subscribes OnEventRaised before it
 * hides the object, and a raise then leads to Show, either directly or through a ShowAfter routine
 * on the runner. Show activates the object before it invokes onActiveEvent, so those listeners
 * find it active.
 */
#include "framework/events/activate_only_raise_event.h"

#include "engine/core/archive.h"
#include "engine/core/transform.h"
#include "framework/events/game_event_handler.h"

namespace Kestrune::Events {

engine::Routine ActivateOnlyRaiseEvent::ShowAfter(engine::Ref<ActivateOnlyRaiseEvent> target,
                                                  float delayTime) {
  YIELD(engine::WaitForSeconds(delayTime));
  target->Show();
}

void ActivateOnlyRaiseEvent::Serialize(engine::Archive& archive) {
  archive.Field("onActiveEvent", onActiveEvent);
  archive.Field("activateBehaviour", activateBehaviour);
  archive.Field("delayTime", delayTime);
  archive.Field("eventCode", eventCode);
  archive.Field("coroutineRunner", coroutineRunner);
}

void ActivateOnlyRaiseEvent::OnStart() {
  // An empty event code makes this call throw, so the steps below, hiding included, do not run.
  GameEventHandler::AddActionEvent(eventCode.eventCode(), this, &ActivateOnlyRaiseEvent::OnEventRaised);
  if (activateBehaviour == ActivateBehaviour::Delay) {
    engine::SceneObject& runner = engine::SceneObject::Create("CoroutineRunnerTemp", sceneObject().scene());
    // The runner becomes a sibling, because a child would turn inactive together with this object.
    runner.transform().SetParent(transform().parent(), false);
    coroutineRunner = &runner.AddComponent<CoroutineRunnerTemporary>();
  }
  sceneObject().SetActive(false);
}

void ActivateOnlyRaiseEvent::OnDestroy() {
  // The runner goes; its object stays. The bus skips this listener from now on.
  if (coroutineRunner) engine::Destroy(coroutineRunner.get());
}

void ActivateOnlyRaiseEvent::OnEventRaised() {
  if (activateBehaviour == ActivateBehaviour::Immediately) {
    Show();
  } else {
    // Each raise starts its own routine: with delayTime 1, raises at 0 s and 0.4 s call Show at
    // about 1 s and 1.4 s.
    coroutineRunner->StartRoutine(ShowAfter(this, delayTime));
  }
}

void ActivateOnlyRaiseEvent::Show() {
  sceneObject().SetActive(true);
  onActiveEvent.Invoke();
}

}  // namespace Kestrune::Events
