/*
 * Spawns the start-up object from its template and then tells the listeners. The event is built
 * with isSpawned as its condition, so it follows the singleton instance and not a flag of its own.
 */
#include "framework/core/game_manager.h"

#include <stdexcept>

#include <fmt/format.h>

#include "engine/content/resources.h"

namespace TarnwickGames::GameManagement {

framework::OnceEvent GameManager::onSpawnCompleted{[] { return GameManager::isSpawned(); }};

void GameManager::AutoInstantiate_Resources() {
  const engine::Template* startUpTemplate = engine::Resources::LoadTemplate(k_GameManagerName);
  if (!startUpTemplate) {
    throw std::runtime_error(
        fmt::format("There is no object template at the resource path \"{}\"", k_GameManagerName));
  }
  // The template's components are created here, so the game manager registers itself.
  engine::SceneObject& spawned = engine::Instantiate(*startUpTemplate);
  spawned.setName(k_GameManagerName);
  // Raised last, so listeners find the object already created and named.
  if (onSpawnCompleted.HasListeners()) onSpawnCompleted.Raise();
}

}  // namespace TarnwickGames::GameManagement
