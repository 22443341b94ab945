/*
 * Builds the list of contestants and picks or makes up opponents. The local profile and the list
 * are created on first read and then kept, so all readers share the same objects. A roster bot's
 * points sit in a record shared with the save asset: after a load each bot is pointed at its
 * record there, and later changes of points go straight into the loaded data. The generator
 * reaches back into the database for the item managers and the country table.
 */
#include "pvp/profile/player_database_so.h"

#include <algorithm>

#include "economy/items/item_manager_so.h"
#include "economy/items/item_so_helper.h"
#include "engine/core/random.h"
#include "framework/data/pref_variables.h"
#include "framework/helpers/random_helper.h"
#include "pvp/profile/national_flag_manager_so.h"

void PlayerDatabaseSO::Serialize(engine::Archive& archive) {
  ListVariable::Serialize(archive);
  archive.Field("m_PlayerNameVariable", m_PlayerNameVariable);
  archive.Field("m_PlayerNumOfPointsVariable", m_PlayerNumOfPointsVariable);
  archive.Field("m_AvatarManagerSO", m_AvatarManagerSO);
  archive.Field("m_FrameManagerSO", m_FrameManagerSO);
  archive.Field("m_NationalFlagManagerSO", m_NationalFlagManagerSO);
  archive.Field("m_SavedDataSO", m_SavedDataSO);
  archive.Field("m_AnonymousBotGeneratorSO", m_AnonymousBotGeneratorSO);
  archive.Field("m_BotInfos", m_BotInfos);
}

// Each placeholder is replaced in place: 'x' by a code from 65 to 90, a capital letter, and 'Z' by
// one from 48 to 57, a digit. A result could be "PLAYER#QZ0417", whose 13 characters just fit the
// name input's limit.
std::string PlayerDatabaseSO::GenerateRandomName() {
  std::string name = "PLAYER#xxZZZZ";
  for (char& c : name) {
    // One branch per character matters here: a 'Z' drawn for an 'x' must stay a letter and not be
    // turned into a digit.
    if (c == 'x')
      c = char(engine::Random::Range(65, 91));
    else if (c == 'Z')
      c = char(engine::Random::Range(48, 58));
  }
  return name;
}

std::shared_ptr<LocalPlayerPersonalInfo> PlayerDatabaseSO::localPlayerPersonalInfo() const {
  if (m_LocalPlayerPersonalInfo) return m_LocalPlayerPersonalInfo;
  // The random name is stored before the profile is made, so it is drawn once and found again on
  // later reads.
  if (!m_PlayerNameVariable->hasKey()) m_PlayerNameVariable->setValue(GenerateRandomName());
  m_LocalPlayerPersonalInfo =
      std::make_shared<LocalPlayerPersonalInfo>(m_PlayerNameVariable, m_PlayerNumOfPointsVariable,
                                                m_AvatarManagerSO, m_FrameManagerSO, m_NationalFlagManagerSO);
  return m_LocalPlayerPersonalInfo;
}

// The list copies the bot pointers once, so the bots are shared, but a roster changed after the
// first read would not show in it. With 20 bots the local player stands at index 20.
std::shared_ptr<PlayerDatabaseSO::List> PlayerDatabaseSO::value() const {
  if (!m_RuntimeValue) {
    auto list = std::make_shared<List>(m_BotInfos.begin(), m_BotInfos.end());
    list->push_back(localPlayerPersonalInfo());
    m_RuntimeValue = std::move(list);
  }
  return m_RuntimeValue;
}

std::shared_ptr<AIBotInfo> PlayerDatabaseSO::GetRandomBotInfo(const BotPredicate& predicate) {
  // The draw gives 0 to 9, and 0, 1 and 2 choose the roster. The predicate plays no part in the
  // other seven cases. With an empty roster this branch returns null, so callers must be ready for
  // that.
  if (engine::Random::Range(0, 10) < 3) return GetRandomBotInfoOnTopRank(predicate);
  return m_AnonymousBotGeneratorSO->GetRandomBotInfo(DifficultyType::Medium);
}

std::shared_ptr<AIBotInfo> PlayerDatabaseSO::GetRandomBotInfoOnTopRank(const BotPredicate& predicate) {
  // An empty roster has no bot to give: the caller gets none.
  if (m_BotInfos.empty()) return nullptr;
  // The draw is over indices, and the lambda translates each index into its bot for the predicate.
  // An empty predicate accepts every index.
  const int index = Kestrune::Helpers::RandomHelper::RandomRange(
      0, int(m_BotInfos.size()), [&](int i) { return !predicate || predicate(*m_BotInfos[size_t(i)]); });
  return m_BotInfos[size_t(index)];
}

std::shared_ptr<AIBotInfo> PlayerDatabaseSO::GetRandomBotInfo(DifficultyType difficulty) {
  return GetRandomBotInfo([difficulty](const AIBotInfo& bot) { return bot.difficultyType() == difficulty; });
}

std::shared_ptr<AIBotInfo> PlayerDatabaseSO::GetRandomAnonymousBotInfo(DifficultyType difficulty) {
  return m_AnonymousBotGeneratorSO->GetRandomBotInfo(difficulty);
}

// Searches the roster only, by exact name, so the local player's name or an anonymous bot's gives
// null unless a roster bot bears it too. Among equal names the first wins.
std::shared_ptr<AIBotInfo> PlayerDatabaseSO::GetBotByName(const std::string& name) const {
  for (const auto& bot : m_BotInfos)
    if (bot->userId() == name) return bot;
  return nullptr;
}

