#pragma once
// Reports every trophy-road milestone the first time it is announced as unlocked, with its medal
// threshold. Unlocks found silently at load are never announced, so never reported. Without an
// analytics hub nothing is sent.

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "pvp/trophy_road/trophy_road_so.h"

class TrophyRoadAnalyticsEmitter : public engine::Component {
 public:
  /// Hooks every milestone of the road; nothing without a road.
  void OnTrophyRoadInitialized();

  void Serialize(engine::Archive& archive) override { archive.Field("m_TrophyRoadSO", m_TrophyRoadSO); }

 protected:
  void OnStart() override { OnTrophyRoadInitialized(); }
  /// Only live emitters report: every handler still attached goes.
  void OnDestroy() override;

 private:
  void Report(TarnwickGames::PvP::TrophyRoad::TrophyRoadSO::Milestone& milestone);

  engine::Ref<TarnwickGames::PvP::TrophyRoad::TrophyRoadSO> m_TrophyRoadSO;
};
