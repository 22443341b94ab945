#pragma once
// The game's arena and tournament: an arena's match is worth an authored number of medals, won or lost.

#include "engine/core/archive.h"
#include "pvp/arenas/pvp_arena_so.h"
#include "pvp/arenas/pvp_tournament_so.h"

namespace app {

class ArenaSO : public TarnwickGames::PvP::PvPArenaSO {
 public:
  float wonNumOfPoints() const override { return m_WonNumOfPoints; }
  /// Negative: a lost match takes medals.
  float lostNumOfPoints() const override { return m_LostNumOfPoints; }

  void Serialize(engine::Archive& archive) override {
    PvPArenaSO::Serialize(archive);
    archive.Field("m_WonNumOfPoints", m_WonNumOfPoints);
    archive.Field("m_LostNumOfPoints", m_LostNumOfPoints);
  }

 private:
  float m_WonNumOfPoints = 30;    // medals
  float m_LostNumOfPoints = -20;  // medals
};

class TournamentSO : public TarnwickGames::PvP::PvPTournamentSO {};

}  // namespace app
