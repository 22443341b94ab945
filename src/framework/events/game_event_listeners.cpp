/*
 * Registers each entry's m_ZorvelEvent with the bus in OnCreate and removes it in OnDestroy. The
 * event's address identifies the registration, so both hooks must find the entries at the same
 * place in memory. Invoke is registered without arguments, so a raise's payload does not reach the
 * inspector event.
 */
#include "framework/events/game_event_listeners.h"

#include "framework/events/game_event_handler.h"

namespace Kestrune::Events {

void GameEventListeners::EventTuple::Serialize(engine::Archive& archive) {
  archive.Field("m_EventCode", m_EventCode);
  archive.Field("m_ZorvelEvent", m_ZorvelEvent);
}

bool GameEventListeners::ContainsEvent(std::string_view eventCode) const {
  for (const EventTuple& entry : m_EventsList) {
    std::optional<engine::EnumValue> id = entry.m_EventCode.eventCode();
    // Compares the member name alone, so equally named members of two enums both match.
    if (id && id->Name() == eventCode) return true;
  }
  return false;
}

void GameEventListeners::Serialize(engine::Archive& archive) { archive.Field("m_EventsList", m_EventsList); }

void GameEventListeners::OnCreate() {
  // An entry without a code throws here, and the entries after it stay unregistered.
  for (EventTuple& entry : m_EventsList) {
    GameEventHandler::AddActionEvent(entry.m_EventCode.eventCode(), &entry.m_ZorvelEvent,
                                     &engine::InspectorEvent<>::Invoke);
  }
}

void GameEventListeners::OnDestroy() {
  for (EventTuple& entry : m_EventsList) {
    // An empty code does not end this loop, because RemoveActionEvent logs the missing id and
    // returns.
    GameEventHandler::RemoveActionEvent(entry.m_EventCode.eventCode(), &entry.m_ZorvelEvent,
                                        &engine::InspectorEvent<>::Invoke);
  }
}

}  // namespace Kestrune::Events
