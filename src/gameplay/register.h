#pragma once

namespace gameplay {

/// Registers the level play's types, enums and content-callable methods.
void RegisterGameplay();

}  // namespace gameplay
