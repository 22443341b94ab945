/*
 * Subscribes a channel's RaiseEvent to the bus in OnEnable and removes it in OnDisable. Both hooks
 * resolve m_EventCode afresh, so the code must not change while the channel is enabled. An empty
 * code subscribes nothing.
 */
#include "framework/events/event_channel.h"

#include "engine/core/archive.h"
#include "framework/events/game_event_handler.h"

using Kestrune::Events::GameEventHandler;

void BaseEventChannelSO::Serialize(engine::Archive& archive) {
  archive.Field("m_Description", m_Description);
  archive.Field("m_EventCode", m_EventCode);
}

// A code that names nothing throws at the conversion, and the engine's guard around the hook logs it.

void ParamsEventChannelSO::OnEnable() {
  using Base = GenericEventChannelSO<const Kestrune::Events::ObjectArray&>;
  // The cast gives the target the same class as the member pointer, since AddActionEvent's
  // member-function overload deduces a single T from both.
  if (auto id = m_EventCode.eventCode())
    GameEventHandler::AddActionEvent(id, static_cast<Base*>(this), &Base::RaiseEvent);
}

void ParamsEventChannelSO::OnDisable() {
  using Base = GenericEventChannelSO<const Kestrune::Events::ObjectArray&>;
  if (auto id = m_EventCode.eventCode()) {
    GameEventHandler::RemoveActionEvent(id, static_cast<Base*>(this), &Base::RaiseEvent);
  }
}

void VoidEventChannelSO::OnEnable() {
  if (auto id = m_EventCode.eventCode())
    GameEventHandler::AddActionEvent(id, this, &VoidEventChannelSO::RaiseEvent);
}

void VoidEventChannelSO::OnDisable() {
  if (auto id = m_EventCode.eventCode()) {
    GameEventHandler::RemoveActionEvent(id, this, &VoidEventChannelSO::RaiseEvent);
  }
}
