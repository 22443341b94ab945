/*
 * Keeps the ranking list in order and derives two things from it: milestone events for the player
 * and simulated fights for the bots. Entries builds the list once, on first use, and the other
 * methods work on that same list. A change of the player's points leads through a re-sort to
 * TrackPassingMilestone, while TriggerSimulation turns time away into fights and passes them to
 * Simulate. The save record holds the last open time and the best milestone, so both survive
 * between runs.
 */
#include "pvp/leaderboard/leaderboard_manager_so.h"

#include <algorithm>
#include <limits>
#include <optional>

#include "engine/core/random.h"
#include "engine/platform/clock_access.h"
#include "framework/events/game_event_handler.h"
#include "pvp/arenas/pvp_arena_so.h"

void FightTimesPerPeriod::Serialize(engine::Archive& archive) {
  archive.Field("Seconds", Seconds);
  archive.Field("Times", Times);
}

void LeaderboardSaveData::Serialize(engine::Archive& archive) {
  archive.Field("lastOpenTime", lastOpenTime);
  archive.Field("topMilestoneRanks", topMilestoneRanks);
}

void LeaderboardManagerSO::Serialize(engine::Archive& archive) {
  SavedDataSO::Serialize(archive);
  archive.Field("playerDatabaseSO", playerDatabaseSO);
  archive.Field("playerNumOfPoints", playerNumOfPoints);
  archive.Field("arenas", arenas);
  archive.Field("trackingMilestones", trackingMilestones);
  archive.Field("periods", periods);
}

void LeaderboardManagerSO::OnEnable() {
  if (playerNumOfPoints)
    playerNumOfPoints->onValueChanged.Subscribe(this, &LeaderboardManagerSO::HandlePlayerPointsChanged);
}

void LeaderboardManagerSO::OnDisable() {
  if (playerNumOfPoints)
    playerNumOfPoints->onValueChanged.Unsubscribe(this, &LeaderboardManagerSO::HandlePlayerPointsChanged);
}

void LeaderboardManagerSO::HandlePlayerPointsChanged(Kestrune::Events::ValueDataChanged<float>) {
  // Read before Sort, while the list still has the old order; afterwards the climb could no longer
  // be seen.
  const int previous = PlayerRank();
  Sort();
  TrackPassingMilestone(previous, PlayerRank());
}

void LeaderboardManagerSO::Load() {
  SavedDataSO::Load();
  Sort();
}

std::shared_ptr<LeaderboardSaveData> LeaderboardManagerSO::defaultData() {
  auto record = std::make_shared<LeaderboardSaveData>();
  // Without milestones nothing is tracked: no rank is ever below the largest int.
  const int first =
      trackingMilestones.empty() ? std::numeric_limits<int>::max() - 1 : trackingMilestones.front();
  // One above the first milestone, so that reaching it counts as an improvement: with 100 first
  // the record starts at 101, and 100 passes the test in TrackPassingMilestone.
  record->topMilestoneRanks = {first + 1, first + 1};
  return record;
}

std::vector<LeaderboardManagerSO::Entry>& LeaderboardManagerSO::Entries() {
  if (!entries) {
    entries = std::make_unique<std::vector<Entry>>(playerDatabaseSO->GetItemsAlloc());
    // Sort calls Entries again; this ends only because the list is already assigned by now.
    Sort();
  }
  return *entries;
}

int LeaderboardManagerSO::PlayerRank() {
  const std::vector<Entry>& list = Entries();
  for (size_t i = 0; i < list.size(); ++i)
    if (list[i] && list[i]->isLocal()) return int(i);
  return -1;
}

void LeaderboardManagerSO::Sort() {
  std::vector<Entry>& list = Entries();
  std::sort(list.begin(), list.end(), [](const Entry& a, const Entry& b) {
    // Highest points first. Entries with equal points may land in any order, since std::sort is
    // not stable.
    return b->GetTotalNumOfPoints() < a->GetTotalNumOfPoints();
  });
}

void LeaderboardManagerSO::TrackPassingMilestone(int previousPlayerRank, int currentPlayerRank) {
  if (currentPlayerRank >= previousPlayerRank) return;
  std::optional<int> reached;
  // The last match wins, so milestones must be authored from worst to best. Ranks are 0-based:
  // with {100, 50, 10}, rank 30 reaches 50, and rank 9, the tenth place, reaches 10. A climb past
  // several milestones reports just the last one.
  for (int milestone : trackingMilestones)
    if (milestone > currentPlayerRank) reached = milestone;
  if (!reached) return;
  std::shared_ptr<LeaderboardSaveData> record = data();
  if (*reached >= record->GetTopMilestoneRank(0)) return;
  // Stored before the event goes out, so listeners already find the new best. Dropping back and
  // climbing to the same milestone again stops at the test above.
  record->SetTopMilestoneRank(*reached, 0);
  Kestrune::Events::GameEventHandler::Invoke(
      engine::EnumValue(LeaderboardEventCode::OnTopMilestoneRankPassed), *reached);
}

void LeaderboardManagerSO::TriggerSimulation() {
  const int64_t now = engine::SystemTime::UtcNow().ToUnixSeconds();
  std::shared_ptr<LeaderboardSaveData> record = data();
  // The first open only starts the clock; there is no earlier visit to measure from.
  if (record->lastOpenTime == 0) {
    record->lastOpenTime = now;
    return;
  }
  const int64_t elapsed = now - record->lastOpenTime;
  if (elapsed < 0) {  // the clock went back
    record->lastOpenTime = now;
    return;
  }
  const FightTimesPerPeriod* row = nullptr;
  // Takes the last match in authored order, so periods must ascend. With 60 s for 1 fight and 3600
  // s for 5, an absence of 4000 s buys 5 fights, and one of exactly 3600 s buys 1, as the
  // comparison is strict.
  for (const FightTimesPerPeriod& period : periods)
    if (period.Seconds < elapsed) row = &period;
  if (!row) return;  // short visits add up
  record->lastOpenTime = now;
  Simulate(row->Times);
}

void LeaderboardManagerSO::Simulate(int fightTimes) {
  if (arenas.empty()) return;
  for (const Entry& entry : Entries()) {
    if (entry->isLocal()) continue;
    for (int fight = 0; fight < fightTimes; ++fight) {
      const auto& arena = arenas[size_t(engine::Random::Range(0, int(arenas.size())))];
      const bool won = engine::Random::value() < 0.5f;
      // The lost value is added too, so a defeat costs points only if the arena holds a negative
      // number.
      entry->SetTotalNumOfPoints(entry->GetTotalNumOfPoints() +
                                 (won ? arena->wonNumOfPoints() : arena->lostNumOfPoints()));
    }
  }
  // Sorted once after all fights: sorting inside the loop would reorder the list while it is being
  // walked.
  Sort();
}
