/*
 * Implements the two kinds of contestant behind one interface. A bot answers from its own fields,
 * except for its points, which live in a separate record that is made on first use or injected
 * from outside. The local player's profile keeps no values itself: each getter asks the stored
 * variables and managers anew, so a change there shows on the next call.
 */
#include "pvp/profile/personal_info.h"

#include "economy/items/item_manager_so.h"
#include "economy/items/item_so_helper.h"
#include "engine/render/sprite.h"
#include "framework/data/pref_variables.h"
#include "pvp/profile/national_flag_manager_so.h"

void AIBotInfo::SaveData::Serialize(engine::Archive& archive) {
  // Saved along with the points because loaded records are matched to bots by this id, not by
  // their position.
  archive.Field("userId", userId);
  archive.Field("totalNumOfPoints", totalNumOfPoints);
}

// Only the flag reference is taken from the country, so the CountryInfo need not outlive the call.
// The points merely seed the record that GetSaveData makes later.
AIBotInfo::AIBotInfo(std::string name, engine::Ref<engine::Sprite> avatar, std::string countryCode,
                     const CountryInfo& country, float numOfPoints, DifficultyType difficulty)
    : m_Name(std::move(name)),
      m_Avatar(std::move(avatar)),
      m_CountryCode(std::move(countryCode)),
      m_CountryFlag(country.nationalFlagRef()),
      m_TotalNumOfPoints(numOfPoints),
      m_DifficultyType(difficulty) {}

void AIBotInfo::Serialize(engine::Archive& archive) {
  archive.Field("m_Name", m_Name);
  archive.Field("m_Avatar", m_Avatar);
  archive.Field("m_CountryCode", m_CountryCode);
  archive.Field("m_CountryFlag", m_CountryFlag);
  archive.Field("m_TotalNumOfPoints", m_TotalNumOfPoints);
  archive.Field("m_DifficultyType", m_DifficultyType);
}

engine::Sprite* AIBotInfo::avatar() const { return m_Avatar.get(); }
engine::Sprite* AIBotInfo::nationalFlag() const { return m_CountryFlag.get(); }

// Every call returns the same record until another is injected, so whoever holds it sees later
// changes of points. A bot authored with 40 points and then set to 55 has 55 in the record and
// still 40 in its field.
std::shared_ptr<AIBotInfo::SaveData> AIBotInfo::GetSaveData() {
  if (!m_SaveData) m_SaveData = std::make_shared<SaveData>(SaveData{userId(), m_TotalNumOfPoints});
  return m_SaveData;
}

LocalPlayerPersonalInfo::LocalPlayerPersonalInfo(engine::Ref<PPrefStringVariable> playerName,
                                                 engine::Ref<PPrefFloatVariable> points,
                                                 engine::Ref<ItemManagerSO> avatars,
                                                 engine::Ref<ItemManagerSO> frames,
                                                 engine::Ref<NationalFlagManagerSO> flags)
    : m_PlayerNameVariable(std::move(playerName)),
      m_PlayerNumOfPointsVariable(std::move(points)),
      m_AvatarManagerSO(std::move(avatars)),
      m_FrameManagerSO(std::move(frames)),
      m_NationalFlagManagerSO(std::move(flags)) {}

std::string LocalPlayerPersonalInfo::name() const { return m_PlayerNameVariable->value(); }

engine::Sprite* LocalPlayerPersonalInfo::avatar() const {
  engine::Ref<ItemSO> inUse = m_AvatarManagerSO->currentItemInUse();
  return inUse ? ItemSOHelper::GetThumbnailImage(*inUse).get() : nullptr;
}

engine::Sprite* LocalPlayerPersonalInfo::avatarFrame() const {
  // The frame manager is optional, whereas the avatar manager must be set.
  if (!m_FrameManagerSO) return nullptr;
  engine::Ref<ItemSO> inUse = m_FrameManagerSO->currentItemInUse();
  return inUse ? ItemSOHelper::GetThumbnailImage(*inUse).get() : nullptr;
}

std::string LocalPlayerPersonalInfo::countryCode() const {
  return m_NationalFlagManagerSO->playerCountryCode()->value();
}

engine::Sprite* LocalPlayerPersonalInfo::nationalFlag() const {
  // Goes through the manager's fallback, so a stored code that the table lacks still yields the
  // "US" flag.
  return m_NationalFlagManagerSO->GetNationalFlag(countryCode());
}

float LocalPlayerPersonalInfo::GetTotalNumOfPoints() { return m_PlayerNumOfPointsVariable->value(); }

void LocalPlayerPersonalInfo::SetTotalNumOfPoints(float amount) {
  m_PlayerNumOfPointsVariable->setValue(amount);
}
