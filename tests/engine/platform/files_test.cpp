/*
 * Checks the file helpers that other storage code relies on: atomic replacement, moving a bad file
 * aside, cleaning names and locking the data folder. Each test that touches the disk works in its
 * own temporary folder. Several count the folder's entries or read the bytes back, so that
 * leftovers and lost data show up as well as wrong results.
 */
#include "engine/platform/files.h"

#include <gtest/gtest.h>

#include <string>

#include "support/file_size_limit.h"
#include "support/temp_folder.h"

namespace engine {
namespace {

using testing::TempFolder;

// Counts direct entries of any type and does not descend into subfolders.
size_t FileCount(const std::filesystem::path& folder) {
  size_t count = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder)) ++count;
  return count;
}

TEST(Files, AtomicWriteReplacesTheWholeFile) {
  const TempFolder folder;
  const auto path = folder / "save.json";
  WriteFileAtomically(path, "old");
  WriteFileAtomically(path, std::string(100'000, 'x'));
  EXPECT_EQ(ReadFile(path), std::string(100'000, 'x'));
  EXPECT_EQ(FileCount(folder.path()), 1u);  // nothing left beside it
  EXPECT_THROW(ReadFile(folder / "missing"), FileError);
}

// A full disk keeps the old file and leaves nothing beside it.
TEST(Files, FailedAtomicWriteKeepsTheOldFile) {
  const TempFolder folder;
  const auto path = folder / "save.json";
  WriteFileAtomically(path, "old contents");

  // The lambda returns the error text instead of checking it, so the expectations below run after
  // the limited call has returned.
  const std::string message = testing_support::RunWithFileSizeLimit(1000, [&] {
    try {
      // 5000 bytes exceed the limit of 1000, so the write must fail partway; the 12 bytes already
      // saved were written without a limit.
      WriteFileAtomically(path, std::string(5000, 'n'));
    } catch (const FileError& error) {
      return std::string(error.what());
    }
    return std::string("no error");
  });

  EXPECT_NE(message.find(path.string()), std::string::npos) << message;
  // This is the system's own text for EFBIG, so the error must carry the cause as well as the
  // path.
  EXPECT_NE(message.find("File too large"), std::string::npos) << message;
  EXPECT_EQ(ReadFile(path), "old contents");
  EXPECT_EQ(FileCount(folder.path()), 1u);
}

TEST(Files, MoveAsideNeverOverwrites) {
  const TempFolder folder;
  const auto path = folder / "prefs.db";
  const DateTime when(2026, 1, 31, 10, 4, 5);
  WriteFileAtomically(path, "first");
  EXPECT_EQ(MoveAside(path, when), folder / "prefs.db.unreadable-20260131-100405");
  WriteFileAtomically(path, "second");
  // The same path and the same second would give the same name again, so a counter is added from 2
  // on. Both earlier contents must still be readable under their own names.
  EXPECT_EQ(MoveAside(path, when), folder / "prefs.db.unreadable-20260131-100405-2");
  EXPECT_EQ(ReadFile(folder / "prefs.db.unreadable-20260131-100405"), "first");
  EXPECT_EQ(ReadFile(folder / "prefs.db.unreadable-20260131-100405-2"), "second");
  EXPECT_FALSE(std::filesystem::exists(path));
  // The previous call moved the file away, so nothing is left at the path, and that is an error
  // and not a silent success.
  EXPECT_THROW(MoveAside(path, when), FileError);
}

TEST(Files, SafeFileNameCannotLeaveTheFolder) {
  // Separators, reserved characters and control characters are dropped, then dots and spaces are
  // trimmed from the ends: "../../etc/passwd" becomes "....etcpasswd" and then "etcpasswd". A name
  // with nothing left becomes "_", so the result is never empty here. Other UTF-8 text passes
  // unchanged.
  const std::pair<const char*, const char*> cases[] = {
      {"Duskvane_0.1.0_host_x86_64 Linux", "Duskvane_0.1.0_host_x86_64 Linux"},
      {"../../etc/passwd", "etcpasswd"},
      {"..", "_"},
      {"", "_"},
      {"a/b\\c:d*e?f\"g<h>i|j", "abcdefghij"},
      {"line\nbreak\ttab\x7f", "linebreaktab"},
      {".hidden. ", "hidden"},
      {"Pixel ✦ 8", "Pixel ✦ 8"},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(SafeFileName(text), expected) << text;
  // The text is 199 + 2 = 201 bytes. Cutting after 200 would leave half of a two-byte character,
  // so the whole character goes and 199 bytes remain.
  const std::string longName = SafeFileName(std::string(199, 'a') + "é");  // é would straddle the cap
  EXPECT_EQ(longName, std::string(199, 'a'));
}

TEST(Files, SecondLockOnTheDataFolderIsRefused) {
  const TempFolder folder;
  const auto data = folder / "data";
  {
    const DataFolderLock first(data);
    try {
      // Both locks are taken by one process. A POSIX fcntl record lock would be granted to it
      // twice, so such a lock alone could not pass this test.
      const DataFolderLock second(data);
      ADD_FAILURE() << "the second lock was granted";
    } catch (const FileError& error) {
      EXPECT_EQ(std::string(error.what()), "already running on " + data.string());
    }
  }
  EXPECT_NO_THROW(DataFolderLock again(data));  // released with its holder
}

}  // namespace
}  // namespace engine
