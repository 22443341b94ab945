#pragma once
// Public profiles: what the leaderboard and a match show of a contestant. The local player's profile reads
// the stored name, points and country and the items in use; a bot's is authored on the roster (its live
// points kept in a saved record) or made up on demand and never stored.

#include <memory>
#include <string>

#include "engine/core/archive.h"
#include "engine/core/ref.h"
#include "engine/core/type_registry.h"

namespace engine {
class Sprite;
}
class ItemManagerSO;
class NationalFlagManagerSO;
class PPrefFloatVariable;
class PPrefStringVariable;

ENGINE_ENUM(DifficultyType, int, Noob = 0, VeryEasy = 2, Easy = 4, Medium = 6, Hard = 8, VeryHard = 10,
            Insane = 12)

class PersonalInfo {
 public:
  virtual ~PersonalInfo() = default;
  /// A profile's stored fields; only authored bots have any.
  virtual void Serialize(engine::Archive&) {}

  virtual bool isLocal() const = 0;
  /// The identity under which the entry is found and saved.
  virtual std::string userId() const = 0;
  virtual std::string name() const = 0;
  virtual engine::Sprite* avatar() const = 0;
  /// May be none.
  virtual engine::Sprite* avatarFrame() const = 0;
  /// A key of the flag table, such as "US".
  virtual std::string countryCode() const = 0;
  virtual engine::Sprite* nationalFlag() const = 0;
  /// Points are medals.
  virtual float GetTotalNumOfPoints() = 0;
  virtual void SetTotalNumOfPoints(float amount) = 0;
};

class CountryInfo;

/// A bot: authored on the roster field by field, or made by the anonymous generator.
class AIBotInfo : public PersonalInfo {
 public:
  /// The bot's live points, as the roster's save file keeps them.
  struct SaveData {
    std::string userId;
    float totalNumOfPoints = 0;
    void Serialize(engine::Archive& archive);
  };

  AIBotInfo() = default;
  AIBotInfo(std::string name, engine::Ref<engine::Sprite> avatar, std::string countryCode,
            const CountryInfo& country, float numOfPoints, DifficultyType difficulty);

  void Serialize(engine::Archive& archive) override;

  bool isLocal() const override { return false; }
  std::string userId() const override { return m_Name; }
  std::string name() const override { return m_Name; }
  engine::Sprite* avatar() const override;
  engine::Sprite* avatarFrame() const override { return nullptr; }
  std::string countryCode() const override { return m_CountryCode; }
  engine::Sprite* nationalFlag() const override;
  float GetTotalNumOfPoints() override { return GetSaveData()->totalNumOfPoints; }
  void SetTotalNumOfPoints(float amount) override { GetSaveData()->totalNumOfPoints = amount; }

  virtual DifficultyType difficultyType() const { return m_DifficultyType; }
  /// Replaces the kept record: from then on every change of points goes into it.
  virtual void InjectSaveData(std::shared_ptr<SaveData> saveData) { m_SaveData = std::move(saveData); }
  /// The kept record, made from the authored points when there is none yet.
  virtual std::shared_ptr<SaveData> GetSaveData();

 private:
  std::string m_Name;
  engine::Ref<engine::Sprite> m_Avatar;
  std::string m_CountryCode;
  engine::Ref<engine::Sprite> m_CountryFlag;
  float m_TotalNumOfPoints = 0;  // where a fresh record starts; never changed at run time
  DifficultyType m_DifficultyType = DifficultyType::Noob;
  std::shared_ptr<SaveData> m_SaveData;  // run time only
};

class LocalPlayerPersonalInfo : public PersonalInfo {
 public:
  LocalPlayerPersonalInfo(engine::Ref<PPrefStringVariable> playerName, engine::Ref<PPrefFloatVariable> points,
                          engine::Ref<ItemManagerSO> avatars, engine::Ref<ItemManagerSO> frames,
                          engine::Ref<NationalFlagManagerSO> flags);

  bool isLocal() const override { return true; }
  std::string userId() const override { return name(); }
  std::string name() const override;
  engine::Sprite* avatar() const override;
  engine::Sprite* avatarFrame() const override;
  std::string countryCode() const override;
  engine::Sprite* nationalFlag() const override;
  float GetTotalNumOfPoints() override;
  /// Stores the points; the variable tells its listeners when they changed.
  void SetTotalNumOfPoints(float amount) override;

 private:
  engine::Ref<PPrefStringVariable> m_PlayerNameVariable;
  engine::Ref<PPrefFloatVariable> m_PlayerNumOfPointsVariable;
  engine::Ref<ItemManagerSO> m_AvatarManagerSO;
  engine::Ref<ItemManagerSO> m_FrameManagerSO;
  engine::Ref<NationalFlagManagerSO> m_NationalFlagManagerSO;
};
