#pragma once

namespace gameplay {

/// Registers the level loop, the levels, their screens and the heads-up display, and the content rule
/// that every level has guards, a player and an exit.
void RegisterLevelsAndScreens();

}  // namespace gameplay
