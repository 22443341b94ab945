#pragma once
// PvPTournamentSO: a tournament, an item that groups its arenas in order and says how many contestants
// it has. Two contestants make a single match; more make a bracket of rounds. A game derives the
// concrete tournament.

#include <vector>

#include "economy/items/item_so.h"
#include "engine/core/ref.h"
#include "engine/core/type_registry.h"

ENGINE_ENUM(PvPTournamentMode, int, SingleMatch = 0, Tournament = 1)
ENGINE_ENUM(PvPTournamentBracket, int, SingleElimination = 0, DoubleElimination = 1, Round_Robin = 2)

namespace TarnwickGames::PvP {

class PvPArenaSO;

class PvPTournamentSO : public ItemSO {
 public:
  using Mode = PvPTournamentMode;
  using TournamentBracket = PvPTournamentBracket;

  virtual bool isTournament() const { return mode() == Mode::Tournament; }
  /// True without an unlock module.
  virtual bool isUnlocked() const;
  /// A single match for exactly two contestants.
  virtual Mode mode() const { return m_NumOfContestant == 2 ? Mode::SingleMatch : Mode::Tournament; }
  virtual TournamentBracket tournamentBracket() const { return m_TournamentBracket; }
  virtual int numOfContestant() const { return m_NumOfContestant; }
  /// 2^totalOfRounds - 1: every match of a single-elimination bracket.
  virtual int totalOfMatches() const;
  /// log2 of the contestants, rounded half to even; 0 for fewer than one contestant.
  virtual int totalOfRounds() const;
  virtual const std::vector<engine::Ref<PvPArenaSO>>& arenas() const { return m_Arenas; }

  void Serialize(engine::Archive& archive) override;

 protected:
  PvPTournamentSO() = default;

 private:
  TournamentBracket m_TournamentBracket = TournamentBracket::SingleElimination;  // reported only
  int m_NumOfContestant = 2;
  std::vector<engine::Ref<PvPArenaSO>> m_Arenas;
};

}  // namespace TarnwickGames::PvP
