// The program killed at random moments while it plays and saves, then started again on the same data
// folder: it starts cleanly, and nothing that was written is lost or damaged. A preference is written when
// a dump shows it (the dump reads the store, which changes only once the database has it); a save file is
// written once it is renamed into place, which the test sees between two commands.
//
// Each round first plays on a copy of the data folder, picking its moves from the dumps (taps on what takes
// a click, waits, pauses, at which the saves manager writes every save file), which tells the state after
// every line. The killed run sends the same lines, must answer as that run did up to the kill, and the
// restart must find the state before the line in flight or after it. It plays the shop screen, which buys
// and switches settings, and the game from its first scene. DUSKVANE_KILL_SEED and DUSKVANE_KILL_ROUNDS
// give longer runs by hand.
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/content/node.h"
#include "engine/content/yaml.h"
#include "engine/platform/save_file.h"
#include "engine/platform/settings.h"
#include "robustness/game_copy.h"
#include "robustness/monkey.h"
#include "robustness/run_cases.h"
#include "support/program_process.h"
#include "support/temp_folder.h"

namespace robustness {
namespace {

namespace fs = std::filesystem;
using json = nlohmann::json;
using Entries = std::map<std::string, std::string>;
using testing_support::ProgramProcess;

constexpr int kRounds = 6;
constexpr int kMovesPerRound = 14;
constexpr std::string_view kEncrypted = "DVSAVE";

struct KillCase {
  std::string fixture;  // empty: the game's content as it is, from its first scene
  std::string scene;
  uint64_t seed;
};

void PrintTo(const KillCase& kill, std::ostream* out) {
  *out << (kill.fixture.empty() ? "the game" : "fixture " + kill.fixture) << ", " << kill.scene << ", seed "
       << kill.seed;
}

std::vector<KillCase> Cases() {
  std::vector<KillCase> cases = {
      {"shop", "RobustShop", 1}, {"shop", "RobustShop", 2}, {"", ListedScenes(GameContent()).front(), 1}};
  if (const auto seed = FromEnvironment("DUSKVANE_KILL_SEED"))
    for (KillCase& kill : cases) kill.seed = *seed;
  return cases;
}

/// What the data folder holds after a line: the preferences and each save file's keyed records.
struct State {
  Entries prefs;
  Entries saves;  // "file key" to the record's JSON
};

Entries PrefsOf(const std::string& dump) {
  Entries prefs;
  const json parsed = json::parse(dump);
  for (const auto& [key, value] : parsed["prefs"].items()) prefs[key] = value.get<std::string>();
  return prefs;
}

/// The keys under which the content's saved-data assets keep their records, by save file name.
std::map<std::string, std::set<std::string>> SaveKeys(const fs::path& content) {
  std::map<std::string, std::set<std::string>> keys;
  std::function<void(const engine::Node&)> visit = [&](const engine::Node& node) {
    if (node.IsMapping()) {
      if (const engine::Node* file = node.Find("m_SaveFileName")) {
        const engine::Node* key = node.Find("m_Key");
        keys[file->AsString()].insert(key ? key->AsString() : "default");
      }
      for (const auto& [name, value] : node.entries()) visit(value);
    } else if (node.IsSequence()) {
      for (const engine::Node& item : node.items()) visit(item);
    }
  };
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(content))
    if (entry.path().extension() == ".yaml") visit(engine::ParseYamlFile(entry.path()));
  return keys;
}

/// Every record of every save file, as "file key"; a file that cannot be read fails the test.
Entries SavesOf(const fs::path& data, const std::map<std::string, std::set<std::string>>& saveKeys) {
  Entries saves;
  if (!fs::is_directory(data)) return saves;
  for (const fs::directory_entry& entry : fs::directory_iterator(data)) {
    const std::string name = entry.path().filename().string();
    if (entry.path().extension() != ".save") continue;
    std::ifstream in(entry.path(), std::ios::binary);
    std::string head(kEncrypted.size(), '\0');
    in.read(head.data(), static_cast<std::streamsize>(head.size()));
    const auto encryption = head == kEncrypted ? engine::SaveEncryption::Aes : engine::SaveEncryption::None;
    const engine::SaveFile file({name, encryption, engine::kDefaultSavePassword, data});
    const auto keys = saveKeys.find(name);
    try {
      if (keys == saveKeys.end()) ADD_FAILURE() << name << " is no save file of the content";
      for (const std::string& key : keys == saveKeys.end() ? std::set<std::string>{"default"} : keys->second)
        if (const std::optional<std::string> record = file.Load(key)) saves[name + " " + key] = *record;
    } catch (const engine::SaveFileError& error) {
      ADD_FAILURE() << error.what();
      saves[name] = "(unreadable)";
    }
  }
  return saves;
}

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

std::optional<std::string> Entry(const Entries& entries, const std::string& key) {
  const auto it = entries.find(key);
  return it == entries.end() ? std::nullopt : std::optional(it->second);
}

/// Every entry after the kill must be one that the line in flight could have left.
void ExpectPossible(const char* what, const Entries& before, const Entries& after, const Entries& found,
                    const std::string& line) {
  std::set<std::string> keys;
  for (const Entries* entries : {&before, &after, &found})
    for (const auto& [key, value] : *entries) keys.insert(key);
  for (const std::string& key : keys) {
    const auto was = Entry(before, key), then = Entry(after, key), now = Entry(found, key);
    EXPECT_TRUE(Possible(was, then, now))
        << what << " " << key << " is " << now.value_or("missing") << " after the kill during \"" << line
        << "\"; it was " << was.value_or("missing") << " before and " << then.value_or("missing") << " after";
  }
}

class KillTest : public ::testing::TestWithParam<KillCase> {
 protected:
  void SetUp() override {
    const KillCase& kill = GetParam();
    CopyContent(GameContent(), content, kill.scene,
                kill.fixture.empty() ? fs::path() : Fixture(kill.fixture));
    fs::create_directories(home);
    saveKeys = SaveKeys(content);
  }

