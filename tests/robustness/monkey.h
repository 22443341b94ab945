#pragma once
// A seeded monkey that plays the real program: it reads the dump after every move and picks the next one
// from it, tapping the interface objects that take a click, dragging, pressing far off the screen, typing,
// pausing and resuming, and now and then quitting (or being stopped by a signal) and starting again on
// the same data folder. Every line it sends and every answer is recorded, so that the run can be
// replayed and compared.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace robustness {

struct MonkeyRun {
  /// One run of the program, from its start to its end.
  struct Segment {
    std::vector<std::string> arguments;
    std::vector<std::string> commands;
    std::vector<std::string> answers;
    std::string status;  // as DescribeStatus tells it
    int stopSignal;      // the signal that ended it, or 0
  };
  std::vector<Segment> segments;
  /// Everything that went wrong, each with the segment, the step and what led there.
  std::vector<std::string> failures;
};

struct MonkeySettings {
  uint64_t seed = 1;
  int steps = 120;                // moves in all, over every run of the program
  std::filesystem::path content;  // prepared to start with the scene under test
  std::filesystem::path folder;   // the data folder and the programs' files go here
  int settleFrames = 240;         // what a screen may take to move on by itself (4 s)
};

/// Plays `settings.steps` moves and checks each run of the program: every answer as expected, exit status
/// 0 (no error logged, no crash), and, once each run settles, a screen with a way on.
MonkeyRun PlayMonkey(const MonkeySettings& settings);

/// Runs the recorded scripts again, one program run each, on a fresh data folder inside `folder`, and
/// tells the first answer that differs from the recording.
std::optional<std::string> ReplayDiffers(const MonkeyRun& run, const std::filesystem::path& folder);

/// The paths of the interface objects in the dump that a tap can reach: shown and on the screen, and
/// taking clicks when `interactableOnly`.
std::vector<std::string> TappableObjects(const nlohmann::json& dump, bool interactableOnly);

/// Why a settled screen offers no way on, or nothing when it does: a way on is a visible interactable
/// interface object on the screen, or an active joystick.
std::optional<std::string> NoWayOn(const nlohmann::json& dump);

}  // namespace robustness
