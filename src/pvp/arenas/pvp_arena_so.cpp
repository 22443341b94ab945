/*
 * Implements an arena's match counters, entry requirements, rewards and punishments. Counters live
 * in PlayerPrefs and not in the asset, so they are read afresh on each call. Entering takes two
 * steps for the caller: IsMeetEntryRequirements tests, then ExecuteEntryRequirements spends
 * without testing. Questions about position and mode are passed to the owning tournament.
 */
#include "pvp/arenas/pvp_arena_so.h"

#include <algorithm>
#include <stdexcept>

#include "economy/items/reward_modules.h"
#include "engine/core/archive.h"
#include "engine/platform/player_prefs.h"
#include "pvp/arenas/interface_serializers.h"

namespace TarnwickGames::PvP {

using engine::PlayerPrefs;

PvPTournamentSO& PvPArenaSO::RequireTournament() const {
  // index, isTournament and mode come through here and throw without a tournament, whereas
  // tournament() returns null.
  if (!m_Tournament) throw std::logic_error("The arena " + name() + " belongs to no tournament");
  return *m_Tournament;
}

int PvPArenaSO::index() const {
  const auto& arenas = RequireTournament().arenas();
  for (size_t i = 0; i < arenas.size(); ++i) {
    if (arenas[i].get() == this) return static_cast<int>(i);
  }
  return -1;
}

bool PvPArenaSO::isTournament() const { return RequireTournament().isTournament(); }
PvPTournamentSO::Mode PvPArenaSO::mode() const { return RequireTournament().mode(); }

// The key is the guid followed by the suffix, so changing either one loses sight of the stored
// count. A counter never written reads as 0.
int PvPArenaSO::ReadCounter(const char* suffix) const { return PlayerPrefs::GetInt(guid() + suffix, 0); }
void PvPArenaSO::WriteCounter(const char* suffix, int count) const {
  PlayerPrefs::SetInt(guid() + suffix, count);
}

int PvPArenaSO::totalNumOfPlayedMatches() const {
  // The total is derived, not stored: 5 won, 3 lost and 1 abandoned make 9. A match must therefore
  // be counted under one heading only.
  return totalNumOfWonMatches() + totalNumOfLostMatches() + totalNumOfAbandonedMatches();
}
int PvPArenaSO::totalNumOfWonMatches() const { return ReadCounter(kWonMatchesSuffix); }
void PvPArenaSO::setTotalNumOfWonMatches(int count) { WriteCounter(kWonMatchesSuffix, count); }
int PvPArenaSO::totalNumOfLostMatches() const { return ReadCounter(kLostMatchesSuffix); }
void PvPArenaSO::setTotalNumOfLostMatches(int count) { WriteCounter(kLostMatchesSuffix, count); }
int PvPArenaSO::totalNumOfAbandonedMatches() const { return ReadCounter(kAbandonedMatchesSuffix); }
void PvPArenaSO::setTotalNumOfAbandonedMatches(int count) { WriteCounter(kAbandonedMatchesSuffix, count); }

GachaSystem::Core::GachaPacksCollection* PvPArenaSO::gachaPackCollection() const {
  auto reward = GetReward<RandomGachaPackRewardModule>();
  return reward ? reward->gachaPackCollection() : nullptr;
}

std::optional<RequirementList> PvPArenaSO::entryRequirements() const {
  return Requirement::GetAvailableLeafRequirements(m_EntryRequirementTree);
}

bool PvPArenaSO::IsMeetEntryRequirements() const {
  std::optional<RequirementList> leaves = entryRequirements();
  if (!leaves) return true;
  // An empty list of leaves also passes, since all_of is true for an empty range.
  return std::all_of(leaves->begin(), leaves->end(),
                     [](const auto& leaf) { return leaf->IsMeetRequirement(); });
}

void PvPArenaSO::ExecuteEntryRequirements() {
  // The leaves are worked out anew, not carried over from the earlier test.
  std::optional<RequirementList> leaves = entryRequirements();
  if (!leaves) return;
  for (const std::shared_ptr<Requirement>& leaf : *leaves) leaf->ExecuteRequirement();
}

void PvPArenaSO::TakePunishments() {
  for (const std::shared_ptr<IPunishment>& punishment : m_Punishments) {
    if (punishment) punishment->TakePunishment();
  }
}

void PvPArenaSO::GrantRewards(const std::function<bool(const IReward&)>& predicate) {
  for (const std::shared_ptr<IReward>& reward : m_RewardItems) {
    // An empty std::function throws when called, so the predicate is tested before use.
    if (reward && (!predicate || predicate(*reward))) reward->GrantReward();
  }
}

void PvPArenaSO::Serialize(engine::Archive& archive) {
  ItemSO::Serialize(archive);
  archive.Field("m_NumOfRounds", m_NumOfRounds);
  archive.Field("m_Tournament", m_Tournament);
  archive.Field("m_EntryRequirementTree", m_EntryRequirementTree);
  // This list and the next hold interfaces, which the archive can handle through the
  // specialisations in interface_serializers.h.
  archive.Field("m_RewardItems", m_RewardItems);
  archive.Field("m_Punishments", m_Punishments);
}

}  // namespace TarnwickGames::PvP
