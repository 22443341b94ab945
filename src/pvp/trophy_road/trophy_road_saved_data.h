#pragma once
// The trophy road's saved record: one claimed flag per milestone of the whole road, flat in road order
// (every milestone of the first section, then of the second, and so on).

#include <vector>

#include "engine/core/archive.h"
#include "framework/data/saved_data.h"

namespace TarnwickGames::PvP::TrophyRoad {

class TrophyRoadSavedData : public SavedData {
 public:
  struct MilestoneState {
    bool claimed = false;

    void Serialize(engine::Archive& archive) { archive.Field("claimed", claimed); }
  };

  std::vector<MilestoneState> milestoneStates;

  void Serialize(engine::Archive& archive) override { archive.Field("milestoneStates", milestoneStates); }
};

}  // namespace TarnwickGames::PvP::TrophyRoad
