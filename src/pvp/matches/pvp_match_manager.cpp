/*
 * Takes matches from prepared through started to completed and reports the steps on the event bus.
 * Callers use PrepareMatch, StartMatch, EndRound for each round and then EndMatch; a deciding
 * round raises the final-round event but does not end the match. In these four methods the match
 * acts first and raises its own event, and the bus event follows. StartMatch adds to the list of
 * matches in progress, EndMatch removes from it, and GetCurrentMatchOfPlayer searches it.
 */
#include "pvp/matches/pvp_match_manager.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/archive.h"
#include "engine/core/log.h"
#include "framework/events/game_event_handler.h"

namespace TarnwickGames::PvP {

using Kestrune::Events::EventCode;
using Kestrune::Events::GameEventHandler;
using Kestrune::Events::ObjectArray;

std::shared_ptr<PvPMatch> PvPMatchManager::GetCurrentMatchOfPlayer() const {
  for (const std::shared_ptr<PvPMatch>& match : m_InProgressMatches) {
    if (match->GetLocalPlayerInfo()) return match;
  }
  return nullptr;
}

void PvPMatchManager::PrepareMatch(const std::shared_ptr<PvPMatch>& match) {
  if (match->status() == PvPMatch::Status::InProgress || match->status() == PvPMatch::Status::Completed)
    return;
  match->PrepareMatch();
  if (!match->contestantA() || !match->contestantB()) return;  // the match has logged why
  // Set before the bus event, so its listeners can already read the opponent. The value is null
  // when both contestants are local.
  if (m_InfoOfOpponent) m_InfoOfOpponent->setValue(match->GetOpponentInfo());
  Notify(m_MatchPreparedEventCode, match);
}

void PvPMatchManager::StartMatch(const std::shared_ptr<PvPMatch>& match) {
  if (match->status() == PvPMatch::Status::InProgress) return;
  match->StartMatch();
  // Listeners to the match's own start event run before this line and do not find it in the list
  // yet; bus listeners do.
  m_InProgressMatches.push_back(match);
  Notify(m_MatchStartedEventCode, match);
}

void PvPMatchManager::EndRound(const std::shared_ptr<PvPMatch>& match, std::shared_ptr<PlayerInfo> winner,
                               bool isAnyContestantAFK) {
  // After the deciding round the status is still InProgress until EndMatch, so the kept end data
  // is what turns further rounds away.
  if (match->isCompleted() || match->endgameData()) return;
  match->EndRound(PvPMatch::CreateEndgameData(match, std::move(winner), isAnyContestantAFK));
  Notify(m_RoundCompletedEventCode, match);
  if (match->isAbleToComplete()) EndFinalRound(match);
}

void PvPMatchManager::EndFinalRound(const std::shared_ptr<PvPMatch>& match) {
  Notify(m_FinalRoundCompletedEventCode, match);
}

void PvPMatchManager::EndMatch(const std::shared_ptr<PvPMatch>& match) {
  if (match->isCompleted()) return;
  match->EndMatch();
  PvPArenaSO& arena = *match->arenaSO();
  // Victory is tested first, so a win because the opponent went away counts as won; if the local
  // player went away, the match counts as abandoned.
  if (match->isVictory()) {
    arena.setTotalNumOfWonMatches(arena.totalNumOfWonMatches() + 1);
  } else if (!match->endgameData() || match->endgameData()->isAnyContestantAFK()) {
    arena.setTotalNumOfAbandonedMatches(arena.totalNumOfAbandonedMatches() + 1);
  } else {
    arena.setTotalNumOfLostMatches(arena.totalNumOfLostMatches() + 1);
  }
  // Removed before the bus event, so a listener that asks for the player's current match no longer
  // gets this one.
  std::erase(m_InProgressMatches, match);
  Notify(m_MatchCompletedEventCode, match);
}

void PvPMatchManager::NotifyEvent(const EventCode& eventCode, const ObjectArray& parameters) {
  GameEventHandler::EventId id;
  try {
    id = eventCode.eventCode();
  } catch (const std::invalid_argument& error) {
    engine::Log::Warning(error.what(), this);  // a code naming nothing raises nothing
    return;
  }
  if (id) GameEventHandler::Invoke(id, parameters);
}

void PvPMatchManager::Notify(const EventCode& eventCode, const std::shared_ptr<PvPMatch>& match) {
  // The payload holds exactly a std::shared_ptr<PvPMatch>, even for a derived match, so listeners
  // must any_cast to that type.
  const ObjectArray payload{std::any(match)};
  NotifyEvent(eventCode, payload);
}

void PvPMatchManager::Serialize(engine::Archive& archive) {
  archive.Field("m_MatchPreparedEventCode", m_MatchPreparedEventCode);
  archive.Field("m_MatchStartedEventCode", m_MatchStartedEventCode);
  archive.Field("m_MatchCompletedEventCode", m_MatchCompletedEventCode);
  archive.Field("m_RoundCompletedEventCode", m_RoundCompletedEventCode);
  archive.Field("m_FinalRoundCompletedEventCode", m_FinalRoundCompletedEventCode);
  archive.Field("m_InfoOfOpponent", m_InfoOfOpponent);
}

}  // namespace TarnwickGames::PvP
