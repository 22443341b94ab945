#pragma once
// The game's preference store: one current store, in memory until the program opens the data
// folder's database. A value is read from memory and is on disk when its write returns.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/platform/preferences.h"

namespace engine {

class PlayerPrefs {
 public:
  static int32_t GetInt(std::string_view key, int32_t defaultValue = 0) {
    return Store().GetInt(key, defaultValue);
  }
  static float GetFloat(std::string_view key, float defaultValue = 0) {
    return Store().GetFloat(key, defaultValue);
  }
  static std::string GetString(std::string_view key, std::string_view defaultValue = {}) {
    return Store().GetString(key, defaultValue);
  }
  static void SetInt(std::string_view key, int32_t value) { Store().SetInt(key, value); }
  static void SetFloat(std::string_view key, float value) { Store().SetFloat(key, value); }
  static void SetString(std::string_view key, std::string_view value) { Store().SetString(key, value); }
  static bool HasKey(std::string_view key) { return Store().HasKey(key); }
  static void DeleteKey(std::string_view key) { Store().DeleteKey(key); }
  static void DeleteAll() { Store().DeleteAll(); }

  static PreferenceStore& Store();
  /// Installs a store; null goes back to a fresh one in memory.
  static void Use(std::unique_ptr<PreferenceStore> store);
};

}  // namespace engine
