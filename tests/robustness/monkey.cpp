/*
 * Plays the program over standard input with moves drawn from a seeded generator and keeps a
 * record that can be run again. Player::Play starts one program after another on a shared data
 * folder; in each, PlaySegment sends a line, waits for its answer, and hands the latest dump to
 * Choose, which turns it into the next script lines. The first failure ends the play after that
 * program. ReplayDiffers later feeds the recorded commands to new programs in the same order,
 * since a later run may find what an earlier one saved. TappableObjects and NoWayOn read a dump
 * without any state of their own.
 */
#include "robustness/monkey.h"

#include <algorithm>
#include <array>
#include <csignal>
#include <fstream>
#include <optional>
#include <random>
#include <set>

#include <fmt/format.h>

#include "support/program_process.h"

namespace robustness {
namespace {

namespace fs = std::filesystem;
using json = nlohmann::json;
using testing_support::ProgramProcess;

// The clock is fixed and goes into the recorded arguments, so a replay is given the same time as
// the first run.
constexpr const char* kNow = "2026-01-31T10:00:00";
// Portrait screens from 9:16 to 9:21, which the interface must fit.
constexpr std::pair<int, int> kSizes[] = {{540, 960}, {540, 1170}, {450, 1050}};
// Keys that the game reads, and some that it does not.
constexpr const char* kKeys[] = {"W",      "A", "S", "D", "R", "Escape", "Space",
                                 "Return", "Q", "E", "Z", "M", "P"};
// Far off the screen, but still numbers that a float holds, as a script line may give them.
constexpr float kWild[] = {-3.4e38f, -1e9f, -1.0f, -0.0f, 1e-30f, 1e9f, 3.4e38f};
// PlaySegment expects exit status 0 after these too, so a signal belongs here only if the program
// answers it with an orderly end.
constexpr int kStopSignals[] = {SIGTERM, SIGINT};
constexpr const char* kTexts[] = {"a", "hello", "ÄÖÜ ✦ 🦤", " a ", "0123456789", "W"};

/// The program's command line for one run; the script comes last.
std::vector<std::string> Arguments(const MonkeySettings& settings, const fs::path& data,
                                   std::pair<int, int> size) {
  // An option and its value are separate items: ReplayDiffers finds "--data-dir" and replaces the
  // item behind it.
  return {"--content",
          settings.content.string(),
          "--data-dir",
          data.string(),
          "--settings",
          (settings.folder / "settings.yaml").string(),
          "--headless",
          "--seed",
          std::to_string(settings.seed),
          "--now",
          kNow,
          "--size",
          fmt::format("{}x{}", size.first, size.second)};
}

// The sizes here stand in when a dump gives no usable "screen" entry.
struct Screen {
  float width = 540;
  float height = 960;
};

Screen ScreenOf(const json& dump) {
  Screen screen;
  if (dump.contains("screen") && dump["screen"].is_array() && dump["screen"].size() == 2) {
    screen.width = dump["screen"][0].get<float>();
    screen.height = dump["screen"][1].get<float>();
  }
  return screen;
}

/// The rectangle of an interface object, when it has one of finite numbers.
std::optional<std::array<float, 4>> RectOf(const json& object) {
  // An object without a well-formed rectangle yields nothing, and the callers then pass over it as
  // not shown.
  if (!object.contains("rect") || !object["rect"].is_array() || object["rect"].size() != 4)
    return std::nullopt;
  std::array<float, 4> rect{};
  for (size_t i = 0; i < 4; ++i) {
    // JSON has no number for NaN or infinity, so a coordinate that is not finite arrives as
    // something else, such as null, and the whole rectangle is dropped.
    if (!object["rect"][i].is_number()) return std::nullopt;
    rect[i] = object["rect"][i].get<float>();
  }
  return rect;
}

// The rectangle is left, bottom, width, height, and a partial overlap is enough. On a 540 wide
// screen, left -10 with width 30 is cut to 0..20 and counts; left 540 with width 50 is cut to
// 540..540 and does not. An empty rectangle fails the strict comparison as well.
bool OnScreen(const std::array<float, 4>& rect, const Screen& screen) {
  const float left = std::max(rect[0], 0.0f), right = std::min(rect[0] + rect[2], screen.width);
  const float bottom = std::max(rect[1], 0.0f), top = std::min(rect[1] + rect[3], screen.height);
  return right > left && top > bottom;
}

bool HasComponent(const json& object, const std::string& type) {
  if (!object.contains("components")) return false;
  for (const json& component : object["components"])
    if (component == type) return true;
  return false;
}

class Player {
 public:
  // The settings are kept by reference and must outlive the player.
  explicit Player(const MonkeySettings& settings) : m_Settings(settings), m_Random(settings.seed) {}

