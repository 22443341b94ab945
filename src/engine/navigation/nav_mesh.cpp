/*
 * Keeps the navigation meshes in use and answers path and nearest-point queries over them with
 * Detour. One State, reached through S(), holds the meshes, the buffers of a search and a small
 * ring of recent answers. Queries pick the closest mesh with FindNearest and lay the points found
 * onto the floor with a raycast. Changes to the list of meshes call Changed(), which makes
 * remembered answers stale. WatchScenes rebakes the scene's own mesh when the loaded scenes differ
 * from those of its last call.
 */
#include "engine/navigation/nav_mesh.h"

#include <algorithm>
#include <cmath>

#include "engine/core/archive.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/navigation/nav_mesh_private.h"
#include "engine/physics/physics.h"

namespace engine {
namespace {

// A route over more polygons than this is cut off there and comes back as partial, because its
// last polygon is not the goal's.
constexpr int kMaxPolygons = 512;
constexpr int kMaxCorners = 256;
const float kPathExtents[3] = {1.0f, 2.0f, 1.0f};  // metres around an end of a path, half sizes
constexpr float kSnapAbove = 0.3f;                 // metres: corners are laid down from this far above
constexpr int kRememberedPaths = 8;

using Instance = NavMeshInstance;

struct RememberedPath {
  Vector3 source{0}, target{0};
  int areaMask = 0;
  // Lower than State::generation ever is, so an unused slot never matches a request.
  uint64_t generation = 0;
  bool result = false;
  NavMeshPath path;
};

struct State {
  std::vector<Instance> instances;
  int nextId = 1;
  // 0 while the scene has no mesh; ids given out start at 1.
  int sceneInstance = 0;
  uint64_t generation = 1;  // changes with every mesh added or removed: remembered paths expire
  LayerMask sceneFloors = 1;
  // Every layer except bits 0 and 2. ResetNavigation repeats this value, so change both together.
  LayerMask sceneObstacles = ~1 & ~(1 << 2);
  bool autoBake = true;
  std::vector<const Scene*> seenScenes;
  RememberedPath remembered[kRememberedPaths];
  int nextRemembered = 0;
  dtQueryFilter filter;
  // Scratch space for one search at a time, overwritten by each ComputeNavMeshPath; a corner takes
  // three floats, so 256 corners need 768.
  std::vector<dtPolyRef> polygons = std::vector<dtPolyRef>(kMaxPolygons);
  std::vector<float> straight = std::vector<float>(kMaxCorners * 3);
};

State& S() {
  static State state;
  return state;
}

dtQueryFilter& Filter(int areaMask) {
  dtQueryFilter& filter = S().filter;
  // Detour passes a polygon only if it shares a bit with the include flags, so one baked with
  // flags of 0 stays excluded even here.
  filter.setIncludeFlags(0xffff);
  filter.setExcludeFlags(0);
  (void)areaMask;  // one area is baked: walkable
  return filter;
}

bool Finite(const Vector3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

/// Lays a point of the mesh, which lies up to a cell above the floor, down onto the floor.
Vector3 OntoFloor(const BakedNavMesh& baked, Vector3 point) {
  // The ray starts 0.3 m above the point and is 0.6 m long: a point at height 1.05 is searched
  // from 1.35 down to 0.75. Without a hit the point keeps its height on the mesh.
  RaycastHit hit;
  if (Physics::Raycast(point + Vector3(0, kSnapAbove, 0), {0, -1, 0}, hit, 2 * kSnapAbove, baked.floorLayers,
                       QueryTriggerInteraction::Ignore)) {
    point.y = hit.point.y;
  }
  return point;
}

struct Nearest {
  const Instance* instance = nullptr;
  dtPolyRef ref = 0;
  Vector3 point{0};
  float distance = 0;
};

/// The nearest polygon of any of the meshes within the box; its ref is 0 when there is none.
Nearest FindNearest(std::span<const Instance> instances, const Vector3& point, const float* extents,
                    int areaMask) {
  Nearest best;
  for (const Instance& instance : instances) {
    dtPolyRef ref = 0;
    float nearest[3];
    // Detour can succeed and still give ref 0, when the box holds no polygon, so both are tested.
    if (dtStatusFailed(
            instance.baked->query->findNearestPoly(&point.x, extents, &Filter(areaMask), &ref, nearest)) ||
        ref == 0) {
      continue;
    }
    const Vector3 at(nearest[0], nearest[1], nearest[2]);
    const float distance = glm::length(at - point);
    // Detour finds the nearest polygon within one mesh; across meshes the straight distance
    // decides, and on a tie the earlier mesh stays.
    if (!best.ref || distance < best.distance) best = {&instance, ref, at, distance};
  }
  return best;
}

}  // namespace

bool ComputeNavMeshPath(const Vector3& source, const Vector3& target, int areaMask, NavMeshPath& path) {
  return ComputeNavMeshPath(S().instances, source, target, areaMask, path);
}

bool ComputeNavMeshPath(std::span<const NavMeshInstance> instances, const Vector3& source,
                        const Vector3& target, int areaMask, NavMeshPath& path) {
  path.ClearCorners();
  Nearest start = FindNearest(instances, source, kPathExtents, areaMask);
  if (!start.ref) return false;
  const BakedNavMesh& baked = *start.instance->baked;
  dtNavMeshQuery& query = *baked.query;
  dtPolyRef endRef = 0;
  float endPoint[3];
  // The goal is looked up only in the mesh chosen for the start, so a path never crosses from one
  // mesh into another.
  if (dtStatusFailed(query.findNearestPoly(&target.x, kPathExtents, &Filter(areaMask), &endRef, endPoint)) ||
      !endRef) {
    return false;
  }
  State& s = S();
  int count = 0;
  const dtStatus status = query.findPath(start.ref, endRef, &start.point.x, endPoint, &Filter(areaMask),
                                         s.polygons.data(), &count, kMaxPolygons);
  if (dtStatusFailed(status) || count == 0) return false;
  // Either the goal is unreachable or the polygon buffer ran out; in both cases the last polygon
  // is not endRef.
  const bool partial = dtStatusDetail(status, DT_PARTIAL_RESULT) || s.polygons[size_t(count - 1)] != endRef;
  float goal[3] = {endPoint[0], endPoint[1], endPoint[2]};
  // The goal moves to the closest point on the last polygon reached, so that the final corner lies
  // where the route really ends.
  if (partial) query.closestPointOnPoly(s.polygons[size_t(count - 1)], endPoint, goal, nullptr);
  int corners = 0;
  if (dtStatusFailed(query.findStraightPath(&start.point.x, goal, s.polygons.data(), count, s.straight.data(),
                                            nullptr, nullptr, &corners, kMaxCorners))) {
    return false;
  }
  path.m_Corners.reserve(size_t(corners));
  for (int i = 0; i < corners; ++i) {
    const float* c = &s.straight[size_t(i) * 3];
    // Corner 0 is the start point itself, which is why an agent begins at corner 1.
    path.m_Corners.push_back(OntoFloor(baked, Vector3(c[0], c[1], c[2])));
  }
  // Set last: the early returns above leave the path empty and invalid, as ClearCorners made it.
  path.m_Status = partial ? NavMeshPathStatus::PathPartial : NavMeshPathStatus::PathComplete;
  return true;
}

namespace {

void Changed() { ++S().generation; }

}  // namespace

// --- path ---

float NavMeshPath::Length() const {
  if (m_Status == NavMeshPathStatus::PathInvalid || m_Corners.size() < 2) return 0;
  float length = 0;
  for (size_t i = 1; i < m_Corners.size(); ++i) length += glm::length(m_Corners[i] - m_Corners[i - 1]);
  return length;
}

void NavMeshPath::ClearCorners() {
  m_Corners.clear();
  m_Status = NavMeshPathStatus::PathInvalid;
}

// --- data ---

void NavMeshData::Serialize(Archive& archive) {
  archive.Field("m_FloorLayers", m_FloorLayers);
  archive.Field("m_ObstacleLayers", m_ObstacleLayers);
}

void NavMeshData::SetLayers(LayerMask floors, LayerMask obstacles) {
  m_FloorLayers = floors;
  m_ObstacleLayers = obstacles;
  // The old mesh no longer matches the layers; dropping it makes AddNavMeshData bake again. An
  // instance already in use shares ownership of its mesh and keeps it.
  m_Baked.reset();
}

bool NavMeshData::Bake() {
  m_Baked = BakeNavMesh(m_FloorLayers, m_ObstacleLayers);
  return m_Baked != nullptr;
}

bool NavMeshData::BakeFrom(std::span<SceneObject* const> roots) {
  m_Baked = roots.empty() ? nullptr : BakeNavMesh(m_FloorLayers, m_ObstacleLayers, roots);
  return m_Baked != nullptr;
}

bool NavMeshData::CalculatePath(const Vector3& source, const Vector3& target, NavMeshPath& path) const {
  path.ClearCorners();
  if (!m_Baked || !Finite(source) || !Finite(target)) return false;
  // A list of one lets a mesh that is not in use go through the same search. The remembered paths
  // are bypassed, as they answer only for the registered meshes.
  const NavMeshInstance alone[] = {{0, m_Baked}};
  return ComputeNavMeshPath(alone, source, target, NavMesh::kAllAreas, path);
}

bool NavMeshDataInstance::valid() const {
  const auto& instances = S().instances;
  return std::any_of(instances.begin(), instances.end(), [this](const Instance& i) { return i.id == id; });
}

void NavMeshDataInstance::Remove() {
  NavMesh::RemoveNavMeshData(*this);
  // With id 0 the handle is no longer valid, and a second Remove does nothing.
  id = 0;
}

// --- the meshes in use ---

bool NavMesh::Bake(LayerMask floorLayers, LayerMask obstacleLayers) {
  State& s = S();
  // The old mesh goes first, so a failed bake leaves the scene without one. Meshes added through
  // AddNavMeshData stay.
  RemoveNavMeshData({s.sceneInstance});
  s.sceneInstance = 0;
  std::shared_ptr<BakedNavMesh> baked = BakeNavMesh(floorLayers, obstacleLayers);
  if (!baked) return false;
  s.sceneInstance = s.nextId++;
  s.instances.push_back({s.sceneInstance, std::move(baked)});
  Changed();
  return true;
}

void NavMesh::SetSceneBakeLayers(LayerMask floorLayers, LayerMask obstacleLayers) {
  S().sceneFloors = floorLayers;
  S().sceneObstacles = obstacleLayers;
}

LayerMask NavMesh::sceneFloorLayers() { return S().sceneFloors; }
LayerMask NavMesh::sceneObstacleLayers() { return S().sceneObstacles; }

bool NavMesh::autoBakeOnSceneLoad() { return S().autoBake; }
void NavMesh::setAutoBakeOnSceneLoad(bool on) { S().autoBake = on; }

NavMeshDataInstance NavMesh::AddNavMeshData(NavMeshData& data) {
  // Data not yet baked is baked on its first use; adding it again shares that mesh under a new id.
  if (!data.m_Baked && !data.Bake()) {
    Log::Warning("Navigation data has no floor to walk on and was not added", &data);
    return {};
  }
  State& s = S();
  const int id = s.nextId++;
  s.instances.push_back({id, data.m_Baked});
  Changed();
  return {id};
}

void NavMesh::RemoveNavMeshData(NavMeshDataInstance instance) {
  if (!instance.id) return;
  // An id that is not in the list leaves the generation alone, so remembered paths stay usable.
  if (std::erase_if(S().instances, [&](const Instance& i) { return i.id == instance.id; })) Changed();
}

void NavMesh::RemoveAllNavMeshData() {
  State& s = S();
  s.instances.clear();
  s.sceneInstance = 0;
  Changed();
}

bool NavMesh::HasNavMesh() { return !S().instances.empty(); }

bool NavMesh::CalculatePath(const Vector3& source, const Vector3& target, NavMeshPath& path) {
  return CalculatePath(source, target, kAllAreas, path);
}

bool NavMesh::CalculatePath(const Vector3& source, const Vector3& target, int areaMask, NavMeshPath& path) {
  if (!Finite(source) || !Finite(target)) {
    Log::Warning("CalculatePath: a point that is not a number was refused");
    path.ClearCorners();
    return false;
  }
  State& s = S();
  // Guards ask for the same path several times a step: the last answers are remembered.
  for (const RememberedPath& r : s.remembered) {
    if (r.generation == s.generation && r.areaMask == areaMask && r.source == source && r.target == target) {
      path.m_Corners.assign(r.path.m_Corners.begin(), r.path.m_Corners.end());
      path.m_Status = r.path.m_Status;
      return r.result;
    }
  }
  const bool result = ComputeNavMeshPath(source, target, areaMask, path);
  // Failures are stored too, so repeating a hopeless request costs no new search. The slots form a
  // ring: with eight of them, the ninth different request overwrites the first.
  RememberedPath& slot = s.remembered[s.nextRemembered];
  s.nextRemembered = (s.nextRemembered + 1) % kRememberedPaths;
  slot.source = source;
  slot.target = target;
  slot.areaMask = areaMask;
  slot.generation = s.generation;
  slot.result = result;
  slot.path.m_Corners.assign(path.m_Corners.begin(), path.m_Corners.end());
  slot.path.m_Status = path.m_Status;
  return result;
}

bool NavMesh::SamplePosition(const Vector3& point, NavMeshHit& hit, float maxDistance, int areaMask) {
  hit = NavMeshHit{};
  if (!Finite(point) || !std::isfinite(maxDistance)) {
    Log::Warning("SamplePosition: a point or distance that is not a number was refused");
    return false;
  }
  if (maxDistance < 0) return false;
  // The search box holds the sphere; what it finds is then held to the sphere.
  const float extents[3] = {maxDistance, maxDistance, maxDistance};
  Nearest nearest = FindNearest(S().instances, point, extents, areaMask);
  if (!nearest.ref) return false;
  const Vector3 onFloor = OntoFloor(*nearest.instance->baked, nearest.point);
  // Measured after the drop onto the floor. With maxDistance 1, a point 0.9 m away along both x
  // and z is inside the box but 1.27 m off, and is refused.
  const float distance = glm::length(onFloor - point);
  if (distance > maxDistance) return false;
  hit.position = onFloor;
  hit.distance = distance;
  hit.hit = true;
  return true;
}

// --- the engine's side ---

namespace navigation_detail {

void ResetNavigation() {
  State& s = S();
  s.instances.clear();
  s.sceneInstance = 0;
  s.nextId = 1;
  s.autoBake = true;
  s.sceneFloors = 1;
  s.sceneObstacles = ~1 & ~(1 << 2);
  // With the list empty, the next WatchScenes sees any loaded scene as a change and bakes again.
  s.seenScenes.clear();
  // The generation counts on instead of returning to 1, so answers from before the reset cannot
  // match.
  Changed();
}

void WatchScenes() {
  State& s = S();
  static std::vector<Scene*> loaded;  // every frame: filled in place
  Scenes::LoadedScenes(loaded);
  // Compares pointers in order without reading the scenes, so a load, an unload or a new order all
  // count as a change.
  if (std::equal(loaded.begin(), loaded.end(), s.seenScenes.begin(), s.seenScenes.end())) return;
  // Recorded even when automatic baking is off, so switching it on later takes effect at the next
  // change of scenes.
  s.seenScenes.assign(loaded.begin(), loaded.end());
  if (s.autoBake) NavMesh::Bake(s.sceneFloors, s.sceneObstacles);
}

}  // namespace navigation_detail
}  // namespace engine
