/*
 * Answers setting lookups from a copy of the settings in process-wide state, and reloads that copy
 * from its file on request. Until Set is called the settings are default-made and there is no file
 * for a refresh to read.
 */
#include "engine/platform/remote_settings.h"

#include "engine/content/json.h"
#include "engine/core/log.h"

namespace engine {

namespace {

struct State {
  Settings settings;
  std::filesystem::path file;
  Event<bool, bool, int> completed;
};

State& S() {
  static State state;
  return state;
}

constexpr int kNoServerResponse = 0;

}  // namespace

Event<bool, bool, int>& RemoteSettings::completed() { return S().completed; }

void RemoteSettings::Set(const Settings& settings, std::filesystem::path file) {
  S().settings = settings;
  S().file = std::move(file);
}

const Node* RemoteSettings::TryGet(std::string_view key) { return S().settings.FindRemoteSetting(key); }

void RemoteSettings::ForceUpdate() {
  bool changed = false;
  if (!S().file.empty()) {
    try {
      // Loaded into a separate object, so a throw leaves the held settings untouched.
      Settings fresh = Settings::Load(S().file);
      // Compared before the move below replaces the old values.
      changed = ToJsonText(fresh.remoteSettings()) != ToJsonText(S().settings.remoteSettings());
      S().settings = std::move(fresh);
    } catch (const std::exception& error) {
      Log::Warning(std::string("remote settings kept, the settings file is unreadable: ") + error.what());
    }
  }
  // Raised on every path, also without a file or after a failed read, where `changed` stays false.
  S().completed.Raise(false, changed, kNoServerResponse);
}

void RemoteSettings::Reset() {
  S().settings = Settings();
  S().file.clear();
  S().completed.Clear();
}

}  // namespace engine
