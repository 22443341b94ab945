#pragma once
// The player's settings file, $XDG_CONFIG_HOME/duskvane/settings.yaml. It is optional, and every key in it
// is optional; a key that the game does not know, or a value of the wrong kind, is an error.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/content/node.h"

namespace engine {

/// The password that save files are encrypted with when the settings give none. Changing it makes
/// existing encrypted saves unreadable.
inline constexpr const char* kDefaultSavePassword = "dG9rYXJpbjk5MDc=";

class Settings {
 public:
  Settings();

  /// Reads the file at `path`; a missing file gives the defaults. Throws ContentError ("file:line: reason").
  static Settings Load(const std::filesystem::path& path);
  /// Reads settings from text; `fileName` names it in errors.
  static Settings Parse(std::string_view text, const std::string& fileName);

  /// A secret: hand it to the save code only, never to a log.
  const std::string& savePassword() const { return m_SavePassword; }
  /// Where the country lookup asks; empty means that the game asks no host.
  const std::string& countryLookupUrl() const { return m_CountryLookupUrl; }
  /// The interface language; empty means the system's.
  const std::string& language() const { return m_Language; }

  /// The remote settings, key to scalar, as the settings file gives them.
  const Node& remoteSettings() const { return m_RemoteSettings; }
  /// One remote setting, or null when it is absent. Read it with the node's typed reads, which report a
  /// value of the wrong kind at its line in the file.
  const Node* FindRemoteSetting(std::string_view key) const { return m_RemoteSettings.Find(key); }

 private:
  static Settings FromNode(const Node& root);

  std::string m_SavePassword;
  std::string m_CountryLookupUrl;
  std::string m_Language;
  Node m_RemoteSettings;  // a mapping of scalars
};

/// Settings::Load under its usual name.
Settings LoadSettings(const std::filesystem::path& path);

}  // namespace engine
