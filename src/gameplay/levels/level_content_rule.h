#pragma once
// The content check's rule for levels: a level template (one whose root carries a CustomLevelController)
// needs guards, a player and an exit.

#include <span>
#include <string>
#include <vector>

namespace engine {
class SceneObject;
}

namespace gameplay {

/// Adds the problems of every level among the roots to `errors`, as "file: reason".
void CheckLevels(const std::string& file, std::span<engine::SceneObject* const> roots,
                 std::vector<std::string>& errors);
/// Makes the content check apply CheckLevels to every template and scene.
void AddLevelContentRule();

}  // namespace gameplay