  MonkeyRun Play() {
    const fs::path data = m_Settings.folder / "data";
    const fs::path home = m_Settings.folder / "home";
    fs::create_directories(home);
    int step = 0;
    // A quit move does not raise the step count, so there can be more program runs than the moves
    // alone suggest. PlaySegment advances `step` through its reference.
    while (step < m_Settings.steps && m_Run.failures.empty()) {
      PlaySegment(data, home, step);
    }
    // The record is moved out, so a Player is good for one call of Play.
    return std::move(m_Run);
  }

 private:
  // A plain remainder is used because the standard leaves the results of its distributions to the
  // library, while the engine's own output is fixed. An added or dropped draw shifts what a seed
  // plays from there on.
  uint64_t Below(uint64_t n) { return n == 0 ? 0 : m_Random() % n; }
  // Both ends are included: Between(0, 3) draws from four values. `high` must not be below `low`.
  int Between(int low, int high) {
    return low + static_cast<int>(Below(static_cast<uint64_t>(high - low + 1)));
  }
  template <typename T, size_t N>
  const T& Pick(const T (&items)[N]) {
    return items[Below(N)];
  }
  std::string Point(const Screen& screen) {
    return fmt::format("{} {}", Between(0, static_cast<int>(screen.width)),
                       Between(0, static_cast<int>(screen.height)));
  }

  void Fail(size_t segment, int step, const std::string& what, const std::string& errors) {
    const MonkeyRun::Segment& current = m_Run.segments[segment];
    std::string recent;
    // Keeps the message to the last 25 commands: with 30 recorded, it starts at index 5.
    const size_t from = current.commands.size() > 25 ? current.commands.size() - 25 : 0;
    for (size_t i = from; i < current.commands.size(); ++i) recent += "\n    " + current.commands[i];
    m_Run.failures.push_back(
        fmt::format("seed {}, run {} of the program, move {}: {}\n  last commands:{}\n  "
                    "its standard error:\n{}",
                    m_Settings.seed, segment + 1, step, what, recent, errors));
  }

