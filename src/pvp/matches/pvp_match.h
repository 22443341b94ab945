#pragma once
// PvPMatch: one best-of-N contest of two contestants in an arena. It records the rounds, knows when it
// can be completed (all rounds played, or one side has won a majority), gives the missing rounds to the
// other side when a contestant goes away, and keeps the end data that names the winner.

#include <memory>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/core/type_registry.h"
#include "pvp/arenas/pvp_arena_so.h"
#include "pvp/matches/player_info.h"

ENGINE_ENUM(PvPMatchStatus, int, Waiting = 0, InProgress = 1, Completed = 2)

namespace TarnwickGames::PvP {

class PvPMatch : public std::enable_shared_from_this<PvPMatch> {
 public:
  using Status = PvPMatchStatus;
  class Round;
  class EndgameData;

  engine::Event<> onMatchPrepared;
  engine::Event<> onMatchStarted;
  engine::Event<> onMatchCompleted;
  engine::Event<> onRoundCompleted;

  virtual ~PvPMatch() = default;

  /// A new T, waiting, in the arena between the two contestants.
  template <typename T = PvPMatch>
  static std::shared_ptr<T> CreateMatch(engine::Ref<PvPArenaSO> arenaSO,
                                        std::shared_ptr<PlayerInfo> contestantA,
                                        std::shared_ptr<PlayerInfo> contestantB) {
    auto match = std::make_shared<T>();
    match->setStatus(Status::Waiting);
    match->setArenaSO(arenaSO);
    match->setContestantA(std::move(contestantA));
    match->setContestantB(std::move(contestantB));
    return match;
  }
  template <typename T = EndgameData>
  static std::shared_ptr<T> CreateEndgameData(const std::shared_ptr<PvPMatch>& match,
                                              std::shared_ptr<PlayerInfo> winnerContestant,
                                              bool isAnyContestantAFK) {
    auto data = std::make_shared<T>();
    data->setMatch(match);
    data->setWinner(std::move(winnerContestant));
    data->setIsAnyContestantAFK(isAnyContestantAFK);
    return data;
  }

  virtual Status status() const { return m_Status; }
  virtual void setStatus(Status status) { m_Status = status; }
  virtual int totalNumOfRounds() const { return m_ArenaSO->numOfRounds(); }
  virtual int currentNumOfRounds() const { return static_cast<int>(m_Rounds.size()); }
  virtual const std::vector<std::shared_ptr<Round>>& rounds() const { return m_Rounds; }
  virtual void setRounds(std::vector<std::shared_ptr<Round>> rounds) { m_Rounds = std::move(rounds); }
  /// All rounds played, or one side has exactly a majority of the rounds.
  virtual bool isAbleToComplete() const;
  virtual bool isCompleted() const { return m_Status == Status::Completed; }
  virtual bool isTournament() const { return m_ArenaSO->isTournament(); }
  virtual bool isContainsLocalPlayer() const;
  /// The end data names the very contestant that GetLocalPlayerInfo answers.
  virtual bool isVictory() const;
  virtual engine::Ref<PvPArenaSO> arenaSO() const { return m_ArenaSO; }
  virtual void setArenaSO(engine::Ref<PvPArenaSO> arena) { m_ArenaSO = arena; }
  virtual std::shared_ptr<PlayerInfo> contestantA() const { return m_ContestantA; }
  virtual void setContestantA(std::shared_ptr<PlayerInfo> contestant) {
    m_ContestantA = std::move(contestant);
  }
  virtual std::shared_ptr<PlayerInfo> contestantB() const { return m_ContestantB; }
  virtual void setContestantB(std::shared_ptr<PlayerInfo> contestant) {
    m_ContestantB = std::move(contestant);
  }
  /// None until the round that makes the match completable.
  virtual std::shared_ptr<EndgameData> endgameData() const { return m_EndgameData; }
  virtual void setEndgameData(std::shared_ptr<EndgameData> data) { m_EndgameData = std::move(data); }

  virtual void NotifyEventMatchPrepared() { Notify(onMatchPrepared); }
  virtual void NotifyEventMatchStarted() { Notify(onMatchStarted); }
  virtual void NotifyEventMatchCompleted() { Notify(onMatchCompleted); }
  virtual void NotifyEventRoundCompleted() { Notify(onRoundCompleted); }

