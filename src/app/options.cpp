/*
 * Turns the command line into an OptionsResult in two passes. CLI11 first collects the valued
 * options as text and runs the validators on them; the text is then converted into typed fields by
 * the same readers the validators used. Options that were not given keep their defaults or get a
 * folder worked out here. Help, version and bad input end early with an exit status instead.
 */
#include "app/options.h"

#include <cstdlib>
#include <iostream>
#include <regex>

#include <CLI/CLI.hpp>

#include "engine/content/node.h"
#include "engine/platform/date_time.h"
#include "engine/platform/device.h"

#ifndef DUSKVANE_VERSION
#define DUSKVANE_VERSION "0.0.0"
#endif
#ifndef DUSKVANE_CONTENT_DIR
// This fallback is relative, so it is looked up from the working directory.
#define DUSKVANE_CONTENT_DIR "content"
#endif

namespace app {
namespace {

constexpr int kBadOptionsStatus = 2;

/// A decimal integer in [minimum, maximum], read like every other number of ours: "010" is ten.
std::optional<int64_t> ReadInteger(const std::string& text, int64_t minimum, int64_t maximum) {
  auto value = engine::Node::Scalar(text).TryInt();
  if (!value || *value < minimum || *value > maximum) return std::nullopt;
  return value;
}

// A validator answers an empty string to accept the text and a message to refuse it. The lambda
// copies its captures because it outlives this call: a reference to the parameter would dangle by
// the time the command line is parsed.
CLI::Validator IntegerValidator(int64_t minimum, const std::string& what) {
  return CLI::Validator(
      [minimum, what](std::string& text) -> std::string {
        if (ReadInteger(text, minimum, INT64_MAX)) return {};
        return what + " expected, got " + text;
      },
      "");
}

const std::regex& SizePattern() {
  // Static, so the pattern is compiled once, on first use, although the validator and the later
  // conversion both need it.
  static const std::regex pattern("([0-9]+)x([0-9]+)");
  return pattern;
}

// Local time as "YYYY-MM-DDTHH:MM:SS", each field in its range; the calendar checks the day of the month.
const std::regex& TimePattern() {
  static const std::regex pattern(
      "[0-9]{4}-(0[1-9]|1[0-2])-(0[1-9]|[12][0-9]|3[01])T([01][0-9]|2[0-3]):[0-5][0-9]:[0-5][0-9]");
  return pattern;
}

std::optional<std::pair<int, int>> ReadSize(const std::string& text) {
  std::smatch match;
  // The whole text must match: "540x960" gives 540 and 960, while "540x960px" is refused. The
  // pattern lets "0x960" through, and the minimum of 1 below stops it.
  if (!std::regex_match(text, match, SizePattern())) return std::nullopt;
  auto width = ReadInteger(match[1].str(), 1, kMaxWindowSide);
  auto height = ReadInteger(match[2].str(), 1, kMaxWindowSide);
  if (!width || !height) return std::nullopt;
  return std::pair{static_cast<int>(*width), static_cast<int>(*height)};
}

// Follows the link that Linux keeps to the running binary. On failure it answers an empty path,
// which makes DefaultContentDir skip the folders it would derive from the program's place.
std::filesystem::path RunningExecutable() {
  std::error_code error;
  std::filesystem::path path = std::filesystem::read_symlink("/proc/self/exe", error);
  return error ? std::filesystem::path() : path;
}

}  // namespace

std::filesystem::path DefaultContentDir(const std::filesystem::path& executable) {
  if (!executable.empty()) {
    const std::filesystem::path folder = executable.parent_path();
    // Beside the program (a copied build), or the tree's own when it runs from build/<preset>/.
    for (const std::filesystem::path& candidate : {folder / "content", folder / ".." / ".." / "content"}) {
      std::error_code error;
      // A folder counts only if it holds project.yaml, so an unrelated folder named content is
      // passed over. With the error code, a failed lookup moves on to the next candidate instead
      // of throwing.
      if (!std::filesystem::is_regular_file(candidate / "project.yaml", error)) continue;
      std::filesystem::path canonical = std::filesystem::weakly_canonical(candidate, error);
      // From /src/build/release/duskvane the second candidate is /src/build/release/../../content,
      // which becomes /src/content. If the path cannot be resolved, the unresolved form is
      // returned, as project.yaml was found through it.
      return error ? candidate : canonical;
    }
  }
  return DUSKVANE_CONTENT_DIR;
}

OptionsResult ParseOptions(int argc, const char* const* argv, std::ostream& out, std::ostream& err) {
  OptionsResult result;
  Options& options = result.options;
  // Text rather than typed targets, so that an empty string can stand for an option not given and
  // leave the field's default alone.
  std::string content, dataDir, settings, size, seed, frames, now, script;

  CLI::App cli("Duskvane: a one-finger stealth game.", "duskvane");
  cli.set_help_flag("--help", "Print this help and exit");
  cli.set_version_flag("--version", std::string("duskvane ") + DUSKVANE_VERSION,
                       "Print the version and exit");
  cli.add_option("--content", content, "The content folder (default: the one that came with the program)")
      ->type_name("DIR")
      ->check(CLI::Validator([](std::string& text) { return CLI::ExistingDirectory(text); }, ""));
  cli.add_option("--data-dir", dataDir, "The folder for saves and preferences")->type_name("DIR");
  cli.add_option("--settings", settings, "The settings file (optional)")->type_name("FILE");
  cli.add_option("--size", size, "The window size in pixels (default 540x960)")
      ->type_name("WxH")
      ->check(CLI::Validator(
          [](std::string& text) -> std::string {
            if (ReadSize(text)) return {};
            return "a size like 540x960 expected, each side 1 to " + std::to_string(kMaxWindowSide) +
                   ", got " + text;
          },
          ""));
  cli.add_flag("--headless", options.headless, "No window and no sound device");
  cli.add_option("--seed", seed, "The random generator's seed")
      ->type_name("N")
      ->check(IntegerValidator(0, "a seed of 0 or more"));
  cli.add_option("--now", now, "The local time at the first frame")
      ->type_name("2026-01-31T10:00:00")
      ->check(CLI::Validator(
          [](std::string& text) -> std::string {
            if (std::regex_match(text, TimePattern()) && engine::DateTime::TryParse(text)) return {};
            return "a local time like 2026-01-31T10:00:00 expected, got " + text;
          },
          ""));
  cli.add_option("--frames", frames, "Quit after N frames")
      ->type_name("N")
      ->check(IntegerValidator(0, "a frame count of 0 or more"));
  cli.add_option("--script", script, "Take input from a script; - is standard input")
      ->type_name("FILE")
      ->check(CLI::Validator(
          [](std::string& text) -> std::string {
            // The dash must be let through ahead of the file test, which would look for a file of
            // that name.
            return text == "-" ? std::string() : CLI::ExistingFile(text);
          },
          ""));
  cli.add_flag("--check-content", options.checkContent, "Load every content file, report every error, quit");

  try {
    cli.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    // CLI11 reports help and version as parse errors too, with status 0. The call prints their
    // text to out and real errors to err.
    int status = cli.exit(error, out, err);
    // CLI11 has a different code for each kind of error; they are folded into one status. The
    // early return skips the conversions below, so the options are not complete when this status
    // is set.
    result.exitStatus = status == 0 ? 0 : kBadOptionsStatus;
    return result;
  }

  options.contentDir =
      content.empty() ? DefaultContentDir(RunningExecutable()) : std::filesystem::path(content);
  options.dataDir =
      !dataDir.empty() ? std::filesystem::path(dataDir) : engine::UserFolder("XDG_DATA_HOME", ".local/share");
  options.settingsFile = !settings.empty()
                             ? std::filesystem::path(settings)
                             : engine::UserFolder("XDG_CONFIG_HOME", ".config") / "settings.yaml";
  // Dereferenced without a check because the validator has already accepted this text through
  // ReadSize. Loosening that validator alone would make this read an empty optional.
  if (!size.empty()) std::tie(options.width, options.height) = *ReadSize(size);
  // The minimum of 0 keeps the cast to unsigned from changing the value. Seeds stop at INT64_MAX,
  // half of what the field can hold.
  if (!seed.empty()) options.seed = static_cast<uint64_t>(*ReadInteger(seed, 0, INT64_MAX));
  if (!frames.empty()) options.frames = *ReadInteger(frames, 0, INT64_MAX);
  if (!now.empty()) options.now = now;
  if (!script.empty()) options.script = script;
  return result;
}

OptionsResult ParseOptions(int argc, const char* const* argv) {
  return ParseOptions(argc, argv, std::cout, std::cerr);
}

}  // namespace app
