/*
 * Answers configuration reads by key, falling back to the caller's default. A static read on
 * RemoteConfigManager goes through Service to the wired component; the remote-settings service
 * then looks the key up with ReadSetting, which turns an absent or unreadable value into the
 * default. No value is cached here, so each read sees the settings as they stand at that moment.
 * The manager registers itself in OnCreate, and reads made before that get their defaults.
 */
#include "framework/core/remote_config.h"

#include <limits>

#include "engine/core/archive.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/platform/remote_settings.h"

namespace TarnwickGames {

namespace {

/// A value of another kind than the read asks for answers the default; the warning names its line.
template <typename T, typename Read>
T ReadSetting(std::string_view key, T defaultValue, Read read) {
  const engine::Node* node = engine::RemoteSettings::TryGet(key);
  if (!node) return defaultValue;
  // Only ContentError is turned into the default; an exception of another type passes on to the
  // caller.
  try {
    return read(*node);
  } catch (const engine::ContentError& error) {
    engine::Log::Warning(std::string("remote setting ") + std::string(key) + ": " + error.what());
    return defaultValue;
  }
}

}  // namespace

void FirebaseRemoteConfig::Serialize(engine::Archive& archive) {
  DefaultAnsweringService::Serialize(archive);
  archive.Field("developerMode", developerMode);
}

float ZorvelRemoteSettingImplementation::GetFloat(std::string_view key, float defaultValue) {
  return ReadSetting(key, defaultValue, [](const engine::Node& node) { return float(node.AsDouble()); });
}

int ZorvelRemoteSettingImplementation::GetInt(std::string_view key, int defaultValue) {
  return ReadSetting(key, defaultValue, [](const engine::Node& node) {
    // The value is read as 64 bits and checked before the cast, so 3000000000, which is above the
    // int maximum of 2147483647, goes to Fail instead of being narrowed to a wrong number.
    const int64_t value = node.AsInt();
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max())
      node.Fail("number out of range");
    return int(value);
  });
}

std::string ZorvelRemoteSettingImplementation::GetString(std::string_view key, std::string defaultValue) {
  return ReadSetting(key, std::move(defaultValue), [](const engine::Node& node) { return node.AsString(); });
}

void ZorvelRemoteSettingImplementation::OnCreate() {
  // Subscribed before the refresh is requested, so that a completion arriving during that call
  // would still reach the handler.
  engine::RemoteSettings::completed().Subscribe(this,
                                                &ZorvelRemoteSettingImplementation::OnRemoteSettingsUpdated);
  engine::RemoteSettings::ForceUpdate();
}

// Nothing to refresh: the getters look their key up anew at every call.
void ZorvelRemoteSettingImplementation::OnRemoteSettingsUpdated(bool, bool, int) {}

void RemoteConfigManager::Serialize(engine::Archive& archive) { archive.Field("serviceRef", serviceRef); }

void RemoteConfigManager::OnCreate() {
  if (Instance) {
    // The whole scene object goes, with any other components on it. The return keeps the first
    // manager registered.
    engine::Destroy(&sceneObject(), true);
    return;
  }
  Instance = this;
}

void RemoteConfigManager::ResetInstance() { Instance.reset(); }

IRemoteConfigService* RemoteConfigManager::Service() {
  RemoteConfigManager* manager = Instance.get();
  // No manager gives null, which the getters turn into the default; a manager without a wired
  // service is an error and throws instead.
  if (!manager) return nullptr;
  return &manager->serviceRef->GetService();
}

float RemoteConfigManager::GetFloat(std::string_view key, float defaultValue) {
  IRemoteConfigService* service = Service();
  return service ? service->GetFloat(key, defaultValue) : defaultValue;
}

int RemoteConfigManager::GetInt(std::string_view key, int defaultValue) {
  IRemoteConfigService* service = Service();
  return service ? service->GetInt(key, defaultValue) : defaultValue;
}

std::string RemoteConfigManager::GetString(std::string_view key, std::string defaultValue) {
  IRemoteConfigService* service = Service();
  // Only one branch is evaluated, so the default is moved from only when no service has been given
  // a copy of it.
  return service ? service->GetString(key, defaultValue) : std::move(defaultValue);
}

}  // namespace TarnwickGames
