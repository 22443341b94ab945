#pragma once
// Holds what a report of a match would need; it listens to nothing and sends nothing.

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "framework/data/pref_variables.h"
#include "framework/data/variables.h"
#include "pvp/matches/rps_calculator_so.h"
#include "pvp/trophy_road/trophy_road_so.h"

class QelAnalyticsManager;

class PVPAnalyticsEmitter : public engine::Component {
 public:
  /// The game's analytics hub; none when the scene has no hub.
  QelAnalyticsManager* AnalyticsManager() const;

  void Serialize(engine::Archive& archive) override {
    archive.Field("totalPlayedMatchesCount", totalPlayedMatchesCount);
    archive.Field("rpsCalculatorSO", rpsCalculatorSO);
    archive.Field("pprefWinStreak", pprefWinStreak);
    archive.Field("pprefLoseStreak", pprefLoseStreak);
    archive.Field("_trophyRoadSO", _trophyRoadSO);
  }

 private:
  engine::Ref<IntVariable> totalPlayedMatchesCount;
  engine::Ref<TarnwickGames::PvP::RPSCalculatorSO> rpsCalculatorSO;
  engine::Ref<PPrefIntVariable> pprefWinStreak;
  engine::Ref<PPrefIntVariable> pprefLoseStreak;
  engine::Ref<TarnwickGames::PvP::TrophyRoad::TrophyRoadSO> _trophyRoadSO;
  bool matchAbandoned = false;
  int _timeAfterEndRound = 0;
  engine::RoutineHandle _countTime;
};
