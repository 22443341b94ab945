// The desktop's analytics sink: one JSON line per record in the data folder, rotated at its cap, and
// nothing on disk without a data folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/application.h"
#include "engine/platform/analytics_services.h"
#include "engine/platform/analytics_sink.h"
#include "support/temp_folder.h"
#include "support/world.h"

namespace {

using namespace engine;

// Calls the analytics services and reads back what the sink wrote, so that the file itself is
// tested and not just the calls. Reading parses every line on its own: a record split or cut short
// throws and fails the test, while a missing file gives an empty list. The fixture points the
// application at a temporary folder before a test and clears that path afterwards.
std::vector<nlohmann::json> ReadLines(const std::filesystem::path& file) {
  std::vector<nlohmann::json> lines;
  std::ifstream in(file);
  for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
  return lines;
}

class AnalyticsSinkTest : public testing_support::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    Application::SetPersistentDataPath(m_Data.path().string());
  }
  void TearDown() override {
    // Cleared before the base teardown, so nothing recorded from then on goes to this test's
    // folder.
    Application::SetPersistentDataPath({});
    WorldTest::TearDown();
  }
  std::filesystem::path File() const { return m_Data / AnalyticsSink::kFileName; }

 private:
  engine::testing::TempFolder m_Data;
};

TEST_F(AnalyticsSinkTest, EachServiceCallIsOneJsonLineInTheDataFolder) {
  GameAnalytics::AddDesignEvent("Level:Start:Level_1");
  GameAnalytics::AddResourceEvent(ResourceFlow::Source, "Money", 150, "PvP", "");
  Attribution::Init("secret-dev-key", "app-1");

  const auto lines = ReadLines(File());
  // Has to stop the test on failure, because the lines are indexed below.
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0]["service"], "gameAnalytics");
  EXPECT_EQ(lines[0]["event"], "design");
  EXPECT_EQ(lines[0]["eventId"], "Level:Start:Level_1");
  EXPECT_TRUE(lines[0].contains("time"));
  EXPECT_EQ(lines[1]["flow"], "Source");
  EXPECT_EQ(lines[1]["amount"], 150.0);
  EXPECT_EQ(lines[1]["itemId"], "");
  // The developer key is a secret: only whether one is set is written.
  EXPECT_EQ(lines[2]["devKeySet"], true);
  // Searches the raw text as well, so the key would be found in any field of any line.
  std::ifstream in(File());
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(text.find("secret-dev-key"), std::string::npos);
}

TEST_F(AnalyticsSinkTest, AFullFileMovesToTheSpareAndANewOneStarts) {
  AnalyticsSink::SetCapBytes(400);
  for (int i = 0; i < 10; ++i) GameAnalytics::AddDesignEvent("Match:" + std::to_string(i) + ":0");

  std::filesystem::path spare = File();
  // Appends to the file name itself; the / operator would make a path inside it.
  spare += ".1";
  ASSERT_TRUE(std::filesystem::exists(spare));
  // The cap holds for both files, so the move happens before a record would push the file past it.
  EXPECT_LE(std::filesystem::file_size(File()), 400u);
  EXPECT_LE(std::filesystem::file_size(spare), 400u);
  // The newest record is the last line of the current file; nothing is split across lines.
  const auto current = ReadLines(File());
  ASSERT_FALSE(current.empty());
  EXPECT_EQ(current.back()["eventId"], "Match:9:0");
}

TEST_F(AnalyticsSinkTest, WithoutADataFolderRecordsStayInMemory) {
  Application::SetPersistentDataPath({});
  GameAnalytics::AddProgressionEvent(ProgressionStatus::Complete, "Boss1");
  // File() still names the place in the temporary folder where the record would have gone.
  EXPECT_FALSE(std::filesystem::exists(File()));
  ASSERT_EQ(AnalyticsSink::records().size(), 1u);
  EXPECT_EQ(AnalyticsSink::records()[0].Text("progression"), "Boss1");
  EXPECT_TRUE(Errors().empty());
}

TEST_F(AnalyticsSinkTest, AnUnwritableFolderIsWarnedAboutOnceAndTheGameGoesOn) {
  // This path leads through a regular file, so no folder can be created there.
  Application::SetPersistentDataPath((File() / "not-a-folder").string());
  std::ofstream(File()) << "";  // a file where the folder should be
  GameAnalytics::AddDesignEvent("A");
  GameAnalytics::AddDesignEvent("B");
  int warnings = 0;
  // The comparison adds 1 for a warning and 0 for other entries.
  for (const auto& entry : log) warnings += entry.type == LogType::Warning;
  EXPECT_EQ(warnings, 1);
  // Both records are kept in memory although neither could be written.
  EXPECT_EQ(AnalyticsSink::records().size(), 2u);
}

}  // namespace
