#pragma once
// A baked mesh: Detour's mesh and its query object. Engine-internal.

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <memory>

#include "engine/core/math.h"
#include "engine/physics/layer_mask.h"

namespace engine {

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

/// Bakes from the static colliders of the loaded scenes; null when there is no floor.
std::shared_ptr<BakedNavMesh> BakeNavMesh(LayerMask floorLayers, LayerMask obstacleLayers);

}  // namespace engine
