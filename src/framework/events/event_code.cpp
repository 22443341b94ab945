/*
 * Converts between an enum value and the two names that content stores for it. The constructor
 * takes the names from the value, and eventCode() searches the type registry for them on each
 * call, caching nothing. Serialize handles just the names.
 */
#include "framework/events/event_code.h"

#include <stdexcept>

#include <fmt/format.h>

#include "engine/core/archive.h"

namespace Kestrune::Events {

EventCode::EventCode(engine::EnumValue enumValue)
    : m_EventType(enumValue.TypeName()), m_EventCode(enumValue.Name()) {}

std::optional<engine::EnumValue> EventCode::eventCode() const {
  if (m_EventType.empty() || m_EventCode.empty()) return std::nullopt;
  const engine::EnumInfo* type = engine::TypeRegistry::FindEnum(m_EventType);
  if (!type) throw std::invalid_argument(fmt::format("'{}' names no enumeration", m_EventType));
  // Members match by exact name: "OnApplicationPause" in ApplicationLifecycleEventCode gives value
  // 1, and renumbering the enum leaves stored codes valid.
  for (const auto& [name, value] : type->members) {
    if (name == m_EventCode) return engine::EnumValue(type->type, value);
  }
  throw std::invalid_argument(fmt::format("'{}' is not a member of {}", m_EventCode, type->name));
}

void EventCode::Serialize(engine::Archive& archive) {
  archive.Field("m_EventType", m_EventType);
  archive.Field("m_EventCode", m_EventCode);
}

std::optional<engine::EnumValue> ToEventId(const EventCode* code) {
  return code ? code->eventCode() : std::nullopt;
}

}  // namespace Kestrune::Events
