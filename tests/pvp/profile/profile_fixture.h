#pragma once
// A player database as content authors it: a stored name and points, a flag table with its stored
// country, a roster of bots whose points are saved, and an anonymous generator.

#include <memory>
#include <string>

#include "economy/items/item_fixture.h"
#include "economy/items/item_manager_so.h"
#include "economy/items/item_so_variable.h"
#include "engine/canvas/image.h"
#include "engine/render/sprite.h"
#include "framework/data/pref_variables.h"
#include "pvp/profile/national_flag_manager_so.h"
#include "pvp/profile/player_database_so.h"

namespace testing_support {

class ProfileTest : public ItemTest {
 protected:
  void SetUp() override {
    ItemTest::SetUp();
    for (const char* flag : {"us", "fr", "de"}) Make<engine::Sprite>(flag, "");
    Make<engine::Sprite>("face", "");
  }

  /// The flag table and the stored country; `suffix` gives a restarted run its own assets.
  std::shared_ptr<NationalFlagManagerSO> Flags(const std::string& suffix = "") {
    Make<PPrefStringVariable>("Country" + suffix, "m_Key: PlayerCountry\nm_InitialValue: US");
    return Make<NationalFlagManagerSO>("Flags" + suffix, "m_PlayerCountryCode: Country" + suffix +
                                                             "\nm_CountryInfoDictionary:\n"
                                                             "  US: {m_NationalFlag: us}\n"
                                                             "  FR: {m_NationalFlag: fr}\n"
                                                             "  DE: {m_NationalFlag: de}\n");
  }

  /// A database with the given roster (YAML list entries) and its saved-data asset.
  std::shared_ptr<PlayerDatabaseSO> Database(const std::string& roster, const std::string& suffix = "") {
    Flags(suffix);
    Make<PPrefStringVariable>("Name" + suffix, "m_Key: PlayerName\nm_InitialValue: ''");
    Make<PPrefFloatVariable>("Points" + suffix, "m_Key: PlayerPoints\nm_InitialValue: 0");
    Make<ItemManagerSO>("Avatars" + suffix, "m_InitialValue: []");
    Make<ItemListSO>("FrameList" + suffix, "m_InitialValue: []");
    Make<PPrefItemSOVariable>("FrameInUse" + suffix, "m_Key: FrameInUse\nm_ItemSOList: FrameList" + suffix);
    Make<ItemManagerSO>("Frames" + suffix, "m_InitialValue: []\nm_CurrentItemInUse: FrameInUse" + suffix);
    // The three refer to each other: each is named before any is read.
    auto saved = std::make_shared<PlayerDatabaseSavedDataSO>();
    saved->setName("Saved" + suffix);
    m_Resolver.Add(*saved);
    auto generator = std::make_shared<AnonymousBotGeneratorSO>();
    generator->setName("Generator" + suffix);
    m_Resolver.Add(*generator);
    auto database = Make<PlayerDatabaseSO>(
        "Database" + suffix,
        "m_PlayerNameVariable: Name" + suffix + "\nm_PlayerNumOfPointsVariable: Points" + suffix +
            "\nm_AvatarManagerSO: Avatars" + suffix + "\nm_FrameManagerSO: Frames" + suffix +
            "\nm_NationalFlagManagerSO: Flags" + suffix + "\nm_SavedDataSO: Saved" + suffix +
            "\nm_AnonymousBotGeneratorSO: Generator" + suffix + "\nm_BotInfos: " + roster + "\n");
    Read(*saved,
         "m_SaveFileName: bots\nm_Key: roster\nm_EncryptionType: AES\nm_PlayerDatabaseSO: Database" + suffix);
    Read(*generator, "m_PlayerDatabaseSO: Database" + suffix + "\nm_Avatars: [face]");
    m_Assets.push_back(saved);
    m_Assets.push_back(generator);
    savedData = saved;
    return database;
  }

  template <typename T>
  void Read(T& asset, const std::string& fields) {
    engine::ReadFields(asset, engine::ParseYaml(fields, asset.name() + ".yaml"), &m_Resolver);
    engine::Assets::Loaded(asset);
  }

  std::shared_ptr<PlayerDatabaseSavedDataSO> savedData;
};

}  // namespace testing_support
