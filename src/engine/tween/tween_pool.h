#pragma once
// The tween library's side: the pooled records behind tween handles and the operations on them.
// Game code never includes this.

#include "engine/tween/tween_record.h"

namespace engine::tween_detail {

Record& Create(Kind kind);
TweenId IdOf(const Record& r);
/// Ends a tween; `silent` skips OnKill (its owner is gone, or it was never the game's to see end).
void Kill(Record& r, bool silent);
/// Hands a tween to a sequence: it no longer plays on its own.
void Nest(Record& r);

/// Moves a tween to `t` seconds after its delay (before 0: back to the start). Forward moves fire the
/// callbacks when asked; backward moves only set values. False when a callback took the tween over.
bool Goto(Record& r, double t, bool callbacks);
void Complete(Record& r);
void Rewind(Record& r, bool play);

double Total(const Record& r);  // seconds of all loops; infinity for endless ones
double ElapsedInLoop(const Record& r);

void UpdateAll();
/// Recycles the records killed since the last sweep.
void Sweep();
int KillTarget(ObjectHandle target, bool complete);
int AliveCount();
void ResetAll();

}  // namespace engine::tween_detail
