/*
 * Raises the notifier's own event and then the bus event, both from one RaiseEvent call. The
 * delayed overload makes that call after its wait, so the code and parameters are those set at
 * that moment. Without a code, neither event is raised.
 */
#include "framework/events/game_event_notifier.h"

#include "engine/core/archive.h"
#include "framework/events/game_event_handler.h"

namespace Kestrune::Events {
namespace {

engine::Routine RaiseAfter(engine::Ref<GameEventNotifier> notifier, float delayTime) {
  YIELD(engine::WaitForSeconds(delayTime));
  notifier->RaiseEvent();
}

}  // namespace

void GameEventNotifier::RaiseEvent() {
  std::optional<engine::EnumValue> id = m_EventCode.eventCode();
  if (!id) return;
  // Copied before onEventRaised, so a listener that edits m_ParameterObjects does not alter this
  // payload.
  std::vector<engine::Ref<engine::Object>> parameters(m_ParameterObjects);
  onEventRaised.Raise(*this);
  ObjectArray payload{std::any(), std::any(std::move(parameters))};
  GameEventHandler::Invoke(id, payload);  // an lvalue, so that the array itself is the payload
}

void GameEventNotifier::RaiseEvent(float delayTime) { StartRoutine(RaiseAfter(this, delayTime)); }

void GameEventNotifier::Serialize(engine::Archive& archive) {
  archive.Field("m_EventCode", m_EventCode);
  archive.Field("m_ParameterObjects", m_ParameterObjects);
}

}  // namespace Kestrune::Events
