#pragma once
// A baked mesh: Detour's mesh and its query object. Engine-internal.

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <memory>
#include <span>

#include "engine/core/math.h"
#include "engine/physics/layer_mask.h"

namespace engine {

class SceneObject;
class NavMeshPath;

struct BakedNavMesh {
  struct MeshDeleter {
    void operator()(dtNavMesh* mesh) const { dtFreeNavMesh(mesh); }
  };
  struct QueryDeleter {
    void operator()(dtNavMeshQuery* query) const { dtFreeNavMeshQuery(query); }
  };
  std::unique_ptr<dtNavMesh, MeshDeleter> mesh;
  std::unique_ptr<dtNavMeshQuery, QueryDeleter> query;
  LayerMask floorLayers;  // where corners are laid down onto
  int polygons = 0;
};

/// A baked mesh in use, by the id that removes it again.
struct NavMeshInstance {
  int id;
  std::shared_ptr<BakedNavMesh> baked;
};

/// A path over these meshes, unremembered.
bool ComputeNavMeshPath(std::span<const NavMeshInstance> instances, const Vector3& source,
                        const Vector3& target, int areaMask, NavMeshPath& path);

/// Bakes from the static colliders of the loaded scenes, or, when roots are given, of those trees whether
/// active or not; null when there is no floor.
std::shared_ptr<BakedNavMesh> BakeNavMesh(LayerMask floorLayers, LayerMask obstacleLayers,
                                          std::span<SceneObject* const> roots = {});

}  // namespace engine
