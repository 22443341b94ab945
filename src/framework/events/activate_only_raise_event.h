#pragma once
// ActivateOnlyRaiseEvent: keeps its object hidden until a bus event shows it, at once or after a delay.
// It listens from before its first frame until it is destroyed, while its object is inactive too. The
// delay runs on a separate runner object, because an inactive object runs no routines.

#include "engine/core/component.h"
#include "engine/core/inspector_event.h"
#include "engine/core/type_registry.h"
#include "framework/events/event_code.h"

namespace Kestrune::Events {

ENGINE_ENUM(ActivateBehaviour, int, Immediately = 0, Delay = 1)

class ActivateOnlyRaiseEvent : public engine::Component {
 public:
  using ActivateBehaviour = Kestrune::Events::ActivateBehaviour;

  /// Only runs routines for the delayed show; it sits beside the hidden object.
  class CoroutineRunnerTemporary : public engine::Component {};

  static constexpr int kExecutionOrder = 50;  // after components without an order

  /// Invoked each time the object is shown.
  engine::InspectorEvent<> onActiveEvent;
  ActivateBehaviour activateBehaviour = ActivateBehaviour::Immediately;
  float delayTime = 1;  // seconds of scaled time, with Delay
  EventCode eventCode;
  engine::Ref<CoroutineRunnerTemporary> coroutineRunner;

  /// Whether an editor should offer `delayTime`.
  bool DrawDelayTime() const { return activateBehaviour == ActivateBehaviour::Delay; }

  void Serialize(engine::Archive& archive) override;

 protected:
  void OnStart() override;
  void OnDestroy() override;

 private:
  static engine::Routine ShowAfter(engine::Ref<ActivateOnlyRaiseEvent> target, float delayTime);
  void OnEventRaised();
  void Show();
};

}  // namespace Kestrune::Events
