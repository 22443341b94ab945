#pragma once
// GameEventListeners: content wires bus events to inspector events. Each entry listens from the
// component's creation to its destruction and invokes its inspector event on every raise of its code.

#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/inspector_event.h"
#include "framework/events/event_code.h"

namespace Kestrune::Events {

class GameEventListeners : public engine::Component {
 public:
  struct EventTuple {
    EventTuple() = default;
    explicit EventTuple(EventCode eventCode) : m_EventCode(std::move(eventCode)) {}

    EventCode m_EventCode;
    engine::InspectorEvent<> m_ZorvelEvent;

    void Serialize(engine::Archive& archive);
  };

  /// Whether an entry's code names the member `eventCode`; a code that does not resolve throws.
  bool ContainsEvent(std::string_view eventCode) const;

  void Serialize(engine::Archive& archive) override;

  // The entries' inspector events are the bus's targets: keep the list's size while it listens.
  std::vector<EventTuple> m_EventsList;

 protected:
  void OnCreate() override;
  void OnDestroy() override;
};

}  // namespace Kestrune::Events
