/*
 * Holds the one current preference store, in memory until another is installed. Installing
 * destroys the previous store, so a reference from Store() must not be kept across Use.
 */
#include "engine/platform/player_prefs.h"

namespace engine {
namespace {

std::unique_ptr<PreferenceStore>& Current() {
  static std::unique_ptr<PreferenceStore> store = std::make_unique<MemoryPreferences>();
  return store;
}

}  // namespace

PreferenceStore& PlayerPrefs::Store() { return *Current(); }

void PlayerPrefs::Use(std::unique_ptr<PreferenceStore> store) {
  Current() = store ? std::move(store) : std::make_unique<MemoryPreferences>();
}

}  // namespace engine
