#pragma once

namespace app {

/// Registers the game's own types that its content places: the arena and the tournament.
void RegisterScreenTypes();

}  // namespace app
