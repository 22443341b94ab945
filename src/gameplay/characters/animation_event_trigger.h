#pragma once
// The relay of a figure's animation events: the clips call TriggerAnimationEvent with a text at chosen
// times, and the relay raises it as a code event. The listener beside it lets content bind reactions to
// chosen texts.

#include <string>
#include <vector>

#include "engine/core/archive.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/inspector_event.h"
#include "engine/core/ref.h"

class AnimationEventTrigger : public engine::Component {
 public:
  struct TriggeredEventData {
    engine::Ref<AnimationEventTrigger> animationEventTrigger;
    std::string stringParam;
  };

  engine::Event<const TriggeredEventData&> OnAnimationEventTriggered;

  /// What the clips' events call; must sit beside the animator.
  void TriggerAnimationEvent(std::string stringParam);
  /// The handlers the event holds now.
  const engine::Event<const TriggeredEventData&>& GetInvocationList() const {
    return OnAnimationEventTriggered;
  }
};

/// Runs the content-bound action of every entry whose text equals the event's, in list order.
class AnimationEventListener : public engine::Component {
 public:
  struct EventTuple {
    std::string eventString;
    engine::InspectorEvent<> action;
    void Serialize(engine::Archive& archive);
  };

  void Serialize(engine::Archive& archive) override;

  std::vector<EventTuple> eventList;

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  void HandleEvent(const AnimationEventTrigger::TriggeredEventData& data);

  engine::Ref<AnimationEventTrigger> trigger;
};
