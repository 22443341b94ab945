// Logging: the tagged debug text, internal loggers gated by the settings' tags, and the per-run log file:
// its name, its lines and traces, flushing on pause, closing on quit, and whole lines from many threads.
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/content/content.h"
#include "engine/core/application.h"
#include "engine/platform/locale.h"
#include "framework/core/game_data_so.h"
#include "framework/core/internal_logger.h"
#include "framework/core/internal_logger_setting.h"
#include "framework/core/tg_debug.h"
#include "framework/core/tg_file_log_handler.h"
#include "framework/events/application_lifecycle_event_code.h"
#include "framework/events/game_event_handler.h"
#include "support/temp_folder.h"
#include "support/world.h"

namespace {

using namespace engine;
using Kestrune::Events::GameEventHandler;
using TarnwickGames::InternalLogger;
using TarnwickGames::Log::LogConfig;
using TarnwickGames::Log::StackTraceLogType;
using TarnwickGames::Log::TGFileLogHandler;

// Runs the log handler against a temporary folder, a fixed clock and the en-US culture, so that
// file names and line prefixes can be compared as exact text. Tests that need settings write YAML
// assets and open them as content. A log file is opened through Initialize or the start-up hook,
// and messages arrive through Log or straight into OnLogMessageReceived. Pause and quit reach the
// handler as events on GameEventHandler. The handler is used through static calls, so order
// matters: initialise, log, note the path, quit, then read the file back.
class LoggingTest : public testing_support::WorldTest {
 protected:
  // The current culture is saved before en-US replaces it, because TearDown puts the saved one
  // back. The data path must be set before a test opens a log, as the Log folder is expected below
  // it.
  void SetUp() override {
    WorldTest::SetUp();
    m_Culture = CurrentCulture();
    SetCurrentCulture(Culture::FromName("en-US"));
    Application::SetPersistentDataPath(folder.path() / "data");
    TGFileLogHandler::SetClock(
        std::make_shared<ManualClock>(DateTime(2026, 1, 31, 10, 0, 0, 0, DateTimeKind::Local)));
  }
  // Content closes while its files still exist: the folder is a fixture member, so it is destroyed
  // after this method has run.
  void TearDown() override {
    Content::Close();
    WorldTest::TearDown();
    Application::SetPersistentDataPath("");
    SetCurrentCulture(m_Culture);
  }
  // An ofstream does not create folders, so the parents are made first. The unnamed stream closes
  // at the end of its statement, which puts the text on disk before Content::Open can read it.
  void Write(const std::string& path, const std::string& text) {
    std::filesystem::create_directories((folder.path() / "content" / path).parent_path());
    std::ofstream(folder.path() / "content" / path) << text;
  }
  void OpenContent() {
    Write("project.yaml", "scenes: [Main]\n");
    Content::Open(folder.path() / "content");
  }
  // No Log folder means that no file was opened, and it is answered with an empty list because
  // directory_iterator would throw on a missing path. Entries come in no fixed order, so a test
  // should check the size before it relies on an index.
  std::vector<std::filesystem::path> LogFiles() const {
    std::vector<std::filesystem::path> files;
    const auto logFolder = folder.path() / "data" / "Log";
    if (!std::filesystem::exists(logFolder)) return files;
    for (const auto& entry : std::filesystem::directory_iterator(logFolder)) files.push_back(entry.path());
    return files;
  }
  // A missing file and an empty one both give an empty string, so an empty result does not prove
  // that the file exists.
  static std::string Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }
  static void Quit() { GameEventHandler::Invoke(ApplicationLifecycleEventCode::OnApplicationQuit); }
  /// The clock's time in the culture's general format, as each line starts.
  static std::string Now() {
    // The text depends on the current culture, so it matches the handler's prefix as long as both
    // format under the same one.
    return FormatDateTime(DateTime(2026, 1, 31, 10, 0, 0, 0, DateTimeKind::Local), "G");
  }
  // Zero flags no type for stack traces; other values are sums of the type flags.
  static LogConfig Config(int traceFlags) {
    LogConfig config;
    config.m_IsSaveLogFile = true;
    config.m_SaveStackTraceLogType = static_cast<StackTraceLogType>(traceFlags);
    return config;
  }

  engine::testing::TempFolder folder;