  /// The next move as script lines; empty to quit and start again.
  std::vector<std::string> Choose(const json& dump) {
    const Screen screen = ScreenOf(dump);
    std::vector<std::string> lines;
    // Lifts a pointer that an earlier drag left down, so that the next press or tap starts fresh.
    // The flag changes while the lines are still being built; that holds because a line that fails
    // ends the segment.
    auto releaseFirst = [&] {
      if (m_PointerHeld) lines.push_back("release");
      m_PointerHeld = false;
    };
    // One roll picks the kind of move, and each bound below is the upper end of its share: 36 to
    // 45 is a drag, so 10 in 100. The order of the tests matters, because a tap that finds no
    // target falls through; on a screen with nothing to tap, rolls 0 to 45 all become drags.
    const uint64_t roll = Below(100);
    if (roll < 32) {
      std::vector<std::string> buttons = TappableObjects(dump, true);
      // With nothing that takes a click, a tap on any shown object is tried before the move falls
      // through.
      if (buttons.empty()) buttons = TappableObjects(dump, false);
      if (!buttons.empty()) {
        releaseFirst();
        lines.push_back("tap " + buttons[Below(buttons.size())]);
        if (Below(2)) lines.push_back(fmt::format("wait {}", Between(1, 40)));
        return lines;
      }
    }
    if (roll < 36) {
      const std::vector<std::string> any = TappableObjects(dump, false);
      if (!any.empty()) {
        releaseFirst();
        lines.push_back("tap " + any[Below(any.size())]);
        return lines;
      }
    }
    if (roll < 46) {  // a drag, as the joystick takes it, that sometimes stays held
      // A pointer still held from an earlier drag goes on from there without a second press.
      if (!m_PointerHeld) lines.push_back("press " + Point(screen));
      m_PointerHeld = true;
      for (int i = Between(1, 5); i > 0; --i) {
        lines.push_back(fmt::format("wait {}", Between(1, 12)));
        lines.push_back("move " + Point(screen));
      }
      lines.push_back(fmt::format("wait {}", Between(1, 30)));
      if (Below(5) != 0) releaseFirst();
      return lines;
    }
    if (roll < 58) {  // a walk: one steady pull in one direction, held long enough to get somewhere
      releaseFirst();
      // On a 540 by 960 screen the press falls at x 135 to 405 and y 160 to 480. The pull of up to
      // 150 each way may then end slightly outside, at x -15 for instance.
      const int x = Between(static_cast<int>(screen.width) / 4, static_cast<int>(screen.width) * 3 / 4);
      const int y = Between(static_cast<int>(screen.height) / 6, static_cast<int>(screen.height) / 2);
      lines.push_back(fmt::format("press {} {}", x, y));
      lines.push_back("wait 1");
      lines.push_back(fmt::format("move {} {}", x + Between(-150, 150), y + Between(-150, 150)));
      lines.push_back(fmt::format("wait {}", Between(20, 90)));
      lines.push_back("release");
      return lines;
    }
    if (roll < 63) {  // far off the screen
      releaseFirst();
      lines.push_back(fmt::format("press {} {}", Pick(kWild), Pick(kWild)));
      lines.push_back(fmt::format("wait {}", Between(0, 3)));
      lines.push_back(fmt::format("move {} {}", Pick(kWild), Pick(kWild)));
      lines.push_back(fmt::format("wait {}", Between(0, 3)));
      lines.push_back("release");
      lines.push_back("wait 1");
      return lines;
    }
    if (roll < 66) {  // a lift or a move, pressed or not
      if (Below(2)) {
        lines.push_back("release");
        m_PointerHeld = false;
      } else {
        lines.push_back("move " + Point(screen));
      }
      lines.push_back(fmt::format("wait {}", Between(0, 3)));
      return lines;
    }
    if (roll < 77) {
      const std::string key = Pick(kKeys);
      lines.push_back(fmt::format("key {} down", key));
      lines.push_back(fmt::format("wait {}", Between(0, 20)));
      // One time in eight the key stays down across later moves; m_HeldKeys remembers it for the
      // release at the end of the segment.
      if (Below(8) != 0) {
        lines.push_back(fmt::format("key {} up", key));
        m_HeldKeys.erase(key);
      } else {
        m_HeldKeys.insert(key);
      }
      return lines;
    }
    if (roll < 80) {
      lines.push_back(fmt::format("text {}", Pick(kTexts)));
      lines.push_back("wait 1");
      return lines;
    }
    if (roll < 85) {
      lines.push_back("pause");
      lines.push_back(fmt::format("wait {}", Between(0, 30)));
      lines.push_back("resume");
      lines.push_back("wait 1");
      return lines;
    }
    if (roll < 98) {
      lines.push_back(fmt::format("wait {}", Between(1, 120)));
      return lines;
    }
    return {};  // quit and start again
  }

