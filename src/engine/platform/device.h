#pragma once
// What the game knows of the machine it runs on, and where it keeps its files.

#include <filesystem>
#include <string>

namespace engine {

/// "Duskvane".
std::string ProductName();

/// The build's version, as the program sets it at start-up (until then DUSKVANE_VERSION when the
/// engine is compiled with it, else "0.0.0").
std::string ApplicationVersion();
void SetApplicationVersion(std::string version);

/// The host name.
std::string DeviceName();
/// The machine and the system, "x86_64 Linux".
std::string DeviceModel();

/// The game's folder of one XDG kind: $VARIABLE/duskvane when the variable holds an absolute path (a
/// relative one is ignored), else ~/FALLBACK/duskvane. It is not created here.
std::filesystem::path UserFolder(const char* variable, const char* fallbackUnderHome);

/// Where data lasts between runs: the folder set by the program, else $XDG_DATA_HOME/duskvane, else
/// ~/.local/share/duskvane. It is not created here.
std::filesystem::path PersistentDataFolder();
void SetPersistentDataFolder(std::filesystem::path folder);

/// Forgets the version and the data folder that were set, for a test or a simulated restart.
void ResetDevice();

}  // namespace engine
