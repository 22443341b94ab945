#pragma once

namespace app {

/// Registers the game's own types that its content places: the arena and tournament, the shop's
/// listeners, the card generator, the collection's item actions, free rewards and scene buttons, and the
/// card-paid upgrade.
void RegisterScreenTypes();

}  // namespace app
