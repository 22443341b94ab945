/*
 * Relays each lifecycle callback in two steps: the callback raises a code event with the scene
 * object, and the forwarder subscribed to that event invokes the matching inspector event. The
 * forwarders are subscribed in OnCreate, so it must run before the other callbacks.
 */
#include "framework/events/zorvel_lifecycle_event.h"

#include "engine/core/archive.h"

namespace Kestrune::Events {

void ZorvelLifecycleEvent::Serialize(engine::Archive& archive) {
  archive.Field("onAwakeEvent", onAwakeEvent);
  archive.Field("onEnableEvent", onEnableEvent);
  archive.Field("onStartEvent", onStartEvent);
  archive.Field("onDisableEvent", onDisableEvent);
  archive.Field("onDestroyEvent", onDestroyEvent);
}

void ZorvelLifecycleEvent::OnCreate() {
  onAwake.Subscribe(this, &ZorvelLifecycleEvent::ForwardAwake);
  onEnable.Subscribe(this, &ZorvelLifecycleEvent::ForwardEnable);
  onStart.Subscribe(this, &ZorvelLifecycleEvent::ForwardStart);
  onDisable.Subscribe(this, &ZorvelLifecycleEvent::ForwardDisable);
  onDestroy.Subscribe(this, &ZorvelLifecycleEvent::ForwardDestroy);
  // Raised after the subscriptions, since onAwakeEvent would otherwise miss it.
  onAwake.Raise(sceneObject());
}

void ZorvelLifecycleEvent::OnEnable() { onEnable.Raise(sceneObject()); }
void ZorvelLifecycleEvent::OnStart() { onStart.Raise(sceneObject()); }
void ZorvelLifecycleEvent::OnDisable() { onDisable.Raise(sceneObject()); }
void ZorvelLifecycleEvent::OnDestroy() { onDestroy.Raise(sceneObject()); }

}  // namespace Kestrune::Events
