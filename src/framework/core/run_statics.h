#pragma once
// Statics of the core that last a run (registered instances, stacks, caches) are dropped together when
// the world is reset, so that a test or a simulated restart starts clean.

namespace framework {

/// Adds a function that drops one group of statics; adding the same function again changes nothing.
void AddStaticReset(void (*reset)());
/// Runs every added reset, in the order added: the world's reset step.
void ResetStatics();

}  // namespace framework