  /// This match as a T; std::bad_cast when it is not one.
  template <typename T>
  T& Cast() {
    return dynamic_cast<T&>(*this);
  }
  /// A when it is local, else B when it is local, else none.
  virtual std::shared_ptr<PlayerInfo> GetLocalPlayerInfo() const;
  /// B when A is local (none when both are), otherwise A.
  virtual std::shared_ptr<PlayerInfo> GetOpponentInfo() const;
  /// Announces the match when both contestants are set; logs an error otherwise. The status stays.
  virtual void PrepareMatch();
  virtual void StartMatch();
  virtual void EndMatch();
  /// Records the round, or for a contestant who went away every round the winner still lacks for a
  /// majority; the end data is kept once the match can be completed.
  virtual void EndRound(std::shared_ptr<EndgameData> endgameData);
  virtual int GetTotalNumOfWonRounds(const std::shared_ptr<PlayerInfo>& contestant) const;
  virtual void RemoveAllListeners();

  /// ⌈rounds / 2⌉: 1 for one or two rounds, 2 for three or four, 3 for five.
  int MajorityOfRounds() const;

 private:
  static void Notify(const engine::Event<>& event) {
    if (event.HasListeners()) event.Raise();
  }

  Status m_Status = Status::Waiting;
  std::vector<std::shared_ptr<Round>> m_Rounds;
  engine::Ref<PvPArenaSO> m_ArenaSO;
  std::shared_ptr<PlayerInfo> m_ContestantA;
  std::shared_ptr<PlayerInfo> m_ContestantB;
  std::shared_ptr<EndgameData> m_EndgameData;
};

/// The other contestant of the match; none without a winner or a match.
std::shared_ptr<PlayerInfo> LoserOf(const std::shared_ptr<PvPMatch>& match,
                                    const std::shared_ptr<PlayerInfo>& winner);

/// Who won a round and how the round ended. The match is held weakly: it owns its rounds.
class PvPMatch::EndgameData {
 public:
  EndgameData() = default;
  EndgameData(const std::shared_ptr<PvPMatch>& match, std::shared_ptr<PlayerInfo> winner,
              bool isAnyContestantAFK)
      : m_Match(match), m_IsAnyContestantAFK(isAnyContestantAFK), m_Winner(std::move(winner)) {}
  virtual ~EndgameData() = default;

  virtual std::shared_ptr<PvPMatch> match() const { return m_Match.lock(); }
  virtual void setMatch(const std::shared_ptr<PvPMatch>& match) { m_Match = match; }
  virtual bool isAnyContestantAFK() const { return m_IsAnyContestantAFK; }
  virtual void setIsAnyContestantAFK(bool afk) { m_IsAnyContestantAFK = afk; }
  /// The loser when a contestant went away; none otherwise.
  virtual std::shared_ptr<PlayerInfo> contestantAFK() const {
    return m_IsAnyContestantAFK ? loser() : nullptr;
  }
  virtual std::shared_ptr<PlayerInfo> winner() const { return m_Winner; }
  virtual void setWinner(std::shared_ptr<PlayerInfo> winner) { m_Winner = std::move(winner); }
  virtual std::shared_ptr<PlayerInfo> loser() const { return LoserOf(match(), m_Winner); }

 private:
  std::weak_ptr<PvPMatch> m_Match;
  bool m_IsAnyContestantAFK = false;
  std::shared_ptr<PlayerInfo> m_Winner;
};

class PvPMatch::Round {
 public:
  Round(const std::shared_ptr<PvPMatch>& match, const std::shared_ptr<EndgameData>& endgameData)
      : m_Winner(endgameData ? endgameData->winner() : nullptr), m_Match(match) {}
  virtual ~Round() = default;

  /// One-based.
  virtual int round() const { return roundIndex() + 1; }
  /// The position in its match's rounds; -1 when it is not there.
  virtual int roundIndex() const;
  virtual std::shared_ptr<PlayerInfo> winner() const { return m_Winner; }
  virtual void setWinner(std::shared_ptr<PlayerInfo> winner) { m_Winner = std::move(winner); }
  virtual std::shared_ptr<PlayerInfo> loser() const { return LoserOf(match(), m_Winner); }
  virtual std::shared_ptr<PvPMatch> match() const { return m_Match.lock(); }
  virtual void setMatch(const std::shared_ptr<PvPMatch>& match) { m_Match = match; }

 private:
  std::shared_ptr<PlayerInfo> m_Winner;
  std::weak_ptr<PvPMatch> m_Match;
};

}  // namespace TarnwickGames::PvP
