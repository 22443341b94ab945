/*
 * Tracks whether the last completed scene load came from the PvP scene, and acts on it shortly
 * after an entry starts. The bus listener writes a static flag, and CheckAutoOpen reads it once
 * the delay is over. Flag, scene name and subscription are shared by all entries.
 */
#include "pvp/trophy_road/trophy_road.h"

#include <any>
#include <string>

#include "engine/core/archive.h"
#include "framework/events/game_event_handler.h"
#include "pvp/trophy_road/trophy_road_event_code.h"

namespace TarnwickGames::PvP::TrophyRoad {

using Kestrune::Events::GameEventHandler;
using Kestrune::Events::ObjectArray;

namespace {
/// The owner of the static scene-load listener, which outlives every entry.
const char k_LoadListenerOwner = 0;
}  // namespace

void TrophyRoad::ResetStatics() {
  s_PvPSceneName = SceneName::PvP;
  s_BackFromPvP = false;
  s_EventSubscribed = false;  // the bus is emptied with the world
}

void TrophyRoad::HandleLoadSceneCompleted(const ObjectArray& payload) {
  // Cleared first, so that a short payload, or an origin that is not a string and makes any_cast
  // give null, counts as no return from PvP.
  s_BackFromPvP = false;
  if (payload.size() < 2) return;
  const std::string* origin = std::any_cast<std::string>(&payload[1]);
  if (origin && *origin == engine::EnumValue(s_PvPSceneName).Name()) s_BackFromPvP = true;
}

void TrophyRoad::OnCreate() {
  // The static listener has no entry to ask, so the entry created last sets the name it compares
  // with.
  s_PvPSceneName = pvpSceneName;
  // Without this check each new entry would add another listener.
  if (!s_EventSubscribed) {
    GameEventHandler::AddActionEvent(SceneManagementEventCode::OnLoadSceneCompleted, &k_LoadListenerOwner,
                                     [](const ObjectArray& payload) { HandleLoadSceneCompleted(payload); });
  }
  s_EventSubscribed = true;
}

void TrophyRoad::OnStart() { StartRoutine(CheckAfterDelay()); }

engine::Routine TrophyRoad::CheckAfterDelay() {
  YIELD(engine::WaitForSeconds(kCheckDelay));
  CheckAutoOpen();
}

void TrophyRoad::CheckAutoOpen() {
  trophyRoadSO->TryUnlockingArenas();
  const bool any = trophyRoadSO->TryUnlockMilestones(s_BackFromPvP);
  m_ExistsUnlocked = any;
  // Milestones unlocked without a PvP visit still set m_ExistsUnlocked, but they do not open the
  // screen.
  if (s_BackFromPvP && any) {
    const ObjectArray empty;
    GameEventHandler::Invoke(TrophyRoadEventCode::OnTrophyRoadOpened, empty);
  }
}

void TrophyRoad::Serialize(engine::Archive& archive) {
  archive.Field("trophyRoadSO", trophyRoadSO);
  archive.Field("pvpSceneName", pvpSceneName);
  archive.Field("PPrefFTUEOpen", PPrefFTUEOpen);
}

}  // namespace TarnwickGames::PvP::TrophyRoad
