/*
 * Keeps a match's score as a list of rounds and derives from it whether the match is decided.
 * EndRound appends to the list, isAbleToComplete counts each side's wins in it, and the end data
 * is kept only once the answer is yes. Contestants are compared by pointer, so a winner must be
 * the very object set as contestant A or B. Scoring leaves the status alone: a deciding round does
 * not complete the match, EndMatch does.
 */
#include "pvp/matches/pvp_match.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/log.h"

namespace TarnwickGames::PvP {

std::shared_ptr<PlayerInfo> LoserOf(const std::shared_ptr<PvPMatch>& match,
                                    const std::shared_ptr<PlayerInfo>& winner) {
  if (!winner || !match) return nullptr;
  return winner == match->contestantA() ? match->contestantB() : match->contestantA();
}

int PvPMatch::MajorityOfRounds() const { return (totalNumOfRounds() + 1) / 2; }

bool PvPMatch::isAbleToComplete() const {
  if (currentNumOfRounds() == totalNumOfRounds()) return true;
  const int majority = MajorityOfRounds();
  return GetTotalNumOfWonRounds(m_ContestantA) == majority ||
         GetTotalNumOfWonRounds(m_ContestantB) == majority;
}

bool PvPMatch::isContainsLocalPlayer() const {
  return (m_ContestantA && m_ContestantA->isLocal()) || (m_ContestantB && m_ContestantB->isLocal());
}

bool PvPMatch::isVictory() const {
  if (!m_EndgameData) return false;
  std::shared_ptr<PlayerInfo> local = GetLocalPlayerInfo();
  // The test of local matters: without it a null winner would equal a missing local player and
  // count as a victory.
  return local && m_EndgameData->winner() == local;
}

std::shared_ptr<PlayerInfo> PvPMatch::GetLocalPlayerInfo() const {
  if (m_ContestantA && m_ContestantA->isLocal()) return m_ContestantA;
  if (m_ContestantB && m_ContestantB->isLocal()) return m_ContestantB;
  return nullptr;
}

std::shared_ptr<PlayerInfo> PvPMatch::GetOpponentInfo() const {
  if (m_ContestantA && m_ContestantA->isLocal()) {
    return m_ContestantB && m_ContestantB->isLocal() ? nullptr : m_ContestantB;
  }
  return m_ContestantA;
}

void PvPMatch::PrepareMatch() {
  if (!m_ContestantA || !m_ContestantB) {
    engine::Log::Error("Bruhhh???");
    return;
  }
  NotifyEventMatchPrepared();
}

void PvPMatch::StartMatch() {
  // The status changes before the event, so listeners already read InProgress.
  m_Status = Status::InProgress;
  NotifyEventMatchStarted();
}

void PvPMatch::EndMatch() {
  m_Status = Status::Completed;
  NotifyEventMatchCompleted();
}

void PvPMatch::EndRound(std::shared_ptr<EndgameData> endgameData) {
  if (!endgameData) throw std::invalid_argument("A round ends with end data");
  // Works only on a match owned by a shared_ptr, as CreateMatch makes it; otherwise this throws
  // std::bad_weak_ptr.
  std::shared_ptr<PvPMatch> self = shared_from_this();
  if (endgameData->isAnyContestantAFK()) {
    // In a best of five the majority is 3, so a winner with 1 round gets 2 more.
    const int missing = MajorityOfRounds() - GetTotalNumOfWonRounds(endgameData->winner());
    for (int i = 0; i < missing; ++i) m_Rounds.push_back(std::make_shared<Round>(self, endgameData));
  } else {
    m_Rounds.push_back(std::make_shared<Round>(self, endgameData));
  }
  // Kept before the event is raised, so a listener to the last round can already ask for the
  // winner.
  if (isAbleToComplete()) m_EndgameData = std::move(endgameData);
  NotifyEventRoundCompleted();
}

int PvPMatch::GetTotalNumOfWonRounds(const std::shared_ptr<PlayerInfo>& contestant) const {
  if (!contestant) return 0;
  return static_cast<int>(
      std::count_if(m_Rounds.begin(), m_Rounds.end(),
                    [&](const std::shared_ptr<Round>& round) { return round->winner() == contestant; }));
}

void PvPMatch::RemoveAllListeners() {
  onMatchPrepared.Clear();
  onMatchStarted.Clear();
  onMatchCompleted.Clear();
  onRoundCompleted.Clear();
}

// Finds itself by address in the match's list. A round whose match is gone answers -1, which makes
// round() 0.
int PvPMatch::Round::roundIndex() const {
  std::shared_ptr<PvPMatch> owner = match();
  if (!owner) return -1;
  const auto& rounds = owner->rounds();
  for (size_t i = 0; i < rounds.size(); ++i) {
    if (rounds[i].get() == this) return static_cast<int>(i);
  }
  return -1;
}

}  // namespace TarnwickGames::PvP
