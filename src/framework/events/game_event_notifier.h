#pragma once
// GameEventNotifier: raises one bus event with parameter objects that content sets. The payload is
// [nothing, the parameter objects as a std::vector<engine::Ref<engine::Object>>].

#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "framework/events/event_code.h"

namespace Kestrune::Events {

class GameEventNotifier : public engine::Component {
 public:
  /// Raised on every raise, before the bus event.
  engine::Event<GameEventNotifier&> onEventRaised;

  /// Raises now; a notifier without a code raises nothing.
  void RaiseEvent();
  /// Raises after `delayTime` seconds of scaled time, through a routine of this notifier.
  void RaiseEvent(float delayTime);

  void Serialize(engine::Archive& archive) override;

  EventCode m_EventCode;
  std::vector<engine::Ref<engine::Object>> m_ParameterObjects;
};

}  // namespace Kestrune::Events
