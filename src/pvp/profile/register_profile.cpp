/*
 * Enters the profile enum, value types, assets and components in the engine's type registry under
 * text names, and adds a reset for the static lookup address. The text is independent of the C++
 * name, so renaming a class leaves its registered name unchanged.
 */
#include "pvp/profile/register_profile.h"

#include "engine/core/type_registry.h"
#include "framework/core/run_statics.h"
#include "pvp/profile/avatars.h"
#include "pvp/profile/national_flag_manager_so.h"
#include "pvp/profile/personal_info.h"
#include "pvp/profile/player_database_so.h"

namespace pvp {

void RegisterProfileTypes() {
  using engine::TypeRegistry;
  TypeRegistry::Enum<DifficultyType>("DifficultyType");
  TypeRegistry::Value<AIBotInfo>("AIBotInfo");
  TypeRegistry::Value<AIBotInfo::SaveData>("AIBotInfo.SaveData");
  TypeRegistry::Value<CountryInfo>("NationalFlagManagerSO.CountryInfo");
  TypeRegistry::Asset<PlayerDatabaseSO>("PlayerDatabaseSO");
  TypeRegistry::Asset<PlayerDatabaseSavedDataSO>("PlayerDatabaseSavedDataSO");
  TypeRegistry::Asset<AnonymousBotGeneratorSO>("AnonymousBotGeneratorSO");
  TypeRegistry::Asset<NationalFlagManagerSO>("NationalFlagManagerSO");
  TypeRegistry::Component<NationalFlagUI>("NationalFlagUI");
  TypeRegistry::Asset<AvatarItemSO>("AvatarItemSO");
  TypeRegistry::Asset<AvatarManagerSO>("AvatarManagerSO");
  TypeRegistry::Component<PlayerAvatarUI>("PlayerAvatarUI");
  TypeRegistry::Component<PlayerNameInput>("PlayerNameInput");
  // The address is static and would otherwise outlast a run. After the reset FetchCountryCode
  // sends nothing until an address is set again.
  framework::AddStaticReset(&NationalFlagManagerSO::ResetStatics);
}

}  // namespace pvp
