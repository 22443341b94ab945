#pragma once
// SerializedEnum<TAttribute>: a stored reference to one member of some enumeration, kept as two texts
// (the enumeration's qualified name as the type registry writes it, and the member's name) and turned
// back into the value on every read. Equality and hashing follow that value, so it can key a dictionary.
// TAttribute only marks which enumerations the reference is meant for; nothing at run time uses it.
// SerializedEnum<> is the untyped base.

#include <cstddef>
#include <optional>
#include <string>
#include <type_traits>

#include "engine/core/type_registry.h"

namespace engine {
class Archive;
}

template <typename TAttribute = void>
class SerializedEnum;

template <>
class SerializedEnum<void> {
 public:
  virtual ~SerializedEnum() = default;
  virtual bool Equals(const SerializedEnum& other) const = 0;
  virtual size_t GetHashCode() const = 0;

 protected:
  SerializedEnum() = default;
  SerializedEnum(const SerializedEnum&) = default;
  SerializedEnum& operator=(const SerializedEnum&) = default;

  /// Nothing when either text is empty; an error when the type or the member does not resolve.
  static std::optional<engine::EnumValue> Resolve(const std::string& enumType, const std::string& enumName);
};

template <typename TAttribute>
class SerializedEnum : public SerializedEnum<void> {
 public:
  SerializedEnum() = default;
  SerializedEnum(std::string enumName, std::string enumType)
      : m_EnumType(std::move(enumType)), m_EnumName(std::move(enumName)) {}
  SerializedEnum(engine::EnumValue enumValue)
      : m_EnumType(enumValue.TypeName()), m_EnumName(enumValue.Name()) {}
  template <typename E, typename = std::enable_if_t<std::is_enum_v<E>>>
  SerializedEnum(E enumValue) : SerializedEnum(engine::EnumValue(enumValue)) {}

  /// Resolved and parsed again on every read; nothing is cached.
  std::optional<engine::EnumValue> value() const { return Resolve(m_EnumType, m_EnumName); }
  operator std::optional<engine::EnumValue>() const { return value(); }
  /// A missing container converts to nothing, like an empty one.
  static std::optional<engine::EnumValue> ToValue(const SerializedEnum* container) {
    return container ? container->value() : std::nullopt;
  }

  /// One that converts to nothing is equal only to itself; otherwise the other must be a reference of
  /// the same kind (or derived from it) that converts to the same value.
  bool Equals(const SerializedEnum<void>& other) const override {
    std::optional<engine::EnumValue> mine = value();
    if (!mine) return this == &other;
    const auto* same = dynamic_cast<const SerializedEnum*>(&other);
    return same && same->value() == mine;
  }
  size_t GetHashCode() const override {
    std::optional<engine::EnumValue> mine = value();
    return mine ? std::hash<engine::EnumValue>()(*mine) : std::hash<const void*>()(this);
  }
  friend bool operator==(const SerializedEnum& a, const SerializedEnum& b) { return a.Equals(b); }

  const std::string& enumType() const { return m_EnumType; }
  const std::string& enumName() const { return m_EnumName; }

  void Serialize(engine::Archive& archive) {
    archive.Field("m_EnumType", m_EnumType);
    archive.Field("m_EnumName", m_EnumName);
  }

 private:
  std::string m_EnumType;
  std::string m_EnumName;
};

template <typename TAttribute>
struct std::hash<SerializedEnum<TAttribute>> {
  size_t operator()(const SerializedEnum<TAttribute>& value) const { return value.GetHashCode(); }
};
