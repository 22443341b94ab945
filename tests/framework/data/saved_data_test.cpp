/*
 * Exercises assets that keep one record in a save file under a key, and the manager that loads and
 * saves a list of them. A record is loaded on its first read, changed in place and written only by
 * a save. Each test works in its own temporary folder, and a second asset made with the same file
 * and key plays the part of a restarted program, since the two share nothing but the file. The
 * later tests damage files, limit the file size or leave out a file name, and check that the error
 * is reported while good data and the other assets survive.
 */
#include "framework/data/saved_data.h"

#include <gtest/gtest.h>

#include <functional>

#include <memory>

#include "engine/content/yaml.h"
#include "engine/core/application.h"
#include "engine/core/archive.h"
#include "engine/core/scene_object.h"
#include "engine/platform/files.h"
#include "engine/platform/save_file.h"
#include "engine/platform/settings.h"
#include "framework/data/saved_data_manager.h"
#include "support/file_size_limit.h"
#include "support/name_resolver.h"
#include "support/temp_folder.h"
#include "support/world.h"

namespace {

using engine::ReadFile;

// The field names are also the names inside the saved record; one of the damage cases below stores
// a text under medals to make this type's load fail.
struct Medals : SavedData {
  int medals = 0;
  std::vector<std::string> names;
  void Serialize(engine::Archive& archive) override {
    archive.Field("medals", medals);
    archive.Field("names", names);
  }
};

class MedalsSO : public SavedDataSO<Medals> {
 public:
  int defaultsMade = 0;
  // The 10 differs from the 0 of a newly made Medals, so a test can tell a default record from a
  // merely empty one.
  std::shared_ptr<Medals> defaultData() override {
    ++defaultsMade;
    auto first = std::make_shared<Medals>();
    first->medals = 10;
    return first;
  }
};

class SavedDataTest : public testing_support::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    // The path has to be set before an asset loads or saves, because the save files are looked up
    // below it.
    engine::Application::SetPersistentDataPath(m_Folder.path().string());
  }
  void TearDown() override {
    // The path is a static setting that would outlast the fixture and its folder, so it is emptied
    // for the next test.
    engine::Application::SetPersistentDataPath({});
    WorldTest::TearDown();
  }

  // The fixture does not keep the asset, so the caller must hold the pointer for as long as the
  // manager or a listener uses it.
  std::shared_ptr<MedalsSO> Asset(const std::string& name, const std::string& fields) {
    auto asset = engine::Assets::Make<MedalsSO>();
    asset->setName(name);
    engine::ReadFields(*asset, engine::ParseYaml(fields, name + ".yaml"));
    m_Resolver.Add(*asset);
    return asset;
  }
  // The asset's name is built from the key, which is how the manager's list can call it
  // arena-default.
  std::shared_ptr<MedalsSO> Plain(const std::string& file = "arena.save",
                                  const std::string& key = "default") {
    return Asset("arena-" + key, "m_SaveFileName: " + file + "\nm_Key: " + key);
  }
  // The file takes the asset's name. The key is left out, so the record is stored under the key an
  // asset has without one.
  std::shared_ptr<MedalsSO> Encrypted(const std::string& name = "leaderboard") {
    return Asset(name, "m_SaveFileName: " + name + ".save\nm_EncryptionType: AES");
  }

  /// A manager made the way content makes one: its list is set before it is created.
  SavedDataManager& Manager(const std::string& listed) {
    engine::SceneObject& object = engine::SceneObject::Create("Saves");
    // Holds back the component's creation until this function returns. Without it the manager
    // would load on creation with a list that is still empty.
    engine::InstantiationScope scope;
    SavedDataManager& manager = object.AddComponent<SavedDataManager>();
    engine::ReadFields(manager, engine::ParseYaml("m_SavedDataSOs: " + listed, "saves.yaml"), &m_Resolver);
    return manager;
  }

  std::filesystem::path File(const std::string& name) const { return m_Folder / name; }
  std::vector<std::filesystem::path> Files() const {
    std::vector<std::filesystem::path> names;
    for (const auto& entry : std::filesystem::directory_iterator(m_Folder.path()))
      names.push_back(entry.path().filename());
    // Directory iteration has no fixed order, so the names are sorted to let tests pick a file by
    // index.
    std::sort(names.begin(), names.end());
    return names;
  }

  engine::testing::TempFolder m_Folder;
  testing_support::NameResolver m_Resolver;
};

