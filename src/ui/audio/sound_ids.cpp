/*
 * Builds library keys from the registered enumeration name, or from the type's short name when the
 * enumeration is not registered.
 */
#include "ui/audio/sound_ids.h"

#include <fmt/format.h>

namespace TarnwickGames::Template {

std::string SoundKey(const engine::EnumValue& value) {
  const engine::EnumInfo* info = engine::TypeRegistry::FindEnum(value.type());
  std::string type = info ? info->name : engine::TypeRegistry::ShortName(value.TypeName());
  return fmt::format("{}.{}", type, value.Name());
}

}  // namespace TarnwickGames::Template