 private:
  Culture m_Culture = Culture::Invariant();
};

TEST_F(LoggingTest, DebugTextCarriesItsTag) {
  EXPECT_EQ(TGDebug::FormatLogMessage("ready", "Boot"), "TARNWICKDEBUG_Boot:: ready");
}

TEST_F(LoggingTest, AnInternalLoggerWritesOnlyWhenEnabledAndItsTagIsListed) {
  InternalLogger logger;
  logger.enableLogger = true;
  logger.tag = "ads";
  // No content is open yet, so there are no settings that could list the tag, and the message is
  // expected to vanish without an error.
  logger.Log("without settings");

  // The asset lists no tags, which separates the default tag from a named one: the first is
  // written anyway, the second has to be listed.
  Write("resources/TarnwickGames/InternalLoggerSetting.yaml", "asset:\n  type: InternalLoggerSetting\n");
  OpenContent();
  InternalLogger plain;
  plain.enableLogger = true;
  InternalLogger off;
  plain.Log("default tag");
  off.Log("switched off");
  logger.LogWarning("not listed");
  // The same logger goes from silent to writing, so the tags must be looked up at the time of the
  // call and not stored when the logger is made.
  InternalLoggerSetting::Instance()->EnabledTags.push_back("ads");
  logger.LogError("listed now");

  std::vector<std::string> written;
  for (const auto& entry : log) written.push_back(entry.message);
  EXPECT_EQ(written, (std::vector<std::string>{"default tag", "listed now"}));
  EXPECT_EQ(log.back().type, LogType::Error);
}

TEST_F(LoggingTest, TheStartUpHookOpensAFileOnlyInDevelopmentMode) {
  // Saving is switched on in the asset from the start, which leaves the development flag as the
  // one thing that differs between the two hook calls.
  Write("resources/Settings/GameData.yaml",
        "asset:\n  type: GameDataSO\n  m_IsDevMode: false\n  m_LogConfig:\n    m_IsSaveLogFile: true\n");
  OpenContent();
  TGFileLogHandler::OnZorvelInitialized();
  EXPECT_TRUE(LogFiles().empty());

  // The change is made in memory on the shared instance. It takes effect because the hook reads
  // that same instance again.
  GameDataSO::Instance()->m_IsDevMode = true;
  TGFileLogHandler::OnZorvelInitialized();
  // ASSERT stops the test here if no file was made, since the next line indexes the list.
  ASSERT_EQ(LogFiles().size(), 1u);
  EXPECT_EQ(LogFiles()[0].string(), TGFileLogHandler::filePath());
}

// Missing game data is reported as a logged exception and not thrown, so the hook returns
// normally.
TEST_F(LoggingTest, WithoutGameDataTheHookLogsAndOpensNothing) {
  OpenContent();
  TGFileLogHandler::OnZorvelInitialized();
  EXPECT_TRUE(Logged(LogType::Exception, "No GameDataSO asset in the resources"));
  EXPECT_TRUE(LogFiles().empty());
}

TEST_F(LoggingTest, TheFileNameJoinsProductVersionDeviceAndTimeAndStaysInsideTheFolder) {
  const DateTime at(2026, 1, 31, 22, 5, 9, 0, DateTimeKind::Local);
  // The time part is day, month, hour, minute, second and the AM/PM mark: 31 January, 22:05:09
  // gives 31 01 22 05 09 PM. The hour stays in 24-hour form although the mark follows it.
  EXPECT_EQ(TGFileLogHandler::LogFileName("Duskvane", "1.2.0", "desk", "x86_64 Linux", at),
            "Duskvane_1.2.0_desk_x86_64 Linux_3101220509PM.log");
  // Device texts come from outside the program. A slash or backslash in them could name another
  // folder and a line feed would break the name, so none of the three may remain.
  const std::string hostile = TGFileLogHandler::LogFileName("Duskvane", "1", "../../etc/x", "a\nb\\c", at);
  EXPECT_EQ(hostile.find('/'), std::string::npos);
  EXPECT_EQ(hostile.find('\\'), std::string::npos);
  EXPECT_EQ(hostile.find('\n'), std::string::npos);

  // Initialize builds its name from the fixed clock, 10:00:00 on 31 January, hence the ending
  // 3101100000AM.
  TGFileLogHandler::Initialize(Config(0));
  const std::filesystem::path path = TGFileLogHandler::filePath();
  EXPECT_EQ(path.parent_path(), folder.path() / "data" / "Log");
  EXPECT_NE(path.filename().string().find("_3101100000AM.log"), std::string::npos);
}

