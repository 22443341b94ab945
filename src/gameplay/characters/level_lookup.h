#pragma once
// Finding the level a character plays in. The level's controller is looked up by its registered type,
// so that the characters' code does not depend on the levels' code, which depends on it.

namespace engine {
class SceneObject;
}
namespace TarnwickGames {
class LevelController;
}

namespace gameplay {

/// The game's level controller on `from` or above it; with no object, the first in the loaded scenes.
/// Null when there is none.
TarnwickGames::LevelController* FindLevelController(const engine::SceneObject* from);

}  // namespace gameplay