TEST_F(SavedDataTest, FirstReadGivesTheDefaultRecordAndWritesNothing) {
  auto asset = Plain();
  int loads = 0;
  asset->onDataLoaded.Subscribe(this, [&] { ++loads; });
  EXPECT_FALSE(asset->IsLoaded());
  EXPECT_FALSE(asset->IsSaveFileExist());

  // The first read loads on demand. The one event counted below covers the later reads too,
  // because they return the record already held.
  std::shared_ptr<Medals> record = asset->data();
  EXPECT_EQ(record->medals, 10);
  EXPECT_EQ(asset->GetData(), record);  // the record itself, not a copy
  EXPECT_TRUE(asset->IsLoaded());
  EXPECT_EQ(loads, 1);
  EXPECT_EQ(asset->defaultsMade, 1);
  EXPECT_FALSE(asset->IsSaveFileExist());
}

TEST_F(SavedDataTest, SavedRecordsComeBackAfterARestartPlainAndEncrypted) {
  // The two rounds use different files, so the plain save cannot satisfy the checks made for the
  // encrypted one.
  for (const bool encrypted : {false, true}) {
    auto asset = encrypted ? Encrypted() : Plain();
    auto record = asset->data();
    record->medals = 42;
    record->names = {"Ada", "Zoë"};
    asset->Save();
    EXPECT_TRUE(asset->IsSaveFileExist());
    const std::string bytes = ReadFile(encrypted ? File("leaderboard.save") : File("arena.save"));
    // The left side is true when the name cannot be found in the file, which must hold exactly in
    // the encrypted round.
    EXPECT_EQ(bytes.find("Ada") == std::string::npos, encrypted);

    auto restarted = encrypted ? Encrypted() : Plain();
    EXPECT_EQ(restarted->data()->medals, 42);
    EXPECT_EQ(restarted->data()->names, (std::vector<std::string>{"Ada", "Zoë"}));
    EXPECT_EQ(restarted->defaultsMade, 1) << "the default is asked on every load";
  }
}

TEST_F(SavedDataTest, SaveWithoutARecordTouchesNothingAndWritingDataNeitherRaisesNorSaves) {
  auto writer = Plain();
  writer->data()->medals = 5;
  writer->Save();
  const std::string before = ReadFile(File("arena.save"));

  auto asset = Plain();
  // This asset has not read its record, so there is nothing to write, and the 5 saved by the other
  // asset must survive.
  asset->Save();
  EXPECT_EQ(ReadFile(File("arena.save")), before);
  EXPECT_FALSE(asset->IsLoaded());

  int loads = 0;
  asset->onDataLoaded.Subscribe(this, [&] { ++loads; });
  auto replaced = std::make_shared<Medals>();
  replaced->medals = 99;
  // Setting a record counts as having one: the next read returns this object without loading, so
  // no event is raised and the 5 in the file is not fetched.
  asset->setData(replaced);
  EXPECT_EQ(asset->data(), replaced);
  EXPECT_EQ(loads, 0);
  EXPECT_EQ(ReadFile(File("arena.save")), before);
}

TEST_F(SavedDataTest, LoadReplacesTheHeldRecordAndUnsavedChangesAreLost) {
  auto asset = Plain();
  asset->data()->medals = 7;
  asset->Save();
  auto old = asset->data();
  old->medals = 8;  // not saved
  asset->Load();
  // Keeping the old pointer alive makes this comparison reliable, as the new record cannot reuse
  // its address.
  EXPECT_NE(asset->data(), old);
  EXPECT_EQ(asset->data()->medals, 7);
}

TEST_F(SavedDataTest, TwoKeysShareAFileAndDeleteRemovesBoth) {
  auto first = Plain("arena.save", "default");
  auto second = Plain("arena.save", "bots");
  first->data()->medals = 1;
  second->data()->medals = 2;
  first->Save();
  // The second save must keep the entry the first one wrote, so saving updates one key inside the
  // file instead of replacing the whole file.
  second->Save();
  EXPECT_EQ(Plain("arena.save", "default")->data()->medals, 1);
  EXPECT_EQ(Plain("arena.save", "bots")->data()->medals, 2);

  // Deletes the whole file and not just this asset's key, so the bots record is gone from disk
  // too.
  first->Delete();
  EXPECT_FALSE(first->IsLoaded());
  EXPECT_FALSE(second->IsSaveFileExist());
  EXPECT_TRUE(second->IsLoaded()) << "the other asset keeps its record in memory";
  int loads = 0;
  first->onDataLoaded.Subscribe(this, [&] { ++loads; });
  // With the file gone, the read loads again, falls back to the default 10 and raises the loaded
  // event once.
  EXPECT_EQ(first->data()->medals, 10);
  EXPECT_EQ(loads, 1);
  first->Delete();  // no file: only the record goes
  EXPECT_FALSE(first->IsLoaded());
}

