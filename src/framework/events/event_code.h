#pragma once
// EventCode: how content names a bus event: an enum's qualified type name and a member name, turned back
// into the enum value at run time.

#include <optional>
#include <string>

#include "engine/core/type_registry.h"

namespace engine {
class Archive;
}

namespace Kestrune::Events {

class EventCode {
 public:
  EventCode() = default;
  EventCode(std::string eventCode, std::string eventType)
      : m_EventType(std::move(eventType)), m_EventCode(std::move(eventCode)) {}
  EventCode(engine::EnumValue enumValue);
  template <typename E, typename = std::enable_if_t<std::is_enum_v<E>>>
  EventCode(E value) : EventCode(engine::EnumValue(value)) {}

  /// Nothing when either text is empty; an error when the type or member does not resolve.
  std::optional<engine::EnumValue> eventCode() const;
  operator std::optional<engine::EnumValue>() const { return eventCode(); }

  const std::string& eventTypeName() const { return m_EventType; }
  const std::string& eventCodeName() const { return m_EventCode; }
  void Serialize(engine::Archive& archive);

 private:
  std::string m_EventType;
  std::string m_EventCode;
};

/// A missing EventCode converts to nothing, like an empty one.
std::optional<engine::EnumValue> ToEventId(const EventCode* code);

}  // namespace Kestrune::Events
