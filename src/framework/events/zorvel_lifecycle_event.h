#pragma once
// ZorvelLifecycleEvent: tells of its object's creation, enabling, first frame, disabling and destruction,
// through a code event and an inspector event of each kind. The inspector events hear first: they are
// subscribed to the code events at creation, before any code can subscribe.

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/inspector_event.h"

namespace Kestrune::Events {

class ZorvelLifecycleEvent : public engine::Component {
 public:
  engine::Event<engine::SceneObject&> onAwake;
  engine::Event<engine::SceneObject&> onEnable;
  engine::Event<engine::SceneObject&> onStart;
  engine::Event<engine::SceneObject&> onDisable;
  engine::Event<engine::SceneObject&> onDestroy;

  engine::InspectorEvent<> onAwakeEvent;
  engine::InspectorEvent<> onEnableEvent;
  engine::InspectorEvent<> onStartEvent;
  engine::InspectorEvent<> onDisableEvent;
  engine::InspectorEvent<> onDestroyEvent;

  void Serialize(engine::Archive& archive) override;

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnStart() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void ForwardAwake(engine::SceneObject&) { onAwakeEvent.Invoke(); }
  void ForwardEnable(engine::SceneObject&) { onEnableEvent.Invoke(); }
  void ForwardStart(engine::SceneObject&) { onStartEvent.Invoke(); }
  void ForwardDisable(engine::SceneObject&) { onDisableEvent.Invoke(); }
  void ForwardDestroy(engine::SceneObject&) { onDestroyEvent.Invoke(); }
};

}  // namespace Kestrune::Events
