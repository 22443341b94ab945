/*
 * Keeps two listener tables keyed by enum value, one for callbacks without arguments and one for
 * those taking the payload. The Invoke overloads end in Dispatch, which looks in both and does
 * nothing for an id found in neither. A missing id throws in Require: Dispatch and Remove log
 * that, while AddActionEvent and IsEventExists let it reach their caller.
 */
#include "framework/events/game_event_handler.h"

#include "engine/core/log.h"

namespace Kestrune::Events {

const engine::EnumValue& GameEventHandler::Require(const EventId& eventID) {
  if (!eventID) throw std::invalid_argument("The event id is missing");
  return *eventID;
}

void GameEventHandler::LogException(const std::exception& error) { engine::Log::Exception(error); }

void GameEventHandler::Dispatch(const EventId& eventID, const ObjectArray& param) {
  try {
    const engine::EnumValue& id = Require(eventID);
    // Uses find, not operator[], so that raising an id adds no entry for IsEventExists to report.
    if (auto it = s_ActionEventDictionary.find(id); it != s_ActionEventDictionary.end()) it->second.Raise();
    if (auto it = s_ParamActionEventDictionary.find(id); it != s_ParamActionEventDictionary.end()) {
      it->second.Raise(param);
    }
  } catch (const std::exception& error) {
    engine::Log::Error(eventID ? eventID->Name() : std::string("(no event id)"));
    engine::Log::Exception(error);
  }
}

void GameEventHandler::RemoveActionEvent(EventId eventID) {
  Remove(eventID, [](const engine::EnumValue& id) {
    if (auto it = s_ActionEventDictionary.find(id); it != s_ActionEventDictionary.end()) it->second.Clear();
    if (auto it = s_ParamActionEventDictionary.find(id); it != s_ParamActionEventDictionary.end()) {
      it->second.Clear();
    }
  });
}

bool GameEventHandler::IsEventExists(EventId eventID) {
  const engine::EnumValue& id = Require(eventID);
  // Counts entries, not listeners, so an id whose lists were emptied by RemoveActionEvent still
  // gives true.
  return s_ActionEventDictionary.count(id) > 0 || s_ParamActionEventDictionary.count(id) > 0;
}

void GameEventHandler::ClearAllActionEvents() {
  s_ActionEventDictionary.clear();
  s_ParamActionEventDictionary.clear();
}

}  // namespace Kestrune::Events
