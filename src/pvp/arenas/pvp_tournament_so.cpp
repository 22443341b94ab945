/*
 * Derives a tournament's rounds and matches from its number of contestants, and stores its
 * bracket, size and arenas.
 */
#include "pvp/arenas/pvp_tournament_so.h"

#include <cmath>

#include "economy/items/item_so_helper.h"
#include "engine/core/archive.h"
#include "pvp/arenas/pvp_arena_so.h"

namespace TarnwickGames::PvP {

bool PvPTournamentSO::isUnlocked() const { return ItemSOHelper::IsUnlocked(*this); }

int PvPTournamentSO::totalOfRounds() const {
  // Single precision, then the default rounding mode: nearest, halves to even.
  const float rounds = std::log2(static_cast<float>(m_NumOfContestant));
  // Zero contestants give minus infinity and a negative number gives NaN.
  if (!std::isfinite(rounds) || rounds < 0) return 0;
  // Six contestants give 2.58, so 3 rounds; five give 2.32, so 2.
  return static_cast<int>(std::nearbyint(rounds));
}

int PvPTournamentSO::totalOfMatches() const {
  const int rounds = totalOfRounds();
  // The 64-bit shift keeps 31 rounds from overflowing before the subtraction.
  return static_cast<int>((int64_t{1} << rounds) - 1);
}

void PvPTournamentSO::Serialize(engine::Archive& archive) {
  ItemSO::Serialize(archive);
  archive.Field("m_TournamentBracket", m_TournamentBracket);
  archive.Field("m_NumOfContestant", m_NumOfContestant);
  archive.Field("m_Arenas", m_Arenas);
}

}  // namespace TarnwickGames::PvP
