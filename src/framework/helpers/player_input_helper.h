#pragma once
// Whether the player's fingers are on the interface rather than on the game world.

namespace Kestrune::Helpers::PlayerInputHelper {

/// True when any current touch, in touch order, is over an interface element as the event system last
/// saw it (a touch's finger id is its pointer id). The mouse is not consulted; no touch gives false.
bool IsPressedGUIElement();

}  // namespace Kestrune::Helpers::PlayerInputHelper
