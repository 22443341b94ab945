#pragma once

namespace gameplay {

/// Registers the character base, skins, the mover, skin records, the animation-event relay and the ring.
void RegisterCharacterTypes();

}  // namespace gameplay
