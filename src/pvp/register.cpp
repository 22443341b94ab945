/*
 * Runs the PvP registrations once per process: the flag is set before the work, so a repeated call
 * returns at once. The module name is set ahead of every registration made here.
 */
#include "pvp/register.h"

#include "engine/core/type_registry.h"
#include "pvp/arenas/register_arenas.h"
#include "pvp/leaderboard/register_leaderboard.h"
#include "pvp/profile/register_profile.h"
#include "pvp/trophy_road/register_trophy_road_views.h"

namespace pvp {

void RegisterPvp() {
  static bool registered = false;
  if (registered) return;
  registered = true;
  engine::TypeRegistry::SetModule("pvp");
  RegisterArenaTypes();
  RegisterProfileTypes();
  RegisterLeaderboardTypes();
  RegisterTrophyRoadViewTypes();
}

}  // namespace pvp
