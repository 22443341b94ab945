#pragma once
// Navigation: meshes baked from the level's static colliders (floors walkable, obstacles cut out with
// the agent's radius around them), paths over them with their corners on the floor, and nearest points.
// Several meshes may be in use at once: data added and removed at run time, and the scene's own mesh.

#include <memory>
#include <span>
#include <vector>

#include "engine/content/data_asset.h"
#include "engine/core/math.h"
#include "engine/core/type_registry.h"
#include "engine/physics/layer_mask.h"

namespace engine {

struct BakedNavMesh;
struct NavMeshInstance;
class NavMeshPath;
class SceneObject;
bool ComputeNavMeshPath(const Vector3& source, const Vector3& target, int areaMask, NavMeshPath& path);
bool ComputeNavMeshPath(std::span<const NavMeshInstance>, const Vector3&, const Vector3&, int, NavMeshPath&);

ENGINE_ENUM(NavMeshPathStatus, int, PathComplete = 0, PathPartial, PathInvalid)

/// A path: its corners from the start to the goal (or, for a partial path, to the nearest reachable point).
class NavMeshPath {
 public:
  const std::vector<Vector3>& corners() const { return m_Corners; }
  NavMeshPathStatus status() const { return m_Status; }
  /// The sum of the distances between consecutive corners; 0 for an invalid path.
  float Length() const;
  void ClearCorners();

 private:
  friend class NavMesh;
  friend bool ComputeNavMeshPath(std::span<const NavMeshInstance>, const Vector3&, const Vector3&, int,
                                 NavMeshPath&);
  std::vector<Vector3> m_Corners;
  NavMeshPathStatus m_Status = NavMeshPathStatus::PathInvalid;
};

struct NavMeshHit {
  Vector3 position{0};
  Vector3 normal{0, 1, 0};
  float distance = 0;
  bool hit = false;
};

/// How a mesh is baked, and, once baked, the mesh. Baking reads the static colliders of the loaded scenes.
class NavMeshData : public DataAsset {
 public:
  void Serialize(Archive& archive) override;

  LayerMask floorLayers() const { return m_FloorLayers; }
  LayerMask obstacleLayers() const { return m_ObstacleLayers; }
  void SetLayers(LayerMask floors, LayerMask obstacles);
  /// Bakes from the colliders now; false when there is no floor to walk on.
  bool Bake();
  /// Bakes from the static colliders of these trees, whether active or not: content that is checked,
  /// not loaded. False when they hold no floor.
  bool BakeFrom(std::span<SceneObject* const> roots);
  /// A path over this mesh alone, in use or not; as NavMesh::CalculatePath otherwise.
  bool CalculatePath(const Vector3& source, const Vector3& target, NavMeshPath& path) const;
  bool isBaked() const { return m_Baked != nullptr; }

 private:
  friend class NavMesh;
  LayerMask m_FloorLayers = 1;  // Default
  LayerMask m_ObstacleLayers = ~1 & ~(1 << 2);
  std::shared_ptr<BakedNavMesh> m_Baked;  // run time only
};

/// The handle of data in use; Remove takes it out again.
struct NavMeshDataInstance {
  int id = 0;
  bool valid() const;
  void Remove();
};

class NavMesh {
 public:
  static constexpr int kAllAreas = -1;

  /// Bakes the loaded scenes' mesh from their static colliders and uses it, in place of the last one.
  /// False when no floor was found.
  static bool Bake(LayerMask floorLayers, LayerMask obstacleLayers);
  /// The layers a scene's mesh is baked with when a scene loads or unloads.
  static void SetSceneBakeLayers(LayerMask floorLayers, LayerMask obstacleLayers);
  static LayerMask sceneFloorLayers();
  static LayerMask sceneObstacleLayers();
  static bool autoBakeOnSceneLoad();
  static void setAutoBakeOnSceneLoad(bool on);

  static NavMeshDataInstance AddNavMeshData(NavMeshData& data);
  static void RemoveNavMeshData(NavMeshDataInstance instance);
  static void RemoveAllNavMeshData();
  static bool HasNavMesh();

  /// A path between two points near the mesh. False (with an invalid path) when either end is off it;
  /// true with a partial path when the goal cannot be reached.
  static bool CalculatePath(const Vector3& source, const Vector3& target, NavMeshPath& path);
  static bool CalculatePath(const Vector3& source, const Vector3& target, int areaMask, NavMeshPath& path);
  /// The nearest point of the mesh within `maxDistance` (a sphere, not a box).
  static bool SamplePosition(const Vector3& point, NavMeshHit& hit, float maxDistance,
                             int areaMask = kAllAreas);

  /// The baking settings, in metres.
  static constexpr float kCellSize = 0.15f;
  static constexpr float kCellHeight = 0.05f;
  static constexpr float kAgentRadius = 0.45f;
  static constexpr float kAgentHeight = 1.8f;
  static constexpr float kAgentClimb = 0.4f;
};

}  // namespace engine
