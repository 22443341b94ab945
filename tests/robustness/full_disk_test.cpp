// A full disk, simulated by a file-size limit: a preference that cannot be written is reported and the
// last stored value stays, in the store and in the real program; a program that cannot even open its
// preferences stops and leaves the database where it is, rather than taking it for a damaged one.
// (Save files under a full disk: tests/framework/data/saved_data_test.cpp and files_test.cpp.)
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/platform/preferences.h"
#include "robustness/game_copy.h"
#include "support/file_size_limit.h"
#include "support/program_process.h"
#include "support/temp_folder.h"

namespace robustness {
namespace {

namespace fs = std::filesystem;
using testing_support::ProgramProcess;

// SQLite's shared-memory index of the write-ahead log takes 32 KiB from the start: below that the
// database does not open, a little above it the log soon fills.
constexpr size_t kCannotOpen = 16 * 1024;
constexpr size_t kFillsSoon = 40 * 1024;

TEST(FullDisk, APreferenceThatCannotBeStoredIsReportedAndTheLastStoredOneStays) {
  const engine::testing::TempFolder folder;
  const fs::path path = folder / "preferences.db";
  {
    engine::SqlitePreferences store(path);
    store.SetString("name", "first");
    store.SetInt("coins", 5);
  }
  const std::string report = testing_support::RunWithFileSizeLimit(kFillsSoon, [&] {
    engine::SqlitePreferences store(path);
    std::string seen;
    try {
      store.SetString("name", std::string(200'000, 'n'));
      seen = "stored";
    } catch (const engine::PreferencesError& error) {
      seen = error.what();
    }
    return fmt::format("{}\nin memory: {} {}", seen, store.GetString("name").substr(0, 10),
                       store.GetInt("coins"));
  });
  EXPECT_NE(report.find("cannot store preference \"name\" in " + path.string()), std::string::npos) << report;
  EXPECT_NE(report.find("in memory: first 5"), std::string::npos) << report;

  engine::SqlitePreferences reopened(path);
  EXPECT_EQ(reopened.GetString("name"), "first");
  EXPECT_EQ(reopened.GetInt("coins"), 5);
  EXPECT_NO_THROW(reopened.SetInt("coins", 6)) << "with room again, writing goes on";
}

class FullDiskProgram : public ::testing::Test {
 protected:
  void SetUp() override {
    CopyContent(GameContent(), content, "RobustShop", Fixture("shop"));
    fs::create_directories(home);
  }

  struct Run {
    std::vector<std::string> answers;
    std::string status;
    std::string errors;
  };

  /// Runs the lines (and then quits) on the data folder, with files limited to `limit` bytes.
  Run Play(const std::vector<std::string>& lines, std::optional<size_t> limit = std::nullopt) {
    ProgramProcess program(DUSKVANE_PROGRAM,
                           testing_support::ScriptedRunArguments(content, data, folder / "settings.yaml", 5),
                           folder / "run.err", home, limit);
    Run run;
    for (const std::string& line : lines) {
      const std::optional<std::string> answer = program.Send(line);
      if (!answer) break;
      run.answers.push_back(*answer);
    }
    run.status = testing_support::DescribeStatus(program.Finish());
    run.errors = testing_support::FileTail(folder / "run.err");
    return run;
  }

  static std::map<std::string, std::string> Prefs(const std::string& dump) {
    std::map<std::string, std::string> prefs;
    const nlohmann::json parsed = nlohmann::json::parse(dump);
    for (const auto& [key, value] : parsed["prefs"].items()) prefs[key] = value;
    return prefs;
  }

  std::vector<std::string> MovedAside() const {
    std::vector<std::string> moved;
    for (const fs::directory_entry& entry : fs::directory_iterator(data))
      if (entry.path().filename().string().find(".unreadable-") != std::string::npos)
        moved.push_back(entry.path().filename());
    return moved;
  }

  engine::testing::TempFolder folder;
  fs::path content = folder / "content";
  fs::path data = folder / "data";
  fs::path home = folder / "home";
};

TEST_F(FullDiskProgram, PurchasesThatCannotBeStoredAreReportedAndTheStoredStateStays) {
  std::vector<std::string> lines = {"wait 1"};
  for (int i = 0; i < 12; ++i)
    lines.insert(lines.end(), {"tap RobustShop:Canvas/Buy Gems", "wait 20", "dump"});
  const Run full = Play(lines, kFillsSoon);
  EXPECT_EQ(full.status, "exit 1") << "the failed writes are errors";
  EXPECT_NE(full.errors.find("cannot store preference"), std::string::npos) << full.errors;
  ASSERT_FALSE(full.answers.empty());

  const Run after = Play({"wait 1", "dump"});
  ASSERT_EQ(after.status, "exit 0") << after.errors;
  ASSERT_EQ(after.answers.size(), 2u);
  EXPECT_EQ(Prefs(after.answers[1]), Prefs(full.answers.back())) << "the last dump showed what was stored";
  EXPECT_EQ(MovedAside(), std::vector<std::string>{});
}

TEST_F(FullDiskProgram, PreferencesThatCannotBeOpenedStopTheRunAndStayInPlace) {
  const Run first = Play({"wait 1", "tap RobustShop:Canvas/Buy Gems", "wait 20", "dump"});
  ASSERT_EQ(first.status, "exit 0") << first.errors;
  ASSERT_EQ(first.answers.size(), 4u);

  const Run full = Play({"wait 1"}, kCannotOpen);
  EXPECT_EQ(full.status, "exit 2");
  EXPECT_NE(full.errors.find("Cannot open the preferences"), std::string::npos) << full.errors;
  EXPECT_EQ(MovedAside(), std::vector<std::string>{}) << "a full disk says nothing about the file";

  const Run after = Play({"wait 1", "dump"});
  ASSERT_EQ(after.status, "exit 0") << after.errors;
  ASSERT_EQ(after.answers.size(), 2u);
  EXPECT_EQ(Prefs(after.answers[1]), Prefs(first.answers[3]));
}

}  // namespace
}  // namespace robustness
