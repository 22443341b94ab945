/*
 * Checks authored patrol routes by baking a temporary navigation mesh from the given roots and
 * asking it for a path from each guard to each of its points. Guards with an empty route are
 * dropped first, and the findings are appended to the caller's list, which is never cleared here.
 */
#include "gameplay/guards/guard_route_check.h"

#include <fmt/format.h>

#include "engine/content/data_asset.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/navigation/nav_mesh.h"
#include "gameplay/guards/npc_behavior_tree.h"
#include "gameplay/guards/npc_character_controller.h"

namespace gameplay {
namespace {

/// Whether the path ends at the point: a partial path stops where the mesh stops.
bool Reaches(const engine::NavMeshData& mesh, const engine::Vector3& from, const engine::Vector3& to) {
  engine::NavMeshPath path;
  // Getting a path is not enough, since it may be partial. Even for a complete one the last corner
  // is measured against the authored point, so a point lying too far off the mesh is rejected.
  if (!mesh.CalculatePath(from, to, path) || path.status() != engine::NavMeshPathStatus::PathComplete ||
      path.corners().empty()) {
    return false;
  }
  return glm::length(path.corners().back() - to) <= NPCCharacterController::k_OnMeshDistance;
}

}  // namespace

void CheckGuardRoutes(const std::string& file, std::span<engine::SceneObject* const> roots,
                      std::vector<std::string>& errors) {
  std::vector<NPCBehaviorTree*> guards;
  for (engine::SceneObject* root : roots) {
    for (NPCBehaviorTree* guard : root->GetComponentsInChildren<NPCBehaviorTree>(true)) {
      if (!guard->patrolBehaviours().empty()) guards.push_back(guard);
    }
  }
  // Baking is skipped when no guard has a route to test.
  if (guards.empty()) return;
  std::shared_ptr<engine::NavMeshData> mesh = engine::Assets::Make<engine::NavMeshData>();
  mesh->SetLayers(engine::NavMesh::sceneFloorLayers(), engine::NavMesh::sceneObstacleLayers());
  if (!mesh->BakeFrom(roots)) return;
  for (NPCBehaviorTree* guard : guards) {
    // Every entry is measured from the guard's placed position, not from the entry before it.
    const engine::Vector3 start = guard->transform().position();
    const auto& route = guard->patrolBehaviours();
    // Entry numbers in the messages count from zero.
    for (size_t i = 0; i < route.size(); ++i) {
      const engine::Transform* point = route[i].patrolPoint.get();
      if (!point) {
        errors.push_back(fmt::format("{}: the guard '{}' has no patrol point in entry {}", file,
                                     guard->sceneObject().HierarchyPath(), i));
      } else if (!Reaches(*mesh, start, point->position())) {
        errors.push_back(fmt::format("{}: the guard '{}' cannot reach its patrol point '{}' (entry {})", file,
                                     guard->sceneObject().HierarchyPath(),
                                     point->sceneObject().HierarchyPath(), i));
      }
    }
  }
}

}  // namespace gameplay