// A damaged or foreign save is an error that names the file and never the password, and its bytes are
// kept beside the data folder's files, so that the next load starts from the default record.
TEST_F(SavedDataTest, AnUnreadableSaveIsReportedAndMovedAsideIntact) {
  // Each entry damages a save that was just written with the default password, so the file was
  // readable until that moment.
  const std::pair<const char*, std::function<void()>> damages[] = {
      {"truncated",
       [&] {
         std::string bytes = ReadFile(File("leaderboard.save"));
         bytes.resize(bytes.size() - 5);
         engine::WriteFileAtomically(File("leaderboard.save"), bytes);
       }},
      {"tampered",
       [&] {
         std::string bytes = ReadFile(File("leaderboard.save"));
         // Flips one bit and keeps the length, so the damage can be noticed only by checking the
         // content.
         bytes[bytes.size() / 2] ^= 0x01;
         engine::WriteFileAtomically(File("leaderboard.save"), bytes);
       }},
      {"other password", [] { SavedDataSO<>::SetEncryptionPassword("another password"); }},
      {"record of another shape",
       [&] {
         // Here the password fits and the file can be opened. The failure comes later, when the
         // text "many" is read into a number.
         SavedDataSO<>::SetEncryptionPassword(engine::kDefaultSavePassword);
         engine::SaveFile(
             {"leaderboard.save", engine::SaveEncryption::Aes, engine::kDefaultSavePassword, m_Folder.path()})
             .Save("default", R"({"medals": "many"})");
       }},
  };
  for (const auto& [name, damage] : damages) {
    SCOPED_TRACE(name);
    // Undoes the password set by an earlier entry, so that the writer below saves with the default
    // one again.
    SavedDataSO<>::ResetEncryptionPassword();
    // Removes the file set aside in the previous round as well, otherwise the count of one file
    // below would fail.
    for (const auto& entry : std::filesystem::directory_iterator(m_Folder.path()))
      std::filesystem::remove(entry.path());
    auto writer = Encrypted();
    writer->data()->medals = 42;
    writer->Save();
    damage();
    // Read after the damage and before the load, to compare with the file that was moved aside.
    const std::string damaged = ReadFile(File("leaderboard.save"));

    auto asset = Encrypted();
    try {
      asset->Load();
      ADD_FAILURE() << "an unreadable save must be reported";
    } catch (const engine::SaveFileError& error) {
      EXPECT_NE(std::string(error.what()).find("leaderboard.save"), std::string::npos) << error.what();
      EXPECT_NE(std::string(error.what()).find("moved aside"), std::string::npos) << error.what();
      // Compares with the password in force during the load, which is the changed one in the round
      // that changes it.
      EXPECT_EQ(std::string(error.what()).find(SavedDataSO<>::encryptionPassword()), std::string::npos);
    }
    EXPECT_FALSE(asset->IsLoaded());
    // The one file left is the moved one, so the original name is free and the next read finds no
    // save and gives the default 10.
    ASSERT_EQ(Files().size(), 1u);
    EXPECT_EQ(ReadFile(m_Folder / Files()[0]), damaged);
    EXPECT_EQ(asset->data()->medals, 10);
  }
}

TEST_F(SavedDataTest, SavingOverAnUnreadableFileMovesItAsideFirst) {
  engine::WriteFileAtomically(File("leaderboard.save"), "not a save");
  auto asset = Encrypted();
  // Handing over a record avoids a load, so the unreadable file is first met by the save. Saving
  // logs the problem and carries on, whereas loading throws.
  asset->setData(std::make_shared<Medals>());
  asset->data()->medals = 3;
  asset->Save();
  EXPECT_TRUE(Logged(engine::LogType::Error, "moved aside"));
  ASSERT_EQ(Files().size(), 2u);
  EXPECT_EQ(Encrypted()->data()->medals, 3);
  EXPECT_EQ(ReadFile(m_Folder / Files()[1]), "not a save");  // "leaderboard.save.unreadable-…" sorts after
}