  std::vector<std::string> Arguments(const fs::path& data) const {
    return testing_support::ScriptedRunArguments(content, data, folder / "settings.yaml", 5);
  }

  /// The next move, picked from the last dump; a dump follows it.
  std::vector<std::string> Move(const json& dump, std::mt19937_64& random) const {
    const uint64_t roll = random() % 10;
    const std::vector<std::string> buttons = TappableObjects(dump, true);
    if (roll < 6 && !buttons.empty()) return {"tap " + buttons[random() % buttons.size()]};
    if (roll < 8) return {"pause", "dump", "resume"};  // the saves manager writes every file now
    return {fmt::format("wait {}", 1 + random() % 90)};
  }

  /// Plays a round on `data`, picking the moves as it goes: the lines, their answers and the state after
  /// each.
  std::vector<State> Reference(const fs::path& data, std::mt19937_64& random, std::vector<std::string>& lines,
                               std::vector<std::string>& answers) {
    ProgramProcess program(DUSKVANE_PROGRAM, Arguments(data), folder / "reference.err", home);
    std::vector<State> states;
    auto send = [&](const std::string& line) {
      lines.push_back(line);
      const std::optional<std::string> answer = program.Send(line);
      if (!answer) {
        ADD_FAILURE() << "the reference run did not answer \"" << line << "\"\n"
                      << testing_support::FileTail(folder / "reference.err");
        return false;
      }
      answers.push_back(*answer);
      states.push_back({answer->starts_with("{") ? PrefsOf(*answer) : Entries{}, SavesOf(data, saveKeys)});
      return true;
    };
    bool going = send("wait 1") && send("dump");
    for (int move = 0; going && move < kMovesPerRound; ++move) {
      for (const std::string& line : Move(json::parse(answers.back()), random)) going = going && send(line);
      going = going && send("dump");
    }
    if (going) send("quit");
    const int status = program.Finish();
    EXPECT_TRUE(testing_support::ExitedWith(status, 0))
        << testing_support::DescribeStatus(status) << "\n"
        << testing_support::FileTail(folder / "reference.err");
    // A line that is not a dump changes nothing that the next dump would not show; the last one, the
    // quit, keeps what the last dump showed.
    for (size_t i = states.size(); i-- > 0;) {
      if (answers[i].starts_with("{")) continue;
      if (i + 1 < states.size()) {
        states[i].prefs = states[i + 1].prefs;
      } else if (i > 0) {
        states[i].prefs = states[i - 1].prefs;
      }
    }
    return states;
  }

  /// Starts the program on the data folder once more: it must start cleanly; what it finds.
  State Restart(const fs::path& data, int round) {
    ProgramProcess program(DUSKVANE_PROGRAM, Arguments(data), folder / "restart.err", home);
    State state;
    program.Send("wait 1");
    if (const std::optional<std::string> dump = program.Send("dump")) state.prefs = PrefsOf(*dump);
    state.saves = SavesOf(data, saveKeys);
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
  std::map<std::string, std::set<std::string>> saveKeys;
};

TEST_P(KillTest, NothingWrittenIsLostWhenTheProgramIsKilledAtRandomMoments) {
  std::mt19937_64 random(GetParam().seed);
  const fs::path data = folder / "data";
  const int rounds = static_cast<int>(FromEnvironment("DUSKVANE_KILL_ROUNDS").value_or(kRounds));
  int killedMidLine = 0;
  for (int round = 1; round <= rounds && !HasFailure(); ++round) {
    SCOPED_TRACE(fmt::format("seed {}, round {}", GetParam().seed, round));
    const fs::path copy = folder / fmt::format("reference-{}", round);
    if (fs::exists(data)) fs::copy(data, copy, fs::copy_options::recursive);
    std::vector<std::string> lines, expected;
    const std::vector<State> states = Reference(copy, random, lines, expected);
    ASSERT_EQ(states.size(), lines.size());

    // The kill comes while line `inFlight` runs, after a random delay; the start-up takes longer.
    const size_t inFlight = random() % lines.size();
    const auto delay = std::chrono::microseconds(inFlight == 0 ? random() % 300'000 : random() % 8'000);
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
    const std::string& line = lines[std::min(answered, lines.size() - 1)];
    ExpectPossible("preference", before.prefs, after.prefs, found.prefs, line);
    ExpectPossible("save record", before.saves, after.saves, found.saves, line);
    for (const fs::directory_entry& entry : fs::directory_iterator(data))
      EXPECT_EQ(entry.path().filename().string().find(".unreadable-"), std::string::npos)
          << "the restart found a damaged file: " << entry.path();
  }
  EXPECT_GT(killedMidLine, 0) << "no kill came while the program ran";
}

INSTANTIATE_TEST_SUITE_P(Runs, KillTest, ::testing::ValuesIn(Cases()), [](const auto& info) {
  return RunName(info.param.fixture, info.param.scene, info.param.seed);
});

}  // namespace
}  // namespace robustness
