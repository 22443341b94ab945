#pragma once
// The content rule on guards' routes: every patrol point must be reachable from where its guard stands,
// over the navigation mesh of the scene or template that places them.

#include <span>
#include <string>
#include <vector>

namespace engine {
class SceneObject;
}

namespace gameplay {

/// Adds "file: reason" for every patrol point whose guard has no complete path to it. Trees without a
/// floor are left to the scene that places them.
void CheckGuardRoutes(const std::string& file, std::span<engine::SceneObject* const> roots,
                      std::vector<std::string>& errors);

}  // namespace gameplay
