/*
 * Checks the preference stores, which keep typed values under text keys. One set of checks runs
 * against both the memory and the SQLite store, so that either can stand in for the other. The
 * remaining tests concern the database file alone: reopening it, losing the process right after a
 * write, and finding a file that is no database. Each of them uses its own temporary folder.
 */
#include "engine/platform/preferences.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <memory>

#include "engine/platform/files.h"
#include "support/temp_folder.h"

namespace engine {
namespace {

using testing::TempFolder;

// The same contract holds in memory and in SQLite.
class PreferenceContract : public ::testing::TestWithParam<bool> {
 protected:
  std::unique_ptr<PreferenceStore> Open() {
    // The parameter picks the store: false for memory, true for SQLite.
    if (!GetParam()) return std::make_unique<MemoryPreferences>();
    return std::make_unique<SqlitePreferences>(m_Folder / "prefs.db");
  }
  // The folder belongs to the fixture and the store to the test body, so the database is closed
  // before its folder is destroyed.
  TempFolder m_Folder;
};

TEST_P(PreferenceContract, AnEntryHasTheTypeOfItsLastWrite) {
  const auto store = Open();
  EXPECT_EQ(store->GetInt("PLAYER_ACHIEVED_LEVEL", -1), -1);
  // Reading with a default must not create the entry.
  EXPECT_FALSE(store->HasKey("PLAYER_ACHIEVED_LEVEL"));
  store->SetInt("PLAYER_ACHIEVED_LEVEL", 3);
  EXPECT_EQ(store->GetInt("PLAYER_ACHIEVED_LEVEL", -1), 3);
  EXPECT_EQ(store->GetFloat("PLAYER_ACHIEVED_LEVEL", 7.5f), 7.5f);  // other type: the default
  EXPECT_EQ(store->GetString("PLAYER_ACHIEVED_LEVEL", "none"), "none");

  // The new write replaces the integer together with its type, so GetInt falls back to its default
  // although the key exists.
  store->SetString("PLAYER_ACHIEVED_LEVEL", "three");
  EXPECT_EQ(store->GetInt("PLAYER_ACHIEVED_LEVEL", -1), -1);
  EXPECT_EQ(store->GetString("PLAYER_ACHIEVED_LEVEL"), "three");

  store->SetFloat("volume", 0.25f);
  // Quotes and SQL text are plain data here and must come back character for character, with the
  // other entries untouched.
  store->SetString("name", "O'Brien\"; DROP TABLE preferences; --");
  // The map sorts by bytes, which puts the upper-case key first, and it gives each value as text
  // whatever its type.
  EXPECT_EQ(store->AllEntries(),
            (std::map<std::string, std::string>{{"PLAYER_ACHIEVED_LEVEL", "three"},
                                                {"name", "O'Brien\"; DROP TABLE preferences; --"},
                                                {"volume", "0.25"}}));
  store->DeleteKey("volume");
  // Deleting a key that does not exist is no error.
  store->DeleteKey("never written");
  EXPECT_FALSE(store->HasKey("volume"));
  store->DeleteAll();
  EXPECT_TRUE(store->AllEntries().empty());
}

INSTANTIATE_TEST_SUITE_P(Stores, PreferenceContract, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Sqlite" : "Memory"; });

TEST(SqlitePreferences, EntriesSurviveReopening) {
  const TempFolder folder;
  const auto path = folder / "prefs.db";
  {
    // The inner block ends the store's life, so the reads below come from the file and not from a
    // store still in memory.
    SqlitePreferences store(path);
    store.SetInt("coins", 2147483647);
    store.SetFloat("music", 0.1f);
    store.SetString("player", "Ñandú 🦤");
    store.SetInt("gone", 1);
    store.DeleteKey("gone");
  }
  const SqlitePreferences store(path);
  EXPECT_EQ(store.GetInt("coins"), 2147483647);
  // The comparison is exact. A float widens to a double and narrows back without loss, so even
  // 0.1f has to return unchanged.
  EXPECT_EQ(store.GetFloat("music"), 0.1f);
  EXPECT_EQ(store.GetString("player"), "Ñandú 🦤");
  EXPECT_FALSE(store.HasKey("gone"));
}

TEST(SqlitePreferences, AWriteSurvivesTheProcessBeingKilledRightAfter) {
  const TempFolder folder;
  const auto path = folder / "prefs.db";
  int ready[2];
  ASSERT_EQ(pipe(ready), 0);
  // The database is opened in the child, after the fork, because an SQLite connection must not be
  // carried across one.
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    close(ready[0]);
    SqlitePreferences store(path);
    for (int i = 0; i < 100; ++i) store.SetInt("written", i);
    (void)!write(ready[1], "x", 1);
    // The wait keeps the store's destructor from running, so nothing can be saved by an orderly
    // close.
    pause();  // killed here, with the store still open
    _exit(0);
  }
  // With its own copy of the write end closed, the parent's read ends if the child dies early,
  // instead of blocking for good.
  close(ready[1]);
  char byte = 0;
  // The byte is sent after the last SetInt has returned, so the kill cannot come before the final
  // write.
  ASSERT_EQ(read(ready[0], &byte, 1), 1);
  close(ready[0]);
  kill(child, SIGKILL);
  int status = 0;
  waitpid(child, &status, 0);
  // Confirms that the child was ended by a signal and did not leave by itself.
  ASSERT_TRUE(WIFSIGNALED(status));

  const SqlitePreferences store(path);
  EXPECT_EQ(store.GetInt("written", -1), 99);
}

TEST(SqlitePreferences, AnUnreadableFileIsReportedAndCanBeMovedAside) {
  const TempFolder folder;
  const auto path = folder / "prefs.db";
  // The file is filled with one letter, so it lacks the header that an SQLite database starts
  // with.
  WriteFileAtomically(path, std::string(8192, 'G'));
  try {
    SqlitePreferences store(path);
    ADD_FAILURE() << "opened a file that is no database";
  } catch (const PreferencesError& error) {
    EXPECT_NE(std::string(error.what()).find(path.string()), std::string::npos) << error.what();
    // damaged() marks the kind of failure for which moving the file aside makes sense, as done
    // next.
    EXPECT_TRUE(error.damaged());
  }
  const auto aside = SqlitePreferences::MoveAsideDatabase(path);
  EXPECT_EQ(ReadFile(aside), std::string(8192, 'G'));  // kept as it was
  // The path is free again, so the same constructor now succeeds and starts with an empty
  // database.
  SqlitePreferences fresh(path);
  EXPECT_TRUE(fresh.AllEntries().empty());
}

}  // namespace
}  // namespace engine
