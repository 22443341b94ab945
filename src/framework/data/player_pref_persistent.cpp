#include "framework/data/player_pref_persistent.h"

#include "engine/platform/player_prefs.h"

namespace TarnwickGames {

using engine::PlayerPrefs;

// Each read asks for the key first and then for the default, as the owners' functions may rely on.

void PlayerPrefPersistent::Int::SetValue(int32_t value) { PlayerPrefs::SetInt(getKey(), value); }
int32_t PlayerPrefPersistent::Int::GetValue() const {
  const std::string key = getKey();
  return PlayerPrefs::GetInt(key, getDefaultValue());
}

void PlayerPrefPersistent::Float::SetValue(float value) { PlayerPrefs::SetFloat(getKey(), value); }
float PlayerPrefPersistent::Float::GetValue() const {
  const std::string key = getKey();
  return PlayerPrefs::GetFloat(key, getDefaultValue());
}

void PlayerPrefPersistent::String::SetValue(std::string value) { PlayerPrefs::SetString(getKey(), value); }
std::string PlayerPrefPersistent::String::GetValue() const {
  const std::string key = getKey();
  return PlayerPrefs::GetString(key, getDefaultValue());
}

void PlayerPrefPersistent::Boolean::SetValue(bool value) { PlayerPrefs::SetInt(getKey(), value ? 1 : 0); }
bool PlayerPrefPersistent::Boolean::GetValue() const {
  const std::string key = getKey();
  return PlayerPrefs::GetInt(key, getDefaultValue() ? 1 : 0) != 0;
}

}  // namespace TarnwickGames
