#pragma once
// The arena the player has chosen, the highest arena unlocked so far, and the highest medal count ever
// reached: observable assets that the trophy road and the pack strategy share.

#include "economy/items/state_modules.h"
#include "engine/core/ref.h"
#include "framework/data/pref_variables.h"
#include "framework/data/variable.h"
#include "pvp/arenas/pvp_arena_so.h"
#include "pvp/arenas/pvp_tournament_so.h"

namespace TarnwickGames::PvP {

class PvPArenaVariable : public Variable<engine::Ref<PvPArenaSO>> {};

/// The last unlocked arena of a tournament's list, worked out on the first read and followed through
/// the arenas' unlock events.
class CurrentHighestArenaVariable : public PvPArenaVariable {
 public:
  /// Without a tournament, the initial value; otherwise the run-time value, computed silently when unset.
  engine::Ref<PvPArenaSO> value() const override;
  void setValue(engine::Ref<PvPArenaSO> arena) override { PvPArenaVariable::setValue(arena); }

  PvPTournamentSO* tournamentSO() const { return m_TournamentSO.get(); }

  void Serialize(engine::Archive& archive) override;

 protected:
  // The run-time value is left unset after loading, so that the first read computes it.
  void OnAfterLoad() override {}
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Ref<PvPArenaSO> LastUnlockedArena() const;
  void HandleItemUnlocked(UnlockableItemModule& module);

  engine::Ref<PvPTournamentSO> m_TournamentSO;
};

/// Its own stored value is the highest value the tracked variable has had while the tracker was enabled.
class HighestAchievedPPrefFloatTracker : public PPrefFloatVariable {
 public:
  PPrefFloatVariable* trackedVariable() const { return toBeTrackedVariable.get(); }

  void Serialize(engine::Archive& archive) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  /// Raises the stored value to the tracked one; it never decreases.
  void Compare();
  void HandleTrackedChanged(Kestrune::Events::ValueDataChanged<float> change);

  engine::Ref<PPrefFloatVariable> toBeTrackedVariable;
};

}  // namespace TarnwickGames::PvP
