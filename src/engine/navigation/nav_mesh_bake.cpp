// Baking: floors' top faces are rasterised as walkable, obstacles as solid, and the obstacles' footprints
// are cleared before the walkable area is eroded by the agent's radius, so that no island is left inside
// or on top of a box.

#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/navigation/nav_mesh_private.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"

namespace engine {
namespace {

// Written to the polygons at the end of the bake, because Detour's query filter passes over a
// polygon that has no flag set.
constexpr unsigned short kWalkableFlag = 1;
constexpr float kPadding = 1;  // metres around the floors

// Triangle soup for Recast: three floats a vertex, three indices a triangle and one area code a
// triangle, so `areas.size()` is also the triangle count. Vertices are not shared between
// triangles.
struct Geometry {
  std::vector<float> vertices;
  std::vector<int> triangles;
  std::vector<unsigned char> areas;

  int Vertex(const Vector3& v) {
    vertices.insert(vertices.end(), {v.x, v.y, v.z});
    return int(vertices.size() / 3) - 1;
  }
  /// A triangle wound so that Recast sees its normal where `up` points.
  void Triangle(const Vector3& a, const Vector3& b, const Vector3& c, unsigned char area) {
    // For example a = (0,0,0), b = (1,0,0), c = (0,0,1) gives the normal (0,-1,0), so the triangle
    // is stored as a, c, b. A vertical triangle has a normal with y = 0 and keeps its order.
    const Vector3 normal = glm::cross(b - a, c - a);
    // Recast's normal is cross(v1 - v0, v2 - v0) in its own right-handed sense: up must come out positive.
    const bool flip = normal.y < 0;
    const int ia = Vertex(a), ib = Vertex(flip ? c : b), ic = Vertex(flip ? b : c);
    triangles.insert(triangles.end(), {ia, ib, ic});
    areas.push_back(area);
  }
};

// The bits of a corner's index choose its side: bit 0 for x, bit 1 for y, bit 2 for z. Corner 5
// (binary 101) is thus at high x, low y, high z. `TopFace` and `Solid` pick their faces by this
// numbering. A box gets its own rotated corners; a sphere or capsule is replaced by its
// world-aligned bounding box.
void Corners(const WorldShape& shape, Vector3 (&corners)[8]) {
  Vector3 half = shape.halfExtents;
  if (shape.type != ShapeType::Box) {
    Vector3 min, max;
    shape.Bounds(min, max);
    for (int i = 0; i < 8; ++i) {
      corners[i] = Vector3(i & 1 ? max.x : min.x, i & 2 ? max.y : min.y, i & 4 ? max.z : min.z);
    }
    return;
  }
  for (int i = 0; i < 8; ++i) {
    const Vector3 local(i & 1 ? half.x : -half.x, i & 2 ? half.y : -half.y, i & 4 ? half.z : -half.z);
    corners[i] = shape.center + shape.rotation * local;
  }
}

/// The face of the box whose normal points most upward, as two triangles.
void TopFace(const WorldShape& shape, Geometry& geometry) {
  Vector3 corners[8];
  Corners(shape, corners);
  // The corners of a sphere or capsule are already aligned with the world, so the shape's own
  // rotation must not take part in choosing the face.
  const Quaternion rotation = shape.type == ShapeType::Box ? shape.rotation : Quaternion(1, 0, 0, 0);
  int axis = 1;
  // An absolute value is at least 0, so the first axis beats -2 and `axis` and `side` are set from
  // a real direction.
  float best = -2, side = 1;
  for (int i = 0; i < 3; ++i) {
    Vector3 unit(0);
    unit[i] = 1;
    const float up = (rotation * unit).y;
    if (std::abs(up) > best) {
      best = std::abs(up);
      axis = i;
      side = up > 0 ? 1.0f : -1.0f;
    }
  }
  std::vector<Vector3> face;
  // An upright box has axis 1 and side 1, so the bit is 2 and corners 3, 2, 7 and 6 are taken.
  // Turned upside down, its side is -1 and the corners without that bit are taken: 0, 1, 4 and 5.
  const int bit = 1 << axis;
  for (int i : {0, 1, 3, 2, 4, 5, 7, 6}) {
    if (bool(i & bit) == (side > 0)) face.push_back(corners[i]);
  }
  // Order the four corners round the face.
  const Vector3 middle = (face[0] + face[1] + face[2] + face[3]) * 0.25f;
  // Sorting by angle about the middle, seen from above, makes neighbours in the list neighbours on
  // the face. The two triangles below then share the diagonal from 0 to 2 and cover the face
  // without overlapping.
  std::sort(face.begin(), face.end(), [&](const Vector3& a, const Vector3& b) {
    return std::atan2(a.z - middle.z, a.x - middle.x) < std::atan2(b.z - middle.z, b.x - middle.x);
  });
  geometry.Triangle(face[0], face[1], face[2], RC_WALKABLE_AREA);
  geometry.Triangle(face[0], face[2], face[3], RC_WALKABLE_AREA);
}

// Adds the six sides with the null area: they fill space in the height field, but do not count as
// ground to walk on.
void Solid(const WorldShape& shape, Geometry& geometry) {
  Vector3 c[8];
  Corners(shape, c);
  // Successive corners in a row differ in one bit, so each row runs round the edge of its face.
  // Changing the order to 0, 1, 2, 3 would make the two triangles cross.
  static const int kFaces[6][4] = {{0, 1, 3, 2}, {4, 5, 7, 6}, {0, 1, 5, 4},
                                   {2, 3, 7, 6}, {0, 2, 6, 4}, {1, 3, 7, 5}};
  for (const auto& f : kFaces) {
    geometry.Triangle(c[f[0]], c[f[1]], c[f[2]], RC_NULL_AREA);
    geometry.Triangle(c[f[0]], c[f[2]], c[f[3]], RC_NULL_AREA);
  }
}

/// The footprint of an obstacle as a convex polygon on the ground, counter-clockwise.
std::vector<float> Footprint(const WorldShape& shape) {
  Vector3 c[8];
  Corners(shape, c);
  // The convex hull of the corners seen from above (gift wrapping over eight points).
  std::vector<Vector2> points;
  // The y of these points holds the world's z.
  for (const Vector3& p : c) points.emplace_back(p.x, p.z);
  std::sort(points.begin(), points.end(),
            [](const Vector2& a, const Vector2& b) { return a.x != b.x ? a.x < b.x : a.y < b.y; });
  auto cross = [](const Vector2& o, const Vector2& a, const Vector2& b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
  };
  std::vector<Vector2> hull;
  // The first pass walks the sorted points forwards along one side of the hull, the second walks
  // them backwards along the other. A point that makes no left turn is dropped, which also removes
  // duplicates: an upright box gives every ground point twice, yet ends with four. `start` keeps
  // the second pass from removing points of the first.
  for (int pass = 0; pass < 2; ++pass) {
    const size_t start = hull.size();
    for (size_t i = 0; i < points.size(); ++i) {
      const Vector2& p = pass == 0 ? points[i] : points[points.size() - 1 - i];
      while (hull.size() >= start + 2 && cross(hull[hull.size() - 2], hull.back(), p) <= 0) hull.pop_back();
      hull.push_back(p);
    }
    // The last point of a pass is the first of the other one, so it is left out here.
    hull.pop_back();
  }
  std::vector<float> polygon;
  // The height is a filler: Recast reads x and z from the polygon and takes the vertical range as
  // separate arguments.
  for (const Vector2& p : hull) polygon.insert(polygon.end(), {p.x, 0, p.y});
  return polygon;
}

// Frees Recast's intermediate results on whichever return ends the bake. The pointers start as
// null, which the free functions accept, so an early exit needs no special care.
struct Owned {
  rcHeightfield* solid = nullptr;
  rcCompactHeightfield* compact = nullptr;
  rcContourSet* contours = nullptr;
  rcPolyMesh* mesh = nullptr;
  rcPolyMeshDetail* detail = nullptr;
  ~Owned() {
    rcFreeHeightField(solid);
    rcFreeCompactHeightfield(compact);
    rcFreeContourSet(contours);
    rcFreePolyMesh(mesh);
    rcFreePolyMeshDetail(detail);
  }
};

/// Whether a collider of a tree that is not in the world would move with a body.
bool UnderBody(const Collider& collider) {
  // Looks at the collider's own object first, then at its ancestors. It asks whether the body is
  // enabled, where `attachedRigidbody` asks for a physics record, which a tree outside the world
  // does not have.
  for (const Transform* at = &collider.transform(); at; at = at->parent()) {
    const Rigidbody* body = at->sceneObject().GetComponent<Rigidbody>();
    if (body && body->enabled()) return true;
  }
  return false;
}

}  // namespace

// Collects static colliders, turns them into triangles, then runs Recast's stages in order and
// hands the result to Detour. Null means either a failure, mostly logged, or simply that there is
// nothing to walk on, which is not logged.
std::shared_ptr<BakedNavMesh> BakeNavMesh(LayerMask floorLayers, LayerMask obstacleLayers,
                                          std::span<SceneObject* const> roots) {
  std::vector<Collider*> colliders;
  if (roots.empty()) {
    for (Collider* collider : SceneObject::FindObjectsOfType<Collider>()) {
      if (collider->isActiveAndEnabled() && !collider->isTrigger() && !collider->attachedRigidbody())
        colliders.push_back(collider);
    }
  } else {
    for (SceneObject* root : roots) {
      for (Collider* collider : root->GetComponentsInChildren<Collider>(true)) {
        if (collider->enabled() && !collider->isTrigger() && !UnderBody(*collider))
          colliders.push_back(collider);
      }
    }
  }
  Geometry geometry;
  std::vector<WorldShape> obstacles;
  Vector3 min(1e30f), max(-1e30f);
  bool anyFloor = false;
  for (Collider* collider : colliders) {
    const int layer = collider->sceneObject().layer();
    // Loaded colliders are taken where the physics world last placed them; colliders of the given
    // trees are computed from their transforms.
    const WorldShape shape = roots.empty() ? collider->worldShape() : collider->ComputeWorldShape();
    Vector3 low, high;
    shape.Bounds(low, high);
    // A layer in both masks counts as floor, because the floor test comes first.
    if (floorLayers.Contains(layer)) {
      TopFace(shape, geometry);
      min = glm::min(min, low);
      max = glm::max(max, high);
      anyFloor = true;
    } else if (obstacleLayers.Contains(layer)) {
      Solid(shape, geometry);
      obstacles.push_back(shape);
      // Obstacles raise the ceiling of the grid but do not widen it, so the parts of an obstacle
      // beyond the padded floors are clipped away.
      max.y = std::max(max.y, high.y);
    }
  }
  if (!anyFloor) return nullptr;
  min -= Vector3(kPadding, kPadding, kPadding);
  // Upwards the padding is the agent's height, which leaves standing room above the highest shape.
  max += Vector3(kPadding, NavMesh::kAgentHeight, kPadding);

  rcConfig config{};
  config.cs = NavMesh::kCellSize;
  config.ch = NavMesh::kCellHeight;
  config.walkableSlopeAngle = 45;
  // Recast wants these three in cells, and the rounding is cautious: a height or radius of 2.5
  // cells becomes 3, while a climb of 2.5 cells becomes 2.
  config.walkableHeight = int(std::ceil(NavMesh::kAgentHeight / config.ch));
  config.walkableClimb = int(std::floor(NavMesh::kAgentClimb / config.ch));
  config.walkableRadius = int(std::ceil(NavMesh::kAgentRadius / config.cs));
  // Twelve metres, expressed in cells. The region areas below are in cells too: 64 as the minimum
  // and 400 as the size under which regions may be merged.
  config.maxEdgeLen = int(12 / config.cs);
  config.maxSimplificationError = 1.3f;
  config.minRegionArea = 8 * 8;
  config.mergeRegionArea = 20 * 20;
  // Six is the most vertices Detour accepts in a polygon.
  config.maxVertsPerPoly = 6;
  config.detailSampleDist = config.cs * 6;
  config.detailSampleMaxError = config.ch;
  rcVcopy(config.bmin, &min.x);
  rcVcopy(config.bmax, &max.x);
  rcCalcGridSize(config.bmin, config.bmax, config.cs, &config.width, &config.height);

  // False turns off Recast's own logging and timing; failures are reported through `Log::Error`
  // below.
  rcContext context(false);
  Owned owned;
  owned.solid = rcAllocHeightfield();
  if (!owned.solid || !rcCreateHeightfield(&context, *owned.solid, config.width, config.height, config.bmin,
                                           config.bmax, config.cs, config.ch)) {
    Log::Error("The navigation mesh could not be baked: no memory for the height field");
    return nullptr;
  }
  const int vertexCount = int(geometry.vertices.size() / 3);
  const int triangleCount = int(geometry.areas.size());
  // The climb is also the merge threshold: where spans overlap and their tops differ by no more
  // than this, the walkable area wins. A null area from an obstacle can therefore be lost here,
  // and the footprints are marked again later.
  if (!rcRasterizeTriangles(&context, geometry.vertices.data(), vertexCount, geometry.triangles.data(),
                            geometry.areas.data(), triangleCount, *owned.solid, config.walkableClimb)) {
    Log::Error("The navigation mesh could not be baked: rasterising failed");
    return nullptr;
  }
  // This filter makes low steps walkable, and the next two take ledges and cramped places away.
  // Run last, it could bring back spans the others had rejected.
  rcFilterLowHangingWalkableObstacles(&context, config.walkableClimb, *owned.solid);
  rcFilterLedgeSpans(&context, config.walkableHeight, config.walkableClimb, *owned.solid);
  rcFilterWalkableLowHeightSpans(&context, config.walkableHeight, *owned.solid);

  owned.compact = rcAllocCompactHeightfield();
  if (!owned.compact || !rcBuildCompactHeightfield(&context, config.walkableHeight, config.walkableClimb,
                                                   *owned.solid, *owned.compact)) {
    Log::Error("The navigation mesh could not be baked: compacting failed");
    return nullptr;
  }
  // Must come before the erosion, which then keeps the agent's radius clear of the footprints as
  // well. The range starts one climb below the obstacle, to reach a floor lying slightly under its
  // base.
  for (const WorldShape& obstacle : obstacles) {
    Vector3 low, high;
    obstacle.Bounds(low, high);
    const std::vector<float> polygon = Footprint(obstacle);
    rcMarkConvexPolyArea(&context, polygon.data(), int(polygon.size() / 3), low.y - NavMesh::kAgentClimb,
                         high.y, RC_NULL_AREA, *owned.compact);
  }
  // Monotone regions: a fifth of the watershed's time, at the price of longer, thinner polygons.
  if (!rcErodeWalkableArea(&context, config.walkableRadius, *owned.compact) ||
      !rcBuildRegionsMonotone(&context, *owned.compact, 0, config.minRegionArea, config.mergeRegionArea)) {
    Log::Error("The navigation mesh could not be baked: regions failed");
    return nullptr;
  }
  owned.contours = rcAllocContourSet();
  owned.mesh = rcAllocPolyMesh();
  owned.detail = rcAllocPolyMeshDetail();
  if (!rcBuildContours(&context, *owned.compact, config.maxSimplificationError, config.maxEdgeLen,
                       *owned.contours) ||
      !rcBuildPolyMesh(&context, *owned.contours, config.maxVertsPerPoly, *owned.mesh) ||
      !rcBuildPolyMeshDetail(&context, *owned.mesh, *owned.compact, config.detailSampleDist,
                             config.detailSampleMaxError, *owned.detail)) {
    Log::Error("The navigation mesh could not be baked: polygons failed");
    return nullptr;
  }
  if (owned.mesh->npolys == 0) return nullptr;
  for (int i = 0; i < owned.mesh->npolys; ++i) {
    owned.mesh->flags[i] = owned.mesh->areas[i] == RC_WALKABLE_AREA ? kWalkableFlag : 0;
  }

  dtNavMeshCreateParams params{};
  // These pointers borrow from `owned`. Detour copies what it needs into `data`, so the Recast
  // results may be freed when the function returns.
  params.verts = owned.mesh->verts;
  params.vertCount = owned.mesh->nverts;
  params.polys = owned.mesh->polys;
  params.polyAreas = owned.mesh->areas;
  params.polyFlags = owned.mesh->flags;
  params.polyCount = owned.mesh->npolys;
  params.nvp = owned.mesh->nvp;
  params.detailMeshes = owned.detail->meshes;
  params.detailVerts = owned.detail->verts;
  params.detailVertsCount = owned.detail->nverts;
  params.detailTris = owned.detail->tris;
  params.detailTriCount = owned.detail->ntris;
  // Detour takes these in metres, unlike the cell counts in `config`.
  params.walkableHeight = NavMesh::kAgentHeight;
  params.walkableRadius = NavMesh::kAgentRadius;
  params.walkableClimb = NavMesh::kAgentClimb;
  rcVcopy(params.bmin, owned.mesh->bmin);
  rcVcopy(params.bmax, owned.mesh->bmax);
  params.cs = config.cs;
  params.ch = config.ch;
  params.buildBvTree = true;
  unsigned char* data = nullptr;
  int size = 0;
  if (!dtCreateNavMeshData(&params, &data, &size)) {
    Log::Error("The navigation mesh could not be baked: the level is too large for one tile");
    return nullptr;
  }
  auto baked = std::make_shared<BakedNavMesh>();
  baked->mesh.reset(dtAllocNavMesh());
  baked->query.reset(dtAllocNavMeshQuery());
  // With this flag the mesh owns `data` once `init` succeeds and frees it with itself. Until then
  // it belongs to this function, hence the `dtFree` on failure.
  if (!baked->mesh || dtStatusFailed(baked->mesh->init(data, size, DT_TILE_FREE_DATA))) {
    dtFree(data);
    Log::Error("The navigation mesh could not be baked: Detour refused the data");
    return nullptr;
  }
  // The query keeps a pointer to the mesh, so both live in the same `BakedNavMesh`. The 2048
  // search nodes bound how much of the mesh one path search can explore.
  if (dtStatusFailed(baked->query->init(baked->mesh.get(), 2048))) return nullptr;
  baked->floorLayers = floorLayers;
  baked->polygons = owned.mesh->npolys;
  return baked;
}

}  // namespace engine