  // Runs one program from start to end. An early return follows a recorded failure, which also
  // stops the loop in Play. The status then stays empty and the stop signal 0, except where the
  // ending itself had begun.
  void PlaySegment(const fs::path& data, const fs::path& home, int& step) {
    const size_t index = m_Run.segments.size();
    const std::pair<int, int> size = Pick(kSizes);
    m_Run.segments.push_back({Arguments(m_Settings, data, size), {}, {}, {}, 0});
    // This reference stays valid because nothing else is added to the segments until this call
    // returns.
    MonkeyRun::Segment& segment = m_Run.segments.back();
    // The script option goes into a copy, since ReplayDiffers adds its own to the recorded
    // arguments.
    std::vector<std::string> arguments = segment.arguments;
    arguments.insert(arguments.end(), {"--script", "-"});
    const fs::path errors = m_Settings.folder / fmt::format("run-{}.err", index + 1);
    ProgramProcess program(DUSKVANE_PROGRAM, arguments, errors, home);
    m_PointerHeld = false;
    m_HeldKeys.clear();

    // The command is recorded before it is sent, so after a missing answer there is one command
    // more than there are answers; otherwise the two lists match index by index.
    auto send = [&](const std::string& command) -> std::optional<std::string> {
      segment.commands.push_back(command);
      std::optional<std::string> answer = program.Send(command);
      if (answer) {
        segment.answers.push_back(*answer);
      } else {
        program.Wait();
        Fail(index, step,
             fmt::format("no answer to \"{}\": the program {}", command,
                         program.hung() ? "hung" : testing_support::DescribeStatus(program.Wait())),
             testing_support::FileTail(errors));
      }
      return answer;
    };
    auto dump = [&]() -> std::optional<json> {
      const std::optional<std::string> answer = send("dump");
      if (!answer) return std::nullopt;
      // Parsing without exceptions turns malformed text into a discarded value, which is reported
      // as a failure of the run.
      json parsed = json::parse(*answer, nullptr, false);
      if (parsed.is_discarded() || !parsed.is_object()) {
        Fail(index, step, "the dump is no JSON object: " + answer->substr(0, 200), "");
        return std::nullopt;
      }
      return parsed;
    };

    std::optional<json> state = dump();
    while (state && step < m_Settings.steps) {
      const std::vector<std::string> move = Choose(*state);
      if (move.empty()) break;
      ++step;
      for (const std::string& line : move) {
        const std::optional<std::string> answer = send(line);
        if (!answer) return;
        if (*answer != "ok") {
          Fail(index, step, fmt::format("\"{}\" was answered \"{}\"", line, answer->substr(0, 300)),
               testing_support::FileTail(errors));
          return;
        }
      }
      // The next choice needs the screen as this move left it.
      state = dump();
    }
    if (!state) return;

    // Let go of everything and give the screen time to move on by itself.
    if (m_PointerHeld && !send("release")) return;
    for (const std::string& key : m_HeldKeys)
      if (!send(fmt::format("key {} up", key))) return;
    if (!send(fmt::format("wait {}", m_Settings.settleFrames))) return;
    state = dump();
    if (!state) return;
    // There is no return here: the program is still brought to its end and its status checked, so
    // one segment can record two failures.
    if (const std::optional<std::string> stuck = NoWayOn(*state)) Fail(index, step, *stuck, "");

    // A run ends by the quit command, by the end of its script, or as a window closes: by a stop signal
    // while it waits for the next line.
    segment.stopSignal = Below(4) == 0 ? Pick(kStopSignals) : 0;
    // A quarter of the runs end by signal; the rest split evenly, three eighths by quit and three
    // eighths by the end of the input.
    if (segment.stopSignal) {
      program.Kill(segment.stopSignal);
    } else if (Below(2) && !send("quit")) {
      return;
    }
    const int status = program.Finish();
    segment.status = testing_support::DescribeStatus(status);
    if (!testing_support::ExitedWith(status, 0))
      Fail(index, step, "the program ended with " + segment.status, testing_support::FileTail(errors));
  }

