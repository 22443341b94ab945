/*
 * Makes the leaderboard's event codes, manager asset and components known to the engine's type
 * registry under string names, all in one call.
 */
#include "pvp/leaderboard/register_leaderboard.h"

#include "engine/core/type_registry.h"
#include "pvp/leaderboard/leaderboard_manager_so.h"
#include "pvp/leaderboard/leaderboard_view.h"

namespace pvp {

void RegisterLeaderboardTypes() {
  using engine::TypeRegistry;
  TypeRegistry::Enum<LeaderboardEventCode>("LeaderboardEventCode");
  TypeRegistry::Asset<LeaderboardManagerSO>("LeaderboardManagerSO");
  TypeRegistry::Component<LeaderboardRow>("LeaderboardRow");
  TypeRegistry::Component<Leaderboard>("Leaderboard");
  // The Method calls below need the handle this returns, so the component has to be registered
  // before Show and Hide.
  auto& panel = TypeRegistry::Component<LeaderboardUI>("LeaderboardUI");
  TypeRegistry::Method(panel, "Show", &LeaderboardUI::Show);
  TypeRegistry::Method(panel, "Hide", &LeaderboardUI::Hide);
}

}  // namespace pvp
