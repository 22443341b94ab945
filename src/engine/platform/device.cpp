/*
 * Answers what the program is called, which version it runs as, what machine it is on and where
 * its files go. The version and the data folder can be overridden; both live in one static behind
 * one mutex, and the getters return copies made under the lock. With no folder set, the lookup
 * goes through UserFolder to an environment variable and then to the home folder.
 */
#include "engine/platform/device.h"

#include <pwd.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <mutex>
#include <vector>

namespace engine {
namespace {

constexpr const char* kProductName = "Duskvane";
constexpr const char* kFolderName = "duskvane";
#ifdef DUSKVANE_VERSION
constexpr const char* kUnknownVersion = DUSKVANE_VERSION;
#else
constexpr const char* kUnknownVersion = "0.0.0";
#endif

struct Overrides {
  std::mutex mutex;
  std::string version = kUnknownVersion;
  std::filesystem::path dataFolder;
};

Overrides& State() {
  static Overrides overrides;
  return overrides;
}

std::filesystem::path HomeFolder() {
  if (const char* home = std::getenv("HOME"); home && *home) return home;
  // getpwuid_r puts the entry's strings in this buffer, so the folder is copied into the returned
  // path before the buffer goes.
  std::vector<char> buffer(16 * 1024);
  passwd entry{};
  passwd* found = nullptr;
  if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found && found->pw_dir) {
    return found->pw_dir;
  }
  return "/tmp";
}

}  // namespace

std::filesystem::path UserFolder(const char* variable, const char* fallbackUnderHome) {
  if (const char* value = std::getenv(variable); value && *value == '/')
    return std::filesystem::path(value) / kFolderName;
  return HomeFolder() / fallbackUnderHome / kFolderName;
}

std::string ProductName() { return kProductName; }

std::string ApplicationVersion() {
  const std::lock_guard lock(State().mutex);
  return State().version;
}

void SetApplicationVersion(std::string version) {
  const std::lock_guard lock(State().mutex);
  State().version = std::move(version);
}

std::string DeviceName() {
  // The zeroed array and the byte held back from gethostname keep the name null-terminated even
  // when it is cut short.
  char name[HOST_NAME_MAX + 1] = {};
  if (gethostname(name, sizeof name - 1) != 0 || name[0] == '\0') return "unknown";
  return name;
}

std::string DeviceModel() {
  utsname system{};
  if (uname(&system) != 0) return "unknown";
  return std::string(system.machine) + " " + system.sysname;
}

std::filesystem::path PersistentDataFolder() {
  {
    const std::lock_guard lock(State().mutex);
    if (!State().dataFolder.empty()) return State().dataFolder;
  }
  return UserFolder("XDG_DATA_HOME", ".local/share");
}

void SetPersistentDataFolder(std::filesystem::path folder) {
  const std::lock_guard lock(State().mutex);
  State().dataFolder = std::move(folder);
}

void ResetDevice() {
  const std::lock_guard lock(State().mutex);
  State().version = kUnknownVersion;
  State().dataFolder.clear();
}

}  // namespace engine
