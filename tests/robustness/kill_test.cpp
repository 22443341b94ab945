// The program killed at random moments while it buys, switches settings and saves, then started again on
// the same data folder: it starts cleanly, and nothing that was written is lost or damaged. A preference is
// written when a dump shows it (the dump reads the store, which changes only once the database has it);
// a save file is written once it is renamed into place, which the test sees between two commands.
//
// Each round first plays its script to the end on a copy of the data folder, which tells the state after
// every line; the killed run must agree with it up to the kill, and the restart must find the state before
// the line in flight or after it. DUSKVANE_KILL_SEED and DUSKVANE_KILL_ROUNDS give longer runs by hand.
#include <chrono>
#include <cstdlib>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include <csignal>

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/platform/save_file.h"
#include "engine/platform/settings.h"
#include "robustness/game_copy.h"
#include "support/program_process.h"
#include "support/temp_folder.h"

namespace robustness {
namespace {

namespace fs = std::filesystem;
using json = nlohmann::json;
using Prefs = std::map<std::string, std::string>;
using testing_support::ProgramProcess;

constexpr uint64_t kSeeds[] = {1, 2};
constexpr int kRounds = 6;
constexpr const char* kSaveFile = "robust_road.save";

// What the shop screen offers: purchases both ways, the settings and their two stored switches.
constexpr const char* kTaps[] = {
    "tap RobustShop:Canvas/Buy Gems",
    "tap RobustShop:Canvas/Buy Coins",
    "tap RobustShop:Settings/Open",
    "tap RobustShop:Settings/Menu/Panel/Sounds/Switch",
    "tap RobustShop:Settings/Menu/Panel/Haptics/Switch",
    "tap RobustShop:Settings/Menu/Panel/Close",
};

std::optional<uint64_t> FromEnvironment(const char* name) {
  const char* text = std::getenv(name);
  if (!text || !*text) return std::nullopt;
  return std::strtoull(text, nullptr, 10);
}

/// What the data folder holds after a line: the preferences and the save file's record.
struct State {
  Prefs prefs;
  std::optional<std::string> save;  // the record's JSON, or nothing while there is no file
};

class KillTest : public ::testing::TestWithParam<uint64_t> {
 protected:
  void SetUp() override {
    CopyContent(GameContent(), content, "RobustShop", Fixture("shop"));
    fs::create_directories(home);
  }

  std::vector<std::string> Arguments(const fs::path& data) const {
    return {"--content",
            content.string(),
            "--data-dir",
            data.string(),
            "--settings",
            (folder / "settings.yaml").string(),
            "--headless",
            "--seed",
            "5",
            "--now",
            "2026-01-31T10:00:00",
            "--script",
            "-"};
  }

  /// A round's script: every move is followed by a dump, which shows the preferences after it.
  std::vector<std::string> Script(std::mt19937_64& random) const {
    std::vector<std::string> lines = {"wait 1", "dump"};
    for (int move = 0; move < 14; ++move) {
      const uint64_t roll = random() % 10;
      if (roll < 6) {
        lines.push_back(kTaps[random() % std::size(kTaps)]);
      } else if (roll < 8) {
        lines.push_back("pause");  // the saves manager writes every file now
        lines.push_back("dump");
        lines.push_back("resume");
      } else {
        lines.push_back(fmt::format("wait {}", 1 + random() % 90));
      }
      lines.push_back("dump");
    }
    lines.push_back("quit");
    return lines;
  }

  static Prefs PrefsOf(const std::string& dump) {
    Prefs prefs;
    const json parsed = json::parse(dump);
    for (const auto& [key, value] : parsed["prefs"].items()) prefs[key] = value.get<std::string>();
    return prefs;
  }

  /// The save file's record; a file that cannot be read fails the test.
  static std::optional<std::string> SaveOf(const fs::path& data) {
    const engine::SaveFile file({kSaveFile, engine::SaveEncryption::Aes, engine::kDefaultSavePassword, data});
    if (!file.FileExists()) return std::nullopt;
    try {
      return file.Load("default").value_or("(no record)");
    } catch (const engine::SaveFileError& error) {
      ADD_FAILURE() << error.what();
      return "(unreadable)";
    }
  }

  /// Plays the whole script on `data`: the state after each line.
  std::vector<State> Reference(const std::vector<std::string>& lines, const fs::path& data,
                               std::vector<std::string>& answers) {
    ProgramProcess program(DUSKVANE_PROGRAM, Arguments(data), folder / "reference.err", home);
    std::vector<State> states;
    for (const std::string& line : lines) {
      const std::optional<std::string> answer = program.Send(line);
      if (!answer) {
        ADD_FAILURE() << "the reference run did not answer \"" << line << "\"\n"
                      << testing_support::FileTail(folder / "reference.err");
        break;
      }
      answers.push_back(*answer);
      states.push_back({answer->starts_with("{") ? PrefsOf(*answer) : Prefs{}, SaveOf(data)});
    }
    const int status = program.Finish();
    EXPECT_TRUE(testing_support::ExitedWith(status, 0))
        << testing_support::DescribeStatus(status) << "\n"
        << testing_support::FileTail(folder / "reference.err");
    // A line that is not a dump changes nothing that the next dump would not show.
    for (size_t i = states.size(); i-- > 0;) {
      if (!answers[i].starts_with("{"))
        states[i].prefs = i + 1 < states.size() ? states[i + 1].prefs : Prefs{};
    }
    return states;
  }

