#pragma once
// Remote configuration: RemoteConfigManager answers a value by key, with the caller's default when no
// manager is registered, by forwarding to the service component wired to it. Two services answer the
// default always (they stand for optional packages the desktop build lacks); the remote-settings
// service answers the platform's remote settings.

#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "framework/core/optional_dependency_attribute.h"

namespace TarnwickGames {

class IRemoteConfigService {
 public:
  virtual ~IRemoteConfigService() = default;
  virtual float GetFloat(std::string_view key, float defaultValue) = 0;
  virtual int GetInt(std::string_view key, int defaultValue) = 0;
  virtual std::string GetString(std::string_view key, std::string defaultValue) = 0;
};

class RemoteConfigServiceMono : public engine::Component {
 public:
  virtual IRemoteConfigService& GetService() = 0;
};

/// Answers every read with its default.
class DefaultAnsweringService : public RemoteConfigServiceMono, public IRemoteConfigService {
 public:
  IRemoteConfigService& GetService() override { return *this; }
  float GetFloat(std::string_view, float defaultValue) override { return defaultValue; }
  int GetInt(std::string_view, int defaultValue) override { return defaultValue; }
  std::string GetString(std::string_view, std::string defaultValue) override { return defaultValue; }
};

class FirebaseRemoteConfig : public DefaultAnsweringService {
 public:
  static constexpr OptionalDependencyAttribute kOptionalDependency{
      "Firebase.RemoteConfig.FirebaseRemoteConfig", "FIREBASE_REMOTE_CONFIG"};
  void Serialize(engine::Archive& archive) override;
  bool developerMode = false;  // no read depends on it
};

class ZorvelRemoteConfigImplementation : public DefaultAnsweringService {
 public:
  static constexpr OptionalDependencyAttribute kOptionalDependency{"Zorvel.RemoteConfig.ConfigManager",
                                                                   "ZORVEL_REMOTE_CONFIG"};
};

/// Reads the platform's remote settings and asks for a refresh when created.
class ZorvelRemoteSettingImplementation : public RemoteConfigServiceMono, public IRemoteConfigService {
 public:
  IRemoteConfigService& GetService() override { return *this; }
  /// The value under the key, or the default when it is absent or of another kind (logged as a warning).
  float GetFloat(std::string_view key, float defaultValue) override;
  int GetInt(std::string_view key, int defaultValue) override;
  std::string GetString(std::string_view key, std::string defaultValue) override;

 protected:
  void OnCreate() override;

 private:
  void OnRemoteSettingsUpdated(bool fromServer, bool settingsChanged, int serverResponse);
};

class RemoteConfigManager : public engine::Component {
 public:
  void Serialize(engine::Archive& archive) override;

  static float GetFloat(std::string_view key, float defaultValue);
  static int GetInt(std::string_view key, int defaultValue);
  static std::string GetString(std::string_view key, std::string defaultValue);

  /// Forgets the registered manager: a reset world.
  static void ResetInstance();

 protected:
  /// The first live manager registers; a later one destroys its own object at once.
  void OnCreate() override;

 private:
  /// Throws MissingReferenceError when no service is wired.
  static IRemoteConfigService* Service();

  static inline engine::Ref<RemoteConfigManager> Instance;
  engine::Ref<RemoteConfigServiceMono> serviceRef;
};

}  // namespace TarnwickGames
