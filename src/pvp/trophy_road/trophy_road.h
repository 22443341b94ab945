#pragma once
// TrophyRoad: the road's entry in the main scene. It notices a return from the PvP scene, and shortly
// after the scene starts it unlocks the arenas and milestones that the medals now reach; after a PvP
// visit that unlocked something new it opens the road's screen by itself.

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "framework/core/scene_codes.h"
#include "framework/data/pref_variables.h"
#include "framework/events/object_array.h"
#include "pvp/trophy_road/trophy_road_so.h"

namespace TarnwickGames::PvP::TrophyRoad {

class TrophyRoad : public engine::Component {
 public:
  static constexpr float kCheckDelay = 0.1f;  // seconds of scaled time after start

  /// True from the completion of a load that started in the PvP scene until the next load completes.
  static bool BackFromPvP() { return s_BackFromPvP; }
  static void SetBackFromPvP(bool value) { s_BackFromPvP = value; }
  static SceneName PvPSceneName() { return s_PvPSceneName; }
  /// The bus listener of a completed scene load: [destination name, origin name, request].
  static void HandleLoadSceneCompleted(const Kestrune::Events::ObjectArray& payload);
  /// The run's statics, for a reset world.
  static void ResetStatics();

  /// Unlocks arenas by the current medals and milestones by the highest medals (announced after a PvP
  /// visit), and opens the road's screen when that visit unlocked a milestone.
  void CheckAutoOpen();
  bool existsUnlocked() const { return m_ExistsUnlocked; }

  void Serialize(engine::Archive& archive) override;

 protected:
  void OnCreate() override;
  void OnStart() override;

 private:
  engine::Routine CheckAfterDelay();

  static inline SceneName s_PvPSceneName = SceneName::PvP;
  static inline bool s_BackFromPvP = false;
  static inline bool s_EventSubscribed = false;

  engine::Ref<TrophyRoadSO> trophyRoadSO;
  SceneName pvpSceneName = SceneName::PvP;
  engine::Ref<PPrefBoolVariable> PPrefFTUEOpen;  // a first-time flag this entry does not read
  bool m_ExistsUnlocked = false;
};

}  // namespace TarnwickGames::PvP::TrophyRoad
