/*
 * Registers the engine types of the PvP arenas, matches and trophy road in one call, each under a
 * text name. Enums go first, then assets and components grouped by area, with one callable method
 * and one static reset next to the types they belong to. The names are literals that do not always
 * follow the C++ identifiers, so renaming a type in code leaves its registered name as it was.
 */
#include "pvp/arenas/register_arenas.h"

#include "engine/core/type_registry.h"
#include "framework/core/run_statics.h"
#include "pvp/arenas/arena_variables.h"
#include "pvp/arenas/pvp_arena_so.h"
#include "pvp/arenas/pvp_tournament_so.h"
#include "pvp/arenas/random_pack_with_condition_strategy_so.h"
#include "pvp/matches/player_info_variable.h"
#include "pvp/matches/pvp_analytics_emitter.h"
#include "pvp/matches/pvp_match.h"
#include "pvp/matches/pvp_match_manager.h"
#include "pvp/matches/pvp_stage_spawner.h"
#include "pvp/matches/rps_calculator_so.h"
#include "pvp/trophy_road/open_trophy_road_button.h"
#include "pvp/trophy_road/trophy_road.h"
#include "pvp/trophy_road/trophy_road_analytics_emitter.h"
#include "pvp/trophy_road/trophy_road_event_code.h"
#include "pvp/trophy_road/trophy_road_so.h"

namespace pvp {

void RegisterArenaTypes() {
  using engine::TypeRegistry;
  using namespace TarnwickGames::PvP;
  using namespace TarnwickGames::PvP::TrophyRoad;
  using TrophyRoadEntry = TarnwickGames::PvP::TrophyRoad::TrophyRoad;

  // The registered name can be a nested one where the C++ enum is flat: PvPTournamentMode goes in
  // as PvPTournamentSO.Mode.
  TypeRegistry::Enum<PvPTournamentMode>("TarnwickGames.PvP.PvPTournamentSO.Mode");
  TypeRegistry::Enum<PvPTournamentBracket>("TarnwickGames.PvP.PvPTournamentSO.TournamentBracket");
  TypeRegistry::Enum<PvPMatchStatus>("TarnwickGames.PvP.PvPMatch.Status");
  // The enum lives at global scope, with an alias inside the strategy class; its registered name
  // places it in that class.
  TypeRegistry::Enum<GachaPackType>("GachaSystem.Core.RandomPackWithConditionStrategySO.GachaPackType");
  TypeRegistry::Enum<TrophyRoadEventCode>("TarnwickGames.PvP.TrophyRoad.TrophyRoadEventCode");

  // Arenas, tournaments and the values that follow them.
  TypeRegistry::Asset<PvPTournamentSO>("TarnwickGames.PvP.PvPTournamentSO");
  TypeRegistry::Asset<PvPArenaSO>("TarnwickGames.PvP.PvPArenaSO");
  TypeRegistry::Asset<PvPArenaVariable>("TarnwickGames.PvP.PvPArenaVariable");
  TypeRegistry::Asset<CurrentHighestArenaVariable>("TarnwickGames.PvP.CurrentHighestArenaVariable");
  TypeRegistry::Asset<HighestAchievedPPrefFloatTracker>("TarnwickGames.PvP.HighestAchievedPPrefFloatTracker");
  TypeRegistry::Asset<GachaSystem::Core::RandomPackWithConditionStrategySO>(
      "GachaSystem.Core.RandomPackWithConditionStrategySO");

  // Matches.
  TypeRegistry::Asset<PlayerInfoVariable>("TarnwickGames.PvP.PlayerInfoVariable");
  engine::TypeInfo& playerInfoUI = TypeRegistry::Component<PlayerInfoUI>("TarnwickGames.PvP.PlayerInfoUI");
  // Needs the TypeInfo that the Component call returns, so the type has to be registered before
  // its method.
  TypeRegistry::Method(playerInfoUI, "ShowInfo", &PlayerInfoUI::ShowInfo);
  TypeRegistry::Component<PvPMatchManager>("TarnwickGames.PvP.PvPMatchManager");
  TypeRegistry::Component<PvPStageSpawner>("TarnwickGames.PvP.PvPStageSpawner");
  TypeRegistry::Asset<RPSCalculatorSO>("TarnwickGames.PvP.RPSCalculatorSO");
  TypeRegistry::Component<PVPAnalyticsEmitter>("PVPAnalyticsEmitter");

  // The trophy road.
  TypeRegistry::Asset<TrophyRoadSO>("TarnwickGames.PvP.TrophyRoad.TrophyRoadSO");
  // TrophyRoad names both a namespace and a class inside it; the alias above settles on the class.
  TypeRegistry::Component<TrophyRoadEntry>("TarnwickGames.PvP.TrophyRoad.TrophyRoad");
  // Handed over as a function pointer, so the framework can run the reset without an instance.
  framework::AddStaticReset(&TrophyRoadEntry::ResetStatics);
  TypeRegistry::Component<OpenTrophyRoadButton>("TarnwickGames.PvP.TrophyRoad.OpenTrophyRoadButton");
  TypeRegistry::Component<TrophyRoadAnalyticsEmitter>("TrophyRoadAnalyticsEmitter");
}

}  // namespace pvp
