#pragma once

namespace gameplay {

/// Registers the player's controller, its state ids, the camouflage and the cover types.
void RegisterPlayerTypes();

}  // namespace gameplay
