/*
 * Answers game code's casts and overlap queries, and passes its physics settings on to the one
 * PhysicsWorld. Casts share a path: Usable and Direction turn bad input away, a walk over the
 * world offers candidate colliders, and a geometry test decides about each. Nearest shortens its
 * reach with every hit, Any stops at the first one, and CollectRay gathers and sorts them all.
 * Overlaps collect records through CollectOverlaps, while CheckSphere only needs a yes or no. The
 * buffers behind Scratch and Found are shared between calls, so their contents last only until the
 * next query that uses them.
 */
#include "engine/physics/physics.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/physics_world_private.h"
#include "engine/physics/rigidbody.h"

namespace engine {
namespace {

bool Finite(const Vector3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

/// A unit direction, or nothing. NaN is always reported; a zero direction, which game code passes on
/// purpose when it has nowhere to look, is reported once a run.
std::optional<Vector3> Direction(const Vector3& direction, const char* query) {
  if (!Finite(direction)) {
    Log::Warningf("{}: a direction that is not a number was refused", query);
    return std::nullopt;
  }
  const float length = glm::length(direction);
  // The test comes before the division below, which would blow up on a length at or near zero.
  if (length < 1e-6f) {
    PhysicsWorld& world = PhysicsWorld::Get();
    if (!world.warnedZeroDirection) {
      world.warnedZeroDirection = true;
      Log::Warningf("{}: a zero direction finds nothing (reported once)", query);
    }
    return std::nullopt;
  }
  // Unit length makes distances along the cast world distances: with (0, 0, 5) passed through as
  // it is, a surface 3 m away would be met at 0.6.
  return direction / length;
}

// Checks what a query is given besides its direction. An infinite maxDistance is fine, NaN is
// refused with a warning, and a negative one makes the query find nothing without a word in the
// log. Overlaps have no distance and pass 0, which is accepted.
bool Usable(const Vector3& point, float size, float maxDistance, const char* query) {
  if (!Finite(point) || !std::isfinite(size) || size < 0 || std::isnan(maxDistance)) {
    Log::Warningf("{}: a position, size or distance that is not a number was refused", query);
    return false;
  }
  return maxDistance >= 0;
}

// Only UseGlobal consults the world's switch; Ignore and Collide decide for the one query,
// whatever the switch says.
bool SeesTriggers(QueryTriggerInteraction triggers) {
  if (triggers == QueryTriggerInteraction::UseGlobal) return PhysicsWorld::Get().queriesHitTriggers;
  return triggers == QueryTriggerInteraction::Collide;
}

// The collider goes in as a Ref rather than a raw pointer, which is why the accessors of
// RaycastHit check it again each time they are used.
RaycastHit MakeHit(const ColliderRecord& record, const CastResult& cast) {
  RaycastHit hit;
  hit.collider = Ref<Collider>(record.collider);
  hit.point = cast.point;
  hit.normal = cast.normal;
  hit.distance = cast.distance;
  return hit;
}

// Half size of the world-aligned box around a rotated one: each axis of the box adds its absolute
// components, scaled by its half extent. Half extents (1, 2, 3) turned 90 degrees about z give (2,
// 1, 3).
Vector3 BoxExtent(const OrientedBox& box) {
  const glm::mat3 m = glm::mat3_cast(box.rotation);
  return glm::abs(m[0]) * box.halfExtents.x + glm::abs(m[1]) * box.halfExtents.y +
         glm::abs(m[2]) * box.halfExtents.z;
}

/// The nearest hit of a cast whose test `cast(record, limit)` is exact for one collider.
template <typename Cast>
bool Nearest(const Vector3& origin, const Vector3& direction, float maxDistance, const Vector3& extent,
             int layerMask, bool triggers, RaycastHit& hit, Cast&& cast) {
  const ColliderRecord* best = nullptr;
  CastResult bestCast;
  // The limit starts at maxDistance and drops to each accepted hit, so later colliders are tested
  // only up to the best distance so far. Hits at 9, 4 and 6 leave it at 9, then 4, and the one at
  // 6 is rejected.
  float limit = maxDistance;
  PhysicsWorld::Get().ForEachAlong(origin, direction, maxDistance, extent, layerMask,
                                   [&](ColliderRecord& record) {
                                     if (record.trigger && !triggers) return;
                                     std::optional<CastResult> result = cast(record, limit);
                                     if (!result || result->distance > limit) return;
                                     // At equal distance the collider registered first wins, so
                                     // the answer does not depend on the order of the walk. With
                                     // order 5 already found at 4 m, order 2 at 4 m replaces it,
                                     // but order 8 does not.
                                     if (best && result->distance == limit && record.order > best->order)
                                       return;
                                     best = &record;
                                     bestCast = *result;
                                     limit = result->distance;
                                   });
  if (!best) return false;
  hit = MakeHit(*best, bestCast);
  return true;
}

/// Whether a cast whose test `cast(record, limit)` is exact for one collider hits anything: the walk
/// stops at the first hit, which need not be the nearest.
template <typename Cast>
bool Any(const Vector3& origin, const Vector3& direction, float maxDistance, const Vector3& extent,
         int layerMask, bool triggers, Cast&& cast) {
  // Returning true from the callback ends the walk; a trigger the query may not see returns false,
  // so the search goes on past it.
  return PhysicsWorld::Get().AnyAlong(origin, direction, maxDistance, extent, layerMask,
                                      [&](ColliderRecord& record) {
                                        if (record.trigger && !triggers) return false;
                                        // The limit stays at maxDistance here, because any hit
                                        // within reach settles the question and no best one is
                                        // tracked.
                                        std::optional<CastResult> result = cast(record, maxDistance);
                                        return result && result->distance <= maxDistance;
                                      });
}

// Shared by all calls of RaycastNonAlloc without a lock, so two of them must not run at the same
// time.
std::vector<RaycastHit>& Scratch() {
  static std::vector<RaycastHit> hits;  // reused: the non-allocating forms allocate only while warming up
  return hits;
}

void CollectRay(const Vector3& origin, const Vector3& direction, float maxDistance, int layerMask,
                bool triggers, std::vector<RaycastHit>& hits) {
  // The vector may be the reused one from Scratch, still filled by the query before; clearing it
  // keeps its capacity.
  hits.clear();
  std::vector<uint64_t> orders;
  PhysicsWorld::Get().ForEachAlong(
      origin, direction, maxDistance, Vector3(0), layerMask, [&](ColliderRecord& record) {
        if (record.trigger && !triggers) return;
        // Each collider adds at most one hit, tested against the full distance, since nearer hits
        // must not hide those behind them.
        if (auto result = geometry::Ray(record.world, origin, direction, maxDistance))
          hits.push_back(MakeHit(record, *result));
      });
  // The walk does not promise any order by distance. The sort is stable, so hits at the same
  // distance stay in the order in which the walk met them.
  std::stable_sort(hits.begin(), hits.end(),
                   [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
}

template <typename Test>
void CollectOverlaps(const Vector3& min, const Vector3& max, int layerMask, bool triggers, Test&& test,
                     std::vector<const ColliderRecord*>& found) {
  found.clear();
  // The axis-aligned box is only a coarse filter; `test` then decides with the real shapes, so a
  // collider near a corner of the box but outside the sphere is dropped.
  PhysicsWorld::Get().ForEachInBox(min, max, layerMask, [&](ColliderRecord& record) {
    if (record.trigger && !triggers) return;
    if (test(record)) found.push_back(&record);
  });
  // Sorting by order of registration makes the result repeatable, and decides which colliders
  // survive when a caller's buffer is too small.
  std::sort(found.begin(), found.end(),
            [](const ColliderRecord* a, const ColliderRecord* b) { return a->order < b->order; });
}

// Holds raw pointers to records, which go stale when a collider is removed. The callers therefore
// copy out the colliders straight away and never keep the list.
std::vector<const ColliderRecord*>& Found() {
  static std::vector<const ColliderRecord*> found;
  return found;
}

}  // namespace

// Null when the hit names no collider, or one that its Ref no longer finds; rigidbody() and the
// accessors of Collision follow the same rule.
Transform* RaycastHit::transform() const {
  Collider* c = collider.get();
  return c ? &c->transform() : nullptr;
}

Rigidbody* RaycastHit::rigidbody() const {
  Collider* c = collider.get();
  // Asked of the collider now, not stored at the time of the cast; null for a collider without a
  // body.
  return c ? c->attachedRigidbody() : nullptr;
}

SceneObject* Collision::sceneObject() const {
  Collider* c = collider.get();
  return c ? &c->sceneObject() : nullptr;
}

Transform* Collision::transform() const {
  Collider* c = collider.get();
  return c ? &c->transform() : nullptr;
}

Vector3 Physics::gravity() { return PhysicsWorld::Get().gravity(); }

void Physics::setGravity(const Vector3& gravity) {
  // A NaN gravity would reach every body's velocity within a step, so the old value is kept
  // instead.
  if (!Finite(gravity)) {
    Log::Warning("A gravity that is not a number was refused");
    return;
  }
  PhysicsWorld::Get().SetGravity(gravity);
}

bool Physics::autoSimulation() { return PhysicsWorld::Get().autoSimulation; }
void Physics::setAutoSimulation(bool on) { PhysicsWorld::Get().autoSimulation = on; }
bool Physics::queriesHitTriggers() { return PhysicsWorld::Get().queriesHitTriggers; }
void Physics::setQueriesHitTriggers(bool hit) { PhysicsWorld::Get().queriesHitTriggers = hit; }
float Physics::interpolationFactor() {
  // Exists is asked first because Get would create a world just to answer; without one the factor
  // is 0.
  return PhysicsWorld::Exists() ? PhysicsWorld::Get().interpolation : 0;
}

void Physics::Simulate(float seconds) {
  // Written as a negated positive test so that NaN, which fails every comparison, is refused along
  // with zero, negative and infinite steps.
  if (!(std::isfinite(seconds) && seconds > 0)) {
    Log::Warning("Physics::Simulate needs a step of more than 0 seconds");
    return;
  }
  PhysicsWorld::Get().Step(seconds);
}

void Physics::SyncTransforms() { PhysicsWorld::Get().Sync(); }

void Physics::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
  // Layers index an array and are shifted into 32-bit rows, so a number outside 0 to 31 must stop
  // here. GetIgnoreLayerCollision answers false for the same numbers, without a warning.
  if (layer1 < 0 || layer2 < 0 || layer1 >= LayerMask::kLayerCount || layer2 >= LayerMask::kLayerCount) {
    Log::Warningf("IgnoreLayerCollision: layers are 0 to 31, not {} and {}", layer1, layer2);
    return;
  }
  PhysicsWorld::Get().SetIgnored(layer1, layer2, ignore);
}

bool Physics::GetIgnoreLayerCollision(int layer1, int layer2) {
  if (layer1 < 0 || layer2 < 0 || layer1 >= LayerMask::kLayerCount || layer2 >= LayerMask::kLayerCount)
    return false;
  return PhysicsWorld::Get().ignored(layer1, layer2);
}

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit, float maxDistance,
                      int layerMask, QueryTriggerInteraction triggers) {
  if (!Usable(origin, 0, maxDistance, "Raycast")) return false;
  auto d = Direction(direction, "Raycast");
  if (!d) return false;
  // A ray has no width, hence the zero extent; the wider casts pass their half size there.
  return Nearest(
      origin, *d, maxDistance, Vector3(0), layerMask, SeesTriggers(triggers), hit,
      [&](const ColliderRecord& r, float limit) { return geometry::Ray(r.world, origin, *d, limit); });
}

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, int layerMask,
                      QueryTriggerInteraction triggers) {
  if (!Usable(origin, 0, maxDistance, "Raycast")) return false;
  auto d = Direction(direction, "Raycast");
  if (!d) return false;
  return Any(origin, *d, maxDistance, Vector3(0), layerMask, SeesTriggers(triggers),
             [&](const ColliderRecord& r, float limit) { return geometry::Ray(r.world, origin, *d, limit); });
}

std::vector<RaycastHit> Physics::RaycastAll(const Vector3& origin, const Vector3& direction,
                                            float maxDistance, int layerMask,
                                            QueryTriggerInteraction triggers) {
  std::vector<RaycastHit> hits;
  if (!Usable(origin, 0, maxDistance, "RaycastAll")) return hits;
  auto d = Direction(direction, "RaycastAll");
  if (!d) return hits;
  CollectRay(origin, *d, maxDistance, layerMask, SeesTriggers(triggers), hits);
  return hits;
}

int Physics::RaycastNonAlloc(const Vector3& origin, const Vector3& direction, std::span<RaycastHit> results,
                             float maxDistance, int layerMask, QueryTriggerInteraction triggers) {
  if (!Usable(origin, 0, maxDistance, "RaycastNonAlloc")) return 0;
  auto d = Direction(direction, "RaycastNonAlloc");
  if (!d) return 0;
  std::vector<RaycastHit>& hits = Scratch();
  CollectRay(origin, *d, maxDistance, layerMask, SeesTriggers(triggers), hits);
  // The hits are sorted, so what does not fit is the farthest: 5 hits and room for 3 write the
  // nearest 3 and return 3, not 5.
  const size_t count = std::min(hits.size(), results.size());
  std::copy_n(hits.begin(), count, results.begin());
  return int(count);
}

bool Physics::SphereCast(const Vector3& origin, float radius, const Vector3& direction, RaycastHit& hit,
                         float maxDistance, int layerMask, QueryTriggerInteraction triggers) {
  if (!Usable(origin, radius, maxDistance, "SphereCast")) return false;
  auto d = Direction(direction, "SphereCast");
  if (!d) return false;
  // The radius widens the walk on all three axes, so that it also offers colliders which the
  // sphere grazes while its centre line misses them.
  return Nearest(origin, *d, maxDistance, Vector3(radius), layerMask, SeesTriggers(triggers), hit,
                 [&](const ColliderRecord& r, float limit) {
                   return geometry::Sphere(r.world, origin, radius, *d, limit);
                 });
}

bool Physics::SphereCast(const Vector3& origin, float radius, const Vector3& direction, float maxDistance,
                         int layerMask, QueryTriggerInteraction triggers) {
  if (!Usable(origin, radius, maxDistance, "SphereCast")) return false;
  auto d = Direction(direction, "SphereCast");
  if (!d) return false;
  return Any(origin, *d, maxDistance, Vector3(radius), layerMask, SeesTriggers(triggers),
             [&](const ColliderRecord& r, float limit) {
               return geometry::Sphere(r.world, origin, radius, *d, limit);
             });
}

bool Physics::BoxCast(const Vector3& center, const Vector3& halfExtents, const Vector3& direction,
                      RaycastHit& hit, const Quaternion& orientation, float maxDistance, int layerMask,
                      QueryTriggerInteraction triggers) {
  if (!Usable(center, 0, maxDistance, "BoxCast") || !Finite(halfExtents)) return false;
  auto d = Direction(direction, "BoxCast");
  if (!d) return false;
  // The rotation is normalised because turning a quaternion into a matrix assumes unit length, and
  // abs makes half extents of (-1, 2, 3) mean the same box as (1, 2, 3).
  const OrientedBox box{center, glm::normalize(orientation), glm::abs(halfExtents)};
  return Nearest(
      center, *d, maxDistance, BoxExtent(box), layerMask, SeesTriggers(triggers), hit,
      [&](const ColliderRecord& r, float limit) { return geometry::Box(r.world, box, *d, limit); });
}

std::vector<Collider*> Physics::OverlapSphere(const Vector3& position, float radius, int layerMask,
                                              QueryTriggerInteraction triggers) {
  std::vector<Collider*> result;
  if (!Usable(position, radius, 0, "OverlapSphere")) return result;
  auto& found = Found();
  CollectOverlaps(
      position - Vector3(radius), position + Vector3(radius), layerMask, SeesTriggers(triggers),
      [&](const ColliderRecord& r) { return geometry::OverlapsSphere(r.world, position, radius); }, found);
  for (const ColliderRecord* record : found) result.push_back(record->collider);
  return result;
}

int Physics::OverlapSphereNonAlloc(const Vector3& position, float radius, std::span<Collider*> results,
                                   int layerMask, QueryTriggerInteraction triggers) {
  if (!Usable(position, radius, 0, "OverlapSphereNonAlloc")) return 0;
  auto& found = Found();
  CollectOverlaps(
      position - Vector3(radius), position + Vector3(radius), layerMask, SeesTriggers(triggers),
      [&](const ColliderRecord& r) { return geometry::OverlapsSphere(r.world, position, radius); }, found);
  // The sort by order has put the earliest registered colliders first; those beyond the buffer are
  // dropped, and the count returned covers only what was written.
  const size_t count = std::min(found.size(), results.size());
  for (size_t i = 0; i < count; ++i) results[i] = found[i]->collider;
  return int(count);
}

std::vector<Collider*> Physics::OverlapBox(const Vector3& center, const Vector3& halfExtents,
                                           const Quaternion& orientation, int layerMask,
                                           QueryTriggerInteraction triggers) {
  std::vector<Collider*> result;
  if (!Usable(center, 0, 0, "OverlapBox") || !Finite(halfExtents)) return result;
  const OrientedBox box{center, glm::normalize(orientation), glm::abs(halfExtents)};
  // The walk takes a box along the world axes, so the turned box is bounded first and OverlapsBox
  // then tests the real one.
  const Vector3 extent = BoxExtent(box);
  auto& found = Found();
  CollectOverlaps(
      center - extent, center + extent, layerMask, SeesTriggers(triggers),
      [&](const ColliderRecord& r) { return geometry::OverlapsBox(r.world, box); }, found);
  for (const ColliderRecord* record : found) result.push_back(record->collider);
  return result;
}

bool Physics::CheckSphere(const Vector3& position, float radius, int layerMask,
                          QueryTriggerInteraction triggers) {
  if (!Usable(position, radius, 0, "CheckSphere")) return false;
  bool any = false;
  const bool seeTriggers = SeesTriggers(triggers);
  PhysicsWorld::Get().ForEachInBox(position - Vector3(radius), position + Vector3(radius), layerMask,
                                   [&](ColliderRecord& record) {
                                     // The callback returns nothing and so cannot end the walk;
                                     // once one collider touches, the rest skip their exact test.
                                     if (any || (record.trigger && !seeTriggers)) return;
                                     any = geometry::OverlapsSphere(record.world, position, radius);
                                   });
  return any;
}

}  // namespace engine
