#pragma once
// The leaderboard's model: the player database's entries sorted by points, the player's rank, and the
// bots' offline life. Each time the board is shown, the time since it was last shown buys every bot the
// fights of the last authored period that the absence exceeds, each a coin flip on a random arena. When
// the player climbs into a better tracked rank milestone, the bus hears of it once.

#include <memory>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/type_registry.h"
#include "framework/data/list_variable.h"
#include "framework/data/saved_data.h"
#include "framework/data/variables.h"
#include "pvp/profile/personal_info.h"

namespace TarnwickGames::PvP {
class PvPArenaSO;
}

ENGINE_ENUM(LeaderboardEventCode, int, OnTopMilestoneRankPassed = 0)

/// How many fights every bot plays once more than `Seconds` have passed.
struct FightTimesPerPeriod {
  int Seconds = 0;
  int Times = 0;
  void Serialize(engine::Archive& archive);
};

struct LeaderboardSaveData : SavedData {
  int64_t lastOpenTime = 0;            // Unix seconds up to which time away was simulated; 0: never opened
  std::vector<int> topMilestoneRanks;  // element 0: the best milestone reached

  int GetTopMilestoneRank(int index) const { return topMilestoneRanks.at(size_t(index)); }
  void SetTopMilestoneRank(int value, int index) { topMilestoneRanks.at(size_t(index)) = value; }
  void Serialize(engine::Archive& archive) override;
};

class LeaderboardManagerSO : public SavedDataSO<LeaderboardSaveData> {
 public:
  using Entry = std::shared_ptr<PersonalInfo>;

  void Serialize(engine::Archive& archive) override;

  /// The base load, then a sort.
  void Load() override;
  std::shared_ptr<LeaderboardSaveData> defaultData() override;

  int64_t LastOpenTime() { return data()->lastOpenTime; }
  void setLastOpenTime(int64_t seconds) { data()->lastOpenTime = seconds; }
  const std::vector<FightTimesPerPeriod>& Periods() const { return periods; }
  /// The database's entries, sorted; the same list on every read.
  std::vector<Entry>& Entries();
  /// The 0-based place of the local player, or -1.
  int PlayerRank();

  void Sort();
  /// Plays the fights that the time since the last open buys.
  void TriggerSimulation();
  void Simulate(int fightTimes);
  void TrackPassingMilestone(int previousPlayerRank, int currentPlayerRank);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void HandlePlayerPointsChanged(Kestrune::Events::ValueDataChanged<float>);

  engine::Ref<ListVariable<std::shared_ptr<PersonalInfo>>> playerDatabaseSO;
  engine::Ref<FloatVariable> playerNumOfPoints;
  std::vector<engine::Ref<TarnwickGames::PvP::PvPArenaSO>> arenas;
  std::vector<int> trackingMilestones;
  std::vector<FightTimesPerPeriod> periods;
  std::unique_ptr<std::vector<Entry>> entries;  // run time only
};