// Compares addresses, not names: a made-up bot that happens to share a roster bot's name still
// counts as anonymous.
bool PlayerDatabaseSO::IsAnonymousBot(const AIBotInfo& botInfo) const {
  return std::none_of(m_BotInfos.begin(), m_BotInfos.end(),
                      [&](const auto& bot) { return bot.get() == &botInfo; });
}

void PlayerDatabaseSO::OnEnable() {
  if (m_SavedDataSO) m_SavedDataSO->onDataLoaded.Subscribe(this, &PlayerDatabaseSO::OnDataLoaded);
}

void PlayerDatabaseSO::OnDisable() {
  if (m_SavedDataSO) m_SavedDataSO->onDataLoaded.Unsubscribe(this, &PlayerDatabaseSO::OnDataLoaded);
}

// Joins the loaded records to the roster. If the data holds 70 for a bot authored with 40, the bot
// reads 70 from then on. A bot the data does not know, say one authored with 25, adds its own
// record of 25, so it is part of the data from now on. Records that match no bot are left in
// place.
void PlayerDatabaseSO::OnDataLoaded() {
  std::shared_ptr<PlayerDatabaseSavedDataSO::SaveData> loaded = m_SavedDataSO->data();
  for (const auto& bot : m_BotInfos) {
    auto& saved = loaded->m_BotInfosSaveData;
    auto found = std::find_if(saved.begin(), saved.end(),
                              [&](const auto& record) { return record && record->userId == bot->userId(); });
    std::shared_ptr<AIBotInfo::SaveData> record;
    if (found != saved.end()) {
      record = *found;
    } else {
      record = bot->GetSaveData();
      saved.push_back(record);
    }
    bot->InjectSaveData(record);
  }
}

void player_database_detail::SaveData::Serialize(engine::Archive& archive) {
  archive.Field("m_BotInfosSaveData", m_BotInfosSaveData);
}

void PlayerDatabaseSavedDataSO::Serialize(engine::Archive& archive) {
  SavedDataSO::Serialize(archive);
  archive.Field("m_PlayerDatabaseSO", m_PlayerDatabaseSO);
}

// GetSaveData makes any record that does not exist yet, so untouched bots start from their
// authored points. Without a database the list is empty, and OnDataLoaded can still fill it.
std::shared_ptr<PlayerDatabaseSavedDataSO::SaveData> PlayerDatabaseSavedDataSO::defaultData() {
  auto record = std::make_shared<SaveData>();
  if (m_PlayerDatabaseSO)
    for (const auto& bot : m_PlayerDatabaseSO->botInfos())
      record->m_BotInfosSaveData.push_back(bot->GetSaveData());
  return record;
}

void AnonymousBotGeneratorSO::Serialize(engine::Archive& archive) {
  archive.Field("m_PlayerDatabaseSO", m_PlayerDatabaseSO);
  archive.Field("m_Avatars", m_Avatars);
  archive.Field("m_AvatarFrames", m_AvatarFrames);
}

// The difficulty is only stored in the bot and does not influence the medals drawn. No frame is
// drawn either, since a bot's profile has none.
std::shared_ptr<AIBotInfo> AnonymousBotGeneratorSO::GetRandomBotInfo(DifficultyType difficulty) {
  std::string name = PlayerDatabaseSO::GenerateRandomName();
  engine::Ref<engine::Sprite> avatar = RandomAvatar();
  auto [code, country] = RandomCountryInfo();
  const float points = RandomNumOfMedals();
  return std::make_shared<AIBotInfo>(std::move(name), avatar, code, country, points, difficulty);
}

engine::Ref<engine::Sprite> AnonymousBotGeneratorSO::RandomAvatar() {
  return RandomAvatarOrFrame(m_Avatars, m_PlayerDatabaseSO->avatarManagerSO().get());
}

engine::Ref<engine::Sprite> AnonymousBotGeneratorSO::RandomAvatarFrame() {
  return RandomAvatarOrFrame(m_AvatarFrames, m_PlayerDatabaseSO->frameManagerSO().get());
}

std::pair<std::string, CountryInfo> AnonymousBotGeneratorSO::RandomCountryInfo() {
  return m_PlayerDatabaseSO->nationalFlagManagerSO()->GetRandomCountryInfo();
}

float AnonymousBotGeneratorSO::RandomNumOfMedals() { return float(engine::Random::Range(0, 101)); }

engine::Ref<engine::Sprite> AnonymousBotGeneratorSO::RandomAvatarOrFrame(
    const std::vector<engine::Ref<engine::Sprite>>& images, const ItemManagerSO* manager) {
  // A missing manager counts as zero items, so the draw is then among the images alone.
  const int items = manager ? manager->count() : 0;
  const int n = int(images.size()) + items;
  if (n == 0) return {};  // nothing to draw from: the bot shows no picture
  const int i = engine::Random::Range(0, n);
  if (i < int(images.size())) return images[size_t(i)];
  // Indices past the images continue into the items. With 3 images and 5 items the draw is 0 to 7,
  // and a 6 means item 3.
  const engine::Ref<ItemSO>& item = (*manager->items())[size_t(i - int(images.size()))];
  // An empty slot in the item list gives no picture instead of being dereferenced.
  return item ? engine::Ref<engine::Sprite>(ItemSOHelper::GetThumbnailImage(*item).get())
              : engine::Ref<engine::Sprite>();
}
