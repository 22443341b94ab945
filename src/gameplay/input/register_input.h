#pragma once

namespace gameplay {

/// Registers the screen joystick, its shared data, its visual and the character control.
void RegisterInputTypes();

}  // namespace gameplay
