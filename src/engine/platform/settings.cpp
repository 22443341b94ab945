#include "engine/platform/settings.h"

#include <system_error>

#include <fmt/format.h>

#include "engine/content/yaml.h"

namespace engine {
namespace {

const std::string& ReadString(const Node& value, const std::string& key) {
  if (!value.IsScalar()) value.Fail(fmt::format("{} must be a string", key));
  return value.scalar();
}

}  // namespace

Settings::Settings() : m_SavePassword(kDefaultSavePassword), m_RemoteSettings(Node::Mapping()) {}

Settings Settings::FromNode(const Node& root) {
  Settings settings;
  if (root.IsNull()) return settings;  // an empty file
  if (!root.IsMapping()) root.Fail("the settings must be a mapping of keys to values");
  for (const auto& [key, value] : root.entries()) {
    if (key == "savePassword") {
      settings.m_SavePassword = ReadString(value, key);
    } else if (key == "countryLookupUrl") {
      settings.m_CountryLookupUrl = ReadString(value, key);
    } else if (key == "language") {
      settings.m_Language = ReadString(value, key);
    } else if (key == "remoteSettings") {
      if (!value.IsMapping()) value.Fail("remoteSettings must be a mapping of keys to values");
      for (const auto& [name, setting] : value.entries()) {
        if (!setting.IsScalar()) setting.Fail(fmt::format("remote setting {} must be a single value", name));
      }
      settings.m_RemoteSettings = value;
    } else {
      // The key's own line is not kept; its value's is the same line, or the next one for a block.
      value.Fail(fmt::format("unknown setting {}", key));
    }
  }
  return settings;
}

Settings Settings::Parse(std::string_view text, const std::string& fileName) {
  return FromNode(ParseYaml(text, fileName));
}

Settings Settings::Load(const std::filesystem::path& path) {
  std::error_code error;
  // Only a file that is plainly absent gives the defaults; one that cannot be checked is read and reported.
  if (!std::filesystem::exists(path, error) && !error) return Settings();
  return FromNode(ParseYamlFile(path));
}

Settings LoadSettings(const std::filesystem::path& path) { return Settings::Load(path); }

}  // namespace engine