  const MonkeySettings& m_Settings;
  std::mt19937_64 m_Random;  // the same sequence on every platform
  MonkeyRun m_Run;
  bool m_PointerHeld = false;
  std::set<std::string> m_HeldKeys;
};

}  // namespace

// The dump must hold "objects", and each shown one a "path", as both are read without a check.
std::vector<std::string> TappableObjects(const json& dump, bool interactableOnly) {
  std::vector<std::string> paths;
  const Screen screen = ScreenOf(dump);
  for (const json& object : dump["objects"]) {
    const auto rect = RectOf(object);
    if (!rect || !object.value("visible", false) || !OnScreen(*rect, screen)) continue;
    if (interactableOnly && !object.value("interactable", false)) continue;
    const std::string path = object["path"];
    // A name with blanks at its ends cannot be written on a script line.
    if (path.empty() || path.front() == ' ' || path.back() == ' ') continue;
    paths.push_back(path);
  }
  return paths;
}

MonkeyRun PlayMonkey(const MonkeySettings& settings) { return Player(settings).Play(); }

std::optional<std::string> ReplayDiffers(const MonkeyRun& run, const fs::path& folder) {
  const fs::path data = folder / "data";
  const fs::path home = folder / "home";
  fs::create_directories(home);
  for (size_t index = 0; index < run.segments.size(); ++index) {
    const MonkeyRun::Segment& segment = run.segments[index];
    const fs::path script = folder / fmt::format("run-{}.txt", index + 1);
    {
      // The inner block closes the stream, so the script is completely written before the program
      // starts reading it.
      std::ofstream out(script);
      for (const std::string& command : segment.commands) out << command << '\n';
    }
    // The recorded arguments are kept except for the data folder, which all replayed segments
    // share so that saves carry over as before. `folder` should hold no data yet, since nothing is
    // cleared here.
    std::vector<std::string> arguments = segment.arguments;
    for (size_t i = 0; i + 1 < arguments.size(); ++i)
      if (arguments[i] == "--data-dir") arguments[i + 1] = data.string();
    // A run that a stop signal ended takes its lines from its input again, so that the signal can come
    // as it came the first time: after the last answer.
    arguments.insert(arguments.end(), {"--script", segment.stopSignal ? "-" : script.string()});
    ProgramProcess program(DUSKVANE_PROGRAM, arguments, folder / fmt::format("run-{}.err", index + 1), home);
    // Goes by answers, not commands, as a last command may have had none. In a stop-signal run the
    // lines are written one at a time, in step with the answers; otherwise the script file
    // supplies them.
    for (size_t line = 0; line < segment.answers.size(); ++line) {
      if (segment.stopSignal) program.Write(segment.commands[line]);
      const std::optional<std::string> answer = program.ReadLine(ProgramProcess::kAnswerTimeout);
      // An answer that does not come compares as different and is shown as "(none)".
      if (answer != segment.answers[line]) {
        return fmt::format("run {}, answer {} to \"{}\":\n  first:  {}\n  replay: {}", index + 1, line + 1,
                           segment.commands[line], segment.answers[line].substr(0, 400),
                           answer ? answer->substr(0, 400) : "(none)");
      }
    }
    if (segment.stopSignal) program.Kill(segment.stopSignal);
    const std::string status = testing_support::DescribeStatus(program.Finish());
    // A recording that broke off before its program was finished has no status to compare.
    if (!segment.status.empty() && status != segment.status)
      return fmt::format("run {} ended with {}, the replay with {}", index + 1, segment.status, status);
  }
  return std::nullopt;
}

std::optional<std::string> NoWayOn(const json& dump) {
  const Screen screen = ScreenOf(dump);
  std::vector<std::string> shown;
  for (const json& object : dump["objects"]) {
    // A joystick counts wherever it is listed, without a look at its rectangle or visibility.
    if (HasComponent(object, "VirtualJoyStick")) return std::nullopt;
    const auto rect = RectOf(object);
    if (!rect || !object.value("visible", false) || !OnScreen(*rect, screen)) continue;
    if (object.value("interactable", false)) return std::nullopt;
    // The list serves the message alone and stops at 12 paths; the search for a way on continues
    // past that.
    if (shown.size() < 12) shown.push_back(object["path"]);
  }
  return fmt::format(
      "a screen with no way on after it settled (no interactable object on the screen, no "
      "joystick): scenes {}, shown {}",
      dump["scenes"].dump(), json(shown).dump());
}

}  // namespace robustness
