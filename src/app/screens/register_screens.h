#pragma once

namespace app {

/// Registers the game's own types that its content places: the arena and tournament, the shop's
/// listeners and the card-paid upgrade.
void RegisterScreenTypes();

}  // namespace app
