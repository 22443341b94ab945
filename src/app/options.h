#pragma once
// The program's command line.

#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <optional>
#include <string>

namespace app {

inline constexpr int kDefaultWidth = 540;     // pixels
inline constexpr int kDefaultHeight = 960;    // pixels
inline constexpr int kMaxWindowSide = 16384;  // pixels; larger sizes are surely typing mistakes

struct Options {
  std::filesystem::path contentDir;    // defaults to DefaultContentDir of the running program
  std::filesystem::path dataDir;       // defaults to $XDG_DATA_HOME/duskvane; empty when no home is known
  std::filesystem::path settingsFile;  // defaults to $XDG_CONFIG_HOME/duskvane/settings.yaml; may be absent
  int width = kDefaultWidth;           // pixels
  int height = kDefaultHeight;         // pixels
  bool headless = false;
  std::optional<uint64_t> seed;
  std::optional<std::string> now;     // local time of the first frame, "2026-01-31T10:00:00"
  std::optional<int64_t> frames;      // quit after this many frames
  std::optional<std::string> script;  // a file, or "-" for standard input
  bool checkContent = false;
};

struct OptionsResult {
  Options options;
  /// Set when the program should end at once: 0 after --help or --version, 2 after bad options. The text
  /// has been written already.
  std::optional<int> exitStatus;
};

/// The content folder that belongs to the program at `executable`, whatever the working folder: a
/// `content` folder beside it, else the tree's own when it runs from build/<preset>/, else the tree it
/// was built from.
std::filesystem::path DefaultContentDir(const std::filesystem::path& executable);

/// Parses the command line. Help and version go to `out`, errors to `err`.
OptionsResult ParseOptions(int argc, const char* const* argv, std::ostream& out, std::ostream& err);
OptionsResult ParseOptions(int argc, const char* const* argv);

}  // namespace app
