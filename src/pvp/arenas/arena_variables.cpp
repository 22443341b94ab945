/*
 * Keeps two values in step with their sources: the last unlocked arena of a tournament, and the
 * peak of a tracked float. Both subscribe while enabled, then recompute when an event arrives and
 * store through setValue.
 */
#include "pvp/arenas/arena_variables.h"

#include "economy/items/item_so_helper.h"
#include "engine/core/archive.h"

namespace TarnwickGames::PvP {

engine::Ref<PvPArenaSO> CurrentHighestArenaVariable::value() const {
  if (!m_TournamentSO) return m_InitialValue;
  // Only a found arena is kept; while none is unlocked, each read scans again.
  if (!m_RuntimeValue) m_RuntimeValue = LastUnlockedArena();
  return m_RuntimeValue;
}

engine::Ref<PvPArenaSO> CurrentHighestArenaVariable::LastUnlockedArena() const {
  const auto& arenas = m_TournamentSO->arenas();
  // Scanning from the back makes list order decide: with the first and third of three arenas
  // unlocked, the third is returned, whatever the gap.
  for (auto it = arenas.rbegin(); it != arenas.rend(); ++it) {
    if (*it && ItemSOHelper::IsUnlocked(**it)) return *it;
  }
  return {};
}

void CurrentHighestArenaVariable::OnEnable() {
  if (!m_TournamentSO) return;
  for (const engine::Ref<PvPArenaSO>& arena : m_TournamentSO->arenas()) {
    if (!arena) continue;
    if (auto module = arena->GetModule<UnlockableItemModule>())
      module->onItemUnlocked.Subscribe(this, &CurrentHighestArenaVariable::HandleItemUnlocked);
  }
}

void CurrentHighestArenaVariable::OnDisable() {
  if (!m_TournamentSO) return;
  for (const engine::Ref<PvPArenaSO>& arena : m_TournamentSO->arenas()) {
    if (!arena) continue;
    if (auto module = arena->GetModule<UnlockableItemModule>())
      module->onItemUnlocked.Unsubscribe(this, &CurrentHighestArenaVariable::HandleItemUnlocked);
  }
}

// The list is scanned again because the arena just unlocked may stand below the current highest.
void CurrentHighestArenaVariable::HandleItemUnlocked(UnlockableItemModule&) { setValue(LastUnlockedArena()); }

void CurrentHighestArenaVariable::Serialize(engine::Archive& archive) {
  PvPArenaVariable::Serialize(archive);
  archive.Field("m_TournamentSO", m_TournamentSO);
}

void HighestAchievedPPrefFloatTracker::OnEnable() {
  if (!toBeTrackedVariable) return;
  // Catches up with changes made while the tracker was disabled, which raised no call here.
  Compare();
  toBeTrackedVariable->onValueChanged.Subscribe(this,
                                                &HighestAchievedPPrefFloatTracker::HandleTrackedChanged);
}

void HighestAchievedPPrefFloatTracker::OnDisable() {
  if (toBeTrackedVariable)
    toBeTrackedVariable->onValueChanged.Unsubscribe(this,
                                                    &HighestAchievedPPrefFloatTracker::HandleTrackedChanged);
}

void HighestAchievedPPrefFloatTracker::HandleTrackedChanged(Kestrune::Events::ValueDataChanged<float>) {
  Compare();
}

void HighestAchievedPPrefFloatTracker::Compare() {
  const float tracked = toBeTrackedVariable->value();
  // A stored 120 stays when the tracked value falls to 90 and becomes 150 when it reaches 150; an
  // equal value writes nothing.
  if (value() < tracked) setValue(tracked);
}

void HighestAchievedPPrefFloatTracker::Serialize(engine::Archive& archive) {
  PPrefFloatVariable::Serialize(archive);
  archive.Field("toBeTrackedVariable", toBeTrackedVariable);
}

}  // namespace TarnwickGames::PvP