  /// Starts the program on the data folder once more: it must start cleanly; its preferences.
  State Restart(const fs::path& data, int round) {
    ProgramProcess program(DUSKVANE_PROGRAM, Arguments(data), folder / "restart.err", home);
    State state;
    program.Send("wait 1");
    if (const std::optional<std::string> dump = program.Send("dump")) state.prefs = PrefsOf(*dump);
    state.save = SaveOf(data);
    program.Send("quit");
    const int status = program.Finish();
    EXPECT_TRUE(testing_support::ExitedWith(status, 0))
        << "round " << round << ": the restart ended with " << testing_support::DescribeStatus(status) << "\n"
        << testing_support::FileTail(folder / "restart.err");
    return state;
  }

  engine::testing::TempFolder folder;
  fs::path content = folder / "content";
  fs::path home = folder / "home";
};

/// Whether a value after the kill is one that the line in flight could have left: the value before it,
/// the one after it, or for a number one between them.
bool Possible(const std::optional<std::string>& before, const std::optional<std::string>& after,
              const std::optional<std::string>& found) {
  if (found == before || found == after) return true;
  if (!before || !after || !found) return false;
  char* end = nullptr;
  const double low = std::strtod(before->c_str(), &end);
  const double high = std::strtod(after->c_str(), &end);
  const double value = std::strtod(found->c_str(), &end);
  return *end == '\0' && value >= std::min(low, high) && value <= std::max(low, high);
}

std::optional<std::string> Entry(const Prefs& prefs, const std::string& key) {
  const auto it = prefs.find(key);
  return it == prefs.end() ? std::nullopt : std::optional(it->second);
}

TEST_P(KillTest, NothingWrittenIsLostWhenTheProgramIsKilledAtRandomMoments) {
  std::mt19937_64 random(GetParam());
  const fs::path data = folder / "data";
  const int rounds = static_cast<int>(FromEnvironment("DUSKVANE_KILL_ROUNDS").value_or(kRounds));
  int killedMidLine = 0;
  for (int round = 1; round <= rounds && !HasFailure(); ++round) {
    SCOPED_TRACE(fmt::format("seed {}, round {}", GetParam(), round));
    const std::vector<std::string> lines = Script(random);
    const fs::path copy = folder / fmt::format("reference-{}", round);
    if (fs::exists(data)) fs::copy(data, copy, fs::copy_options::recursive);
    std::vector<std::string> expected;
    const std::vector<State> states = Reference(lines, copy, expected);
    ASSERT_EQ(states.size(), lines.size());

    // The kill comes while line `inFlight` runs, after a random delay; the start-up takes longer.
    const size_t inFlight = random() % lines.size();
    const auto delay = std::chrono::microseconds(inFlight == 0 ? random() % 150'000 : random() % 8'000);
    size_t answered = 0;
    {
      ProgramProcess program(DUSKVANE_PROGRAM, Arguments(data), folder / "killed.err", home);
      for (; answered < inFlight; ++answered) {
        const std::optional<std::string> answer = program.Send(lines[answered]);
        ASSERT_TRUE(answer) << "no answer to \"" << lines[answered] << "\"\n"
                            << testing_support::FileTail(folder / "killed.err");
        ASSERT_EQ(*answer, expected[answered])
            << "the run went otherwise than its reference at \"" << lines[answered] << "\"";
      }
      program.Write(lines[inFlight]);
      std::this_thread::sleep_for(delay);
      if (program.ReadLine(std::chrono::milliseconds(0))) ++answered;  // it was quicker than the kill
      program.Kill(SIGKILL);
      if (!testing_support::ExitedWith(program.Wait(), 0)) ++killedMidLine;
    }

    // Before the line in flight, and after it unless its answer came before the kill.
    const State before = answered == 0 ? State{} : states[answered - 1];
    const State after = answered == inFlight ? states[inFlight] : before;
    const State found = Restart(data, round);
    std::set<std::string> keys;
    for (const Prefs* prefs : {&before.prefs, &after.prefs, &found.prefs})
      for (const auto& [key, value] : *prefs) keys.insert(key);
    for (const std::string& key : keys) {
      const auto was = Entry(before.prefs, key), then = Entry(after.prefs, key),
                 now = Entry(found.prefs, key);
      EXPECT_TRUE(Possible(was, then, now))
          << "preference " << key << " is " << now.value_or("missing") << " after the kill during \""
          << lines[std::min(answered, lines.size() - 1)] << "\"; it was " << was.value_or("missing")
          << " before and " << then.value_or("missing") << " after";
    }
    EXPECT_TRUE(found.save == before.save || found.save == after.save)
        << "the save file holds " << found.save.value_or("nothing") << ", before the kill "
        << before.save.value_or("nothing");
    for (const fs::directory_entry& entry : fs::directory_iterator(data))
      EXPECT_EQ(entry.path().filename().string().find(".unreadable-"), std::string::npos)
          << "the restart found a damaged file: " << entry.path();
  }
  EXPECT_GT(killedMidLine, 0) << "no kill came while the program ran";
}

INSTANTIATE_TEST_SUITE_P(Seeds, KillTest, ::testing::ValuesIn([] {
                           if (const auto seed = FromEnvironment("DUSKVANE_KILL_SEED"))
                             return std::vector<uint64_t>{*seed};
                           return std::vector<uint64_t>(std::begin(kSeeds), std::end(kSeeds));
                         }()),
                         [](const auto& info) { return "Seed" + std::to_string(info.param); });

}  // namespace
}  // namespace robustness