TEST_F(LoggingTest, LinesCarryTimeTypeAndMessageAndTracesOnlyForTheFlaggedTypes) {
  // 17 is 16 + 1, two flags in one number, so the Warning trace further down must be dropped.
  TGFileLogHandler::Initialize(Config(17));  // Error and Exception
  TGFileLogHandler::OnLogMessageReceived({LogType::Error, "broken", "", "at A\nat B\n"});
  TGFileLogHandler::OnLogMessageReceived({LogType::Warning, "odd", "", "at C\n"});
  // Exception is flagged too, yet the expected text has no StackTrace section for this
  // one-character trace without a line end.
  TGFileLogHandler::OnLogMessageReceived({LogType::Exception, "thrown", "", "x"});
  // An empty message leaves no line at all, not even a time and type. The expected text goes
  // straight from Exception to "plain".
  TGFileLogHandler::OnLogMessageReceived({LogType::Log, "", "", "at D\n"});
  // This one takes the normal route through the log, which shows that Initialize also connected
  // the handler to it.
  Log::Info("plain");
  const std::string path = TGFileLogHandler::filePath();
  // Quitting comes before the read because lines are buffered; closing the file brings them to
  // disk.
  Quit();
  const std::string at = Now();
  EXPECT_EQ(Read(path), at + " - Error: broken\nStackTrace:\nat A\nat B\n" + at + " - Warning: odd\n" + at +
                            " - Exception: thrown\n" + at + " - Log: plain\n");
  Log::Info("after quit");
  EXPECT_EQ(Read(path).find("after quit"), std::string::npos);
}

TEST_F(LoggingTest, PauseAndResumeFlushTheFile) {
  TGFileLogHandler::Initialize(Config(0));
  Log::Warning("kept");
  const std::string path = TGFileLogHandler::filePath();
  // An empty read here proves that the later text was brought by the event and not by the Warning
  // call itself.
  EXPECT_EQ(Read(path), "") << "buffered, not written per message";
  GameEventHandler::Invoke(ApplicationLifecycleEventCode::OnApplicationPause, true);
  EXPECT_NE(Read(path).find("Warning: kept"), std::string::npos);
}

TEST_F(LoggingTest, MessagesFromManyThreadsArriveAsWholeLines) {
  TGFileLogHandler::Initialize(Config(0));
  constexpr int kThreads = 4, kMessages = 300;
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    // The thread number is captured by value. By reference, the threads would read the loop
    // variable while it changes and after it has gone.
    threads.emplace_back([t] {
      // Straight into the handler, as the log calls it: the fixture's own collector is for one thread.
      for (int i = 0; i < kMessages; ++i) {
        TGFileLogHandler::OnLogMessageReceived(
            {LogType::Log, fmt::format("thread {} message {}", t, i), "", ""});
      }
    });
  }
  // The main thread sends lifecycle events while the workers write, so flushing has to share the
  // handler's locking with the messages.
  for (int i = 0; i < 50; ++i)
    GameEventHandler::Invoke(ApplicationLifecycleEventCode::OnApplicationPause, false);
  // All workers must finish before Quit. A message that arrives after the file is closed is not
  // written, and the count would fall short.
  for (auto& thread : threads) thread.join();
  const std::string path = TGFileLogHandler::filePath();
  Quit();
  std::istringstream lines(Read(path));
  // A single \d is enough for thread numbers 0 to 3; ten threads or more would need \d+. Two mixed
  // lines, such as "thread 1thread 2 message 5", do not match.
  const std::regex whole(R"(.* - Log: thread \d message \d+)");
  int count = 0;
  for (std::string line; std::getline(lines, line); ++count)
    EXPECT_TRUE(std::regex_match(line, whole)) << line;
  // 4 threads with 300 messages give 1200 lines. The pattern finds torn lines, and the count finds
  // lost or doubled ones.
  EXPECT_EQ(count, kThreads * kMessages);
}

}  // namespace
