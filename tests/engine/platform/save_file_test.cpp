/*
 * Checks SaveFile, which keeps several JSON values under keys in one file, either plain or
 * encrypted with a password. The normal cycle of saving, loading and deleting runs in both modes.
 * Damaged files, wrong passwords and mismatched modes must then raise SaveFileError without
 * changing the file. The way out of that state is MoveAside, after which the same object can save
 * again.
 */
#include "engine/platform/save_file.h"

#include <gtest/gtest.h>

#include <functional>

#include "engine/platform/files.h"
#include "support/temp_folder.h"

namespace engine {
namespace {

using testing::TempFolder;

constexpr const char* kPassword = "a test password";

// Two calls with the same folder refer to the same file, so a test can write with one object and
// read with another, or with another password.
SaveFile Encrypted(const TempFolder& folder, const std::string& password = kPassword) {
  return SaveFile({"leaderboard.save", SaveEncryption::Aes, password, folder.path()});
}

TEST(SaveFile, KeepsKeyedValuesInOneFile) {
  for (const SaveEncryption encryption : {SaveEncryption::None, SaveEncryption::Aes}) {
    const TempFolder folder;
    SaveFile file({"arena.save", encryption, kPassword, folder.path()});
    EXPECT_FALSE(file.FileExists());
    // A file that does not exist yet is an empty result and not an error, unlike a file that
    // exists and cannot be read.
    EXPECT_EQ(file.Load("default"), std::nullopt);

    file.Save("default", R"({"medals": 12, "names": ["Ada", "Zoë"]})");
    file.Save("bots", "[1, 2, 3]");
    file.Save("default", R"({"medals": 13})");
    EXPECT_TRUE(file.FileExists());
    // The text comes back in compact form, without the space after the colon, so callers should
    // compare values and not the text they saved.
    EXPECT_EQ(file.Load("default"), R"({"medals":13})");
    // A new object has to find the value on disk, which shows that Save wrote it and that saving
    // "default" again kept "bots".
    EXPECT_EQ(SaveFile({"arena.save", encryption, kPassword, folder.path()}).Load("bots"), "[1,2,3]");

    file.DeleteKey("bots");
    EXPECT_FALSE(file.KeyExists("bots"));
    EXPECT_TRUE(file.KeyExists("default"));
    file.DeleteFile();
    EXPECT_FALSE(file.FileExists());
    // The value is rejected before anything is written, so no file appears.
    EXPECT_THROW(file.Save("default", "{not json"), SaveFileError);
    EXPECT_FALSE(file.FileExists());
  }
  const TempFolder folder;
  Encrypted(folder).Save("default", R"({"secret": "medals"})");
  // The key word of the saved value must not be readable in the encrypted bytes.
  EXPECT_EQ(ReadFile(folder / "leaderboard.save").find("medals"), std::string::npos);
}

// Every damage is an error that names the file, never the password, and leaves the bytes as they were.
TEST(SaveFile, DamagedOrForeignFilesAreErrorsAndStayIntact) {
  // Each entry spoils a valid encrypted file in one way. The flips change a single bit in the
  // middle, at the end or near the start, so even the smallest change has to be noticed. The cuts
  // leave five bytes too few, 20 bytes, or none. An empty file counts as damaged and not as
  // absent.
  const std::pair<const char*, std::function<void(std::string&)>> damages[] = {
      {"flipped byte", [](std::string& bytes) { bytes[bytes.size() / 2] ^= 0x01; }},
      {"flipped tag", [](std::string& bytes) { bytes.back() ^= 0x80; }},
      {"flipped salt", [](std::string& bytes) { bytes[10] ^= 0x01; }},
      {"truncated", [](std::string& bytes) { bytes.resize(bytes.size() - 5); }},
      {"cut to the header", [](std::string& bytes) { bytes.resize(20); }},
      {"empty", [](std::string& bytes) { bytes.clear(); }},
  };
  for (const auto& [name, damage] : damages) {
    const TempFolder folder;
    SaveFile file = Encrypted(folder);
    file.Save("default", R"({"medals": 12})");
    std::string bytes = ReadFile(file.path());
    damage(bytes);
    WriteFileAtomically(file.path(), bytes);

    try {
      file.Load("default");
      ADD_FAILURE() << name << " loaded";
    } catch (const SaveFileError& error) {
      EXPECT_NE(std::string(error.what()).find(file.path().string()), std::string::npos) << name;
      EXPECT_EQ(std::string(error.what()).find(kPassword), std::string::npos) << name;
    }
    // Save keeps the other keys of the file, so it has to refuse when it cannot read them; writing
    // anyway would lose them.
    EXPECT_THROW(file.Save("default", "{}"), SaveFileError) << name;  // not overwritten either
    EXPECT_EQ(ReadFile(file.path()), bytes) << name;
  }

  const TempFolder folder;
  Encrypted(folder).Save("default", "1");
  EXPECT_THROW(Encrypted(folder, "another password").Load("default"), SaveFileError);
  // The mode has to match the file in both directions: an encrypted file is not read as plain, and
  // a few lines below a plain one is not accepted as encrypted.
  EXPECT_THROW(SaveFile({"leaderboard.save", SaveEncryption::None, "", folder.path()}).Load("default"),
               SaveFileError);
  SaveFile({"plain.save", SaveEncryption::None, "", folder.path()}).Save("default", "1");
  EXPECT_THROW(SaveFile({"plain.save", SaveEncryption::Aes, kPassword, folder.path()}).Load("default"),
               SaveFileError);
  // The file holds 100,000 arrays inside one another. A parser that recursed without a limit could
  // run out of stack, so the depth must end in an ordinary error.
  WriteFileAtomically(folder / "deep.save", std::string(100'000, '[') + std::string(100'000, ']'));
  EXPECT_THROW(SaveFile({"deep.save", SaveEncryption::None, "", folder.path()}).Load("default"),
               SaveFileError);
}

TEST(SaveFile, AnUnreadableFileMovedAsideMakesRoomForANewOne) {
  const TempFolder folder;
  SaveFile file = Encrypted(folder);
  WriteFileAtomically(file.path(), "garbage");
  EXPECT_THROW(file.Load("default"), SaveFileError);
  const auto aside = file.MoveAside();
  EXPECT_EQ(ReadFile(aside), "garbage");
  // With the bad file moved away, the object sees no file and returns to the empty state, without
  // having to be created again.
  EXPECT_EQ(file.Load("default"), std::nullopt);
  file.Save("default", "{}");
  EXPECT_EQ(file.Load("default"), "{}");
}

}  // namespace
}  // namespace engine
