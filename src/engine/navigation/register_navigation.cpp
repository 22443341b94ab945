#include "engine/navigation/register_navigation.h"

#include "engine/core/type_registry.h"
#include "engine/core/world.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/navigation/nav_mesh_agent.h"

namespace engine {
namespace navigation_detail {
void ResetNavigation();
void WatchScenes();
}  // namespace navigation_detail

void RegisterNavigation() {
  static bool registered = false;
  if (registered) return;
  registered = true;
  TypeRegistry::Enum<NavMeshPathStatus>("NavMeshPathStatus");
  TypeRegistry::Asset<NavMeshData>("NavMeshData");
  TypeRegistry::Component<NavMeshAgent>("NavMeshAgent");
  // A scene that loads or unloads changes the level: its mesh is baked again from its colliders.
  World::AddStage(Stage::Input, "navigation", [] { navigation_detail::WatchScenes(); });
  World::AddStage(Stage::Reset, "navigation", [] { navigation_detail::ResetNavigation(); });
}

}  // namespace engine
