#pragma once
// The tween library's side: the pooled records behind tween handles and the operations on them.
// Game code never includes this.

#include "engine/tween/tween_record.h"

namespace engine::tween_detail {

Record& Create(Kind kind);
TweenId IdOf(const Record& r);
/// Ends a tween and the tweens inside it; its record is reused after the next sweep.
void Kill(Record& r);
/// Hands a tween to a sequence: it no longer plays on its own.
void Nest(Record& r);

/// Moves a tween to `t` seconds after its delay (before 0: back to the start). Forward moves fire the
/// callbacks when asked; backward moves only set values. False when a callback took the tween over.
bool Goto(Record& r, double t, bool callbacks);
void Complete(Record& r);

double Total(const Record& r);  // seconds of all loops; infinity for endless ones

void UpdateAll();
/// Recycles the records killed since the last sweep.
void Sweep();
int KillTarget(ObjectHandle target, bool complete);
int AliveCount();
void ResetAll();

}  // namespace engine::tween_detail