// The saving runs in a child with a file-size limit, which reports what it logged.
TEST_F(SavedDataTest, AFullDiskIsLoggedKeepsTheLastGoodSaveAndTheOthersStillSave) {
  auto arena = Plain();
  auto board = Encrypted();
  arena->data()->medals = 1;
  arena->Save();
  const std::string good = ReadFile(File("arena.save"));
  // Creating the manager loads both assets and replaces their records, so the changes to be saved
  // have to come after this line.
  SavedDataManager& manager = Manager("[arena-default, leaderboard]");
  // The 5000 characters alone exceed the limit of 1000 bytes, while the other asset's record stays
  // small enough to be written.
  arena->data()->names.assign(1, std::string(5000, 'n'));
  board->data()->medals = 2;

  // What the child logs stays in the child, so the messages come back as text, one per line.
  const std::string messages = testing_support::RunWithFileSizeLimit(1000, [&] {
    manager.SaveAllData();
    std::string logged;
    for (const engine::LogEntry& entry : Errors()) logged += entry.message + "\n";
    return logged;
  });

  EXPECT_NE(messages.find("arena.save"), std::string::npos) << messages;
  EXPECT_NE(messages.find("File too large"), std::string::npos) << messages;
  // If the first line break is also the last character, exactly one error was logged. An empty
  // text would pass this comparison too, because both sides become npos, so the two checks above
  // are needed.
  EXPECT_EQ(messages.find('\n'), messages.size() - 1) << "one error only: " << messages;
  // The failed write must leave the earlier file byte for byte as it was. The next check shows
  // that the asset listed after it was still saved.
  EXPECT_EQ(ReadFile(File("arena.save")), good);
  EXPECT_EQ(Encrypted()->data()->medals, 2);
}

TEST_F(SavedDataTest, ManagerLoadsOnCreationAndSavesOnPauseAndDestruction) {
  auto arena = Plain();
  auto board = Encrypted();
  auto earlier = arena->data();  // a reader loaded it before the manager
  earlier->medals = 11;
  int loads = 0;
  arena->onDataLoaded.Subscribe(this, [&] { ++loads; });

  SavedDataManager& manager = Manager("[arena-default, leaderboard]");
  EXPECT_EQ(loads, 1);
  EXPECT_NE(arena->data(), earlier) << "the manager's load replaces the record";
  // The 11 was set in memory and not saved, so the manager's load finds no file and returns to the
  // default.
  EXPECT_EQ(arena->data()->medals, 10);
  EXPECT_TRUE(board->IsLoaded());

  arena->data()->medals = 12;
  engine::Application::SetPaused(false);
  // The change to paused is what saves: the new asset made below reads 12 from the file.
  engine::Application::SetPaused(true);
  EXPECT_EQ(Plain()->data()->medals, 12);
  engine::Application::SetPaused(false);
  arena->data()->medals = 13;
  engine::Application::SetPaused(false);
  EXPECT_EQ(Plain()->data()->medals, 12) << "resuming saves nothing";

  engine::Destroy(&manager.sceneObject());
  // Destruction is carried out in the course of a frame, and the 13 reaches the file only then.
  Frames(1);
  EXPECT_EQ(Plain()->data()->medals, 13);
  EXPECT_TRUE(Encrypted()->IsSaveFileExist());
}

TEST_F(SavedDataTest, OneFailingAssetIsLoggedAndTheOthersStillLoadAndSave) {
  engine::WriteFileAtomically(File("leaderboard.save"), "garbage");
  auto board = Encrypted();
  // Has no save file name, so it fails for another reason than the garbage file does.
  auto unnamed = Asset("unnamed", "m_Key: default");
  auto arena = Plain();
  // The working asset is listed last, so it loads only if the manager goes on after both failures.
  // The two errors counted below are one for each failing asset.
  SavedDataManager& manager = Manager("[leaderboard, unnamed, arena-default]");
  EXPECT_TRUE(arena->IsLoaded());
  EXPECT_EQ(Errors().size(), 2u);

  arena->data()->medals = 20;
  engine::Application::SetPaused(true);
  EXPECT_EQ(Plain()->data()->medals, 20);
  // Goes through the whole log and not just the errors, since the password must not appear in a
  // message of any kind.
  for (const engine::LogEntry& entry : log)
    EXPECT_EQ(entry.message.find(engine::kDefaultSavePassword), std::string::npos) << entry.message;
  (void)manager;
}

}  // namespace
