#include "framework/data/serialized_enum.h"

#include <stdexcept>

#include <fmt/format.h>

std::optional<engine::EnumValue> SerializedEnum<void>::Resolve(const std::string& enumType,
                                                               const std::string& enumName) {
  if (enumType.empty() || enumName.empty()) return std::nullopt;
  const engine::EnumInfo* type = engine::TypeRegistry::FindEnum(enumType);
  if (!type) throw std::invalid_argument(fmt::format("'{}' names no enumeration", enumType));
  std::optional<int64_t> parsed = type->Parse(enumName);
  if (!parsed) throw std::invalid_argument(fmt::format("'{}' is not a member of {}", enumName, type->name));
  return engine::EnumValue(type->type, *parsed);
}
