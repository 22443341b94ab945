#pragma once
// The player database: the roster of authored bots followed by the local player, which the leaderboard
// ranks; it hands out the local profile (naming a new player at random), random bot picks, and anonymous
// bots made up on demand. The roster bots' live points are kept in a save file of their own.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "framework/data/list_variable.h"
#include "framework/data/saved_data.h"
#include "pvp/profile/personal_info.h"

class AnonymousBotGeneratorSO;
class ItemManagerSO;
class PlayerDatabaseSavedDataSO;

class PlayerDatabaseSO : public ListVariable<std::shared_ptr<PersonalInfo>> {
 public:
  using BotPredicate = std::function<bool(const AIBotInfo&)>;

  void Serialize(engine::Archive& archive) override;

  /// "PLAYER#" followed by two capital letters and four digits.
  static std::string GenerateRandomName();

  engine::Ref<PPrefStringVariable> playerNameVariable() const { return m_PlayerNameVariable; }
  engine::Ref<ItemManagerSO> avatarManagerSO() const { return m_AvatarManagerSO; }
  engine::Ref<ItemManagerSO> frameManagerSO() const { return m_FrameManagerSO; }
  engine::Ref<NationalFlagManagerSO> nationalFlagManagerSO() const { return m_NationalFlagManagerSO; }
  const std::vector<std::shared_ptr<AIBotInfo>>& botInfos() const { return m_BotInfos; }
  /// Made on first request; a player without a stored name gets a random one.
  std::shared_ptr<LocalPlayerPersonalInfo> localPlayerPersonalInfo() const;

  /// The roster bots followed by the local player; the same list on every read.
  std::shared_ptr<List> value() const override;

  /// Three times in ten a roster bot (accepted by the predicate when one is given), else a new anonymous
  /// Medium bot.
  std::shared_ptr<AIBotInfo> GetRandomBotInfo(const BotPredicate& predicate = {});
  std::shared_ptr<AIBotInfo> GetRandomBotInfoOnTopRank(const BotPredicate& predicate = {});
  std::shared_ptr<AIBotInfo> GetRandomBotInfo(DifficultyType difficulty);
  std::shared_ptr<AIBotInfo> GetRandomAnonymousBotInfo(DifficultyType difficulty);
  std::shared_ptr<AIBotInfo> GetBotByName(const std::string& name) const;
  /// True when this very profile is not on the roster.
  bool IsAnonymousBot(const AIBotInfo& botInfo) const;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  virtual void OnDataLoaded();

 private:
  engine::Ref<PPrefStringVariable> m_PlayerNameVariable;
  engine::Ref<PPrefFloatVariable> m_PlayerNumOfPointsVariable;
  engine::Ref<ItemManagerSO> m_AvatarManagerSO;
  engine::Ref<ItemManagerSO> m_FrameManagerSO;
  engine::Ref<NationalFlagManagerSO> m_NationalFlagManagerSO;
  engine::Ref<PlayerDatabaseSavedDataSO> m_SavedDataSO;
  engine::Ref<AnonymousBotGeneratorSO> m_AnonymousBotGeneratorSO;
  std::vector<std::shared_ptr<AIBotInfo>> m_BotInfos;
  mutable std::shared_ptr<LocalPlayerPersonalInfo> m_LocalPlayerPersonalInfo;  // run time only
};

class PlayerDatabaseSavedDataSO;

namespace player_database_detail {
struct SaveData : SavedData {
  std::vector<std::shared_ptr<AIBotInfo::SaveData>> m_BotInfosSaveData;
  void Serialize(engine::Archive& archive) override;
};
}  // namespace player_database_detail

/// Where the roster bots' points are saved: one record per bot, found by name.
class PlayerDatabaseSavedDataSO : public SavedDataSO<player_database_detail::SaveData> {
 public:
  using SaveData = player_database_detail::SaveData;

  void Serialize(engine::Archive& archive) override;
  /// One record per roster bot, in roster order: the bots' own records, shared with them.
  std::shared_ptr<SaveData> defaultData() override;

 private:
  engine::Ref<PlayerDatabaseSO> m_PlayerDatabaseSO;
};

/// Makes up bots that are never stored: a random name, avatar, country and 0 to 100 medals.
class AnonymousBotGeneratorSO : public engine::DataAsset {
 public:
  void Serialize(engine::Archive& archive) override;

  std::shared_ptr<AIBotInfo> GetRandomBotInfo(DifficultyType difficulty);
  engine::Ref<engine::Sprite> RandomAvatar();
  engine::Ref<engine::Sprite> RandomAvatarFrame();
  std::pair<std::string, CountryInfo> RandomCountryInfo();
  float RandomNumOfMedals();

 private:
  /// Among the images and then the manager's items (owned or not), one drawn evenly.
  engine::Ref<engine::Sprite> RandomAvatarOrFrame(const std::vector<engine::Ref<engine::Sprite>>& images,
                                                  const ItemManagerSO* manager);

  engine::Ref<PlayerDatabaseSO> m_PlayerDatabaseSO;
  std::vector<engine::Ref<engine::Sprite>> m_Avatars;
  std::vector<engine::Ref<engine::Sprite>> m_AvatarFrames;
};
