#pragma once
// The physics world as game code sees it: settings, the collision matrix of layers, stepping by hand,
// and queries. Queries are exact for boxes, spheres and capsules, see the world as of the last step (or
// SyncTransforms), and ignore every collider that they start inside.

#include <limits>
#include <span>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/core/type_registry.h"

namespace engine {

class Collider;
class Rigidbody;
class Transform;

ENGINE_ENUM(QueryTriggerInteraction, int, UseGlobal = 0, Ignore, Collide)

struct RaycastHit {
  Ref<Collider> collider;
  Vector3 point{0};
  Vector3 normal{0};   // the surface's outward normal at the point
  float distance = 0;  // metres along the cast

  Transform* transform() const;
  Rigidbody* rigidbody() const;
};

class Physics {
 public:
  static constexpr int kIgnoreRaycastLayer = 2;
  static constexpr int kAllLayers = ~0;
  static constexpr int kDefaultRaycastLayers = ~(1 << kIgnoreRaycastLayer);
  static constexpr float kInfinity = std::numeric_limits<float>::infinity();

  static Vector3 gravity();
  static void setGravity(const Vector3& gravity);
  /// While on, the frame loop steps the world every 0.02 s; while off, only Simulate does.
  static bool autoSimulation();
  static void setAutoSimulation(bool on);
  /// Whether queries see triggers when they ask to use the global setting (default true).
  static bool queriesHitTriggers();
  static void setQueriesHitTriggers(bool hit);

  /// Advances the world by one step of `seconds` and reports contacts.
  static void Simulate(float seconds);
  /// Takes transforms that game code moved since the last step into the world now.
  static void SyncTransforms();

  static void IgnoreLayerCollision(int layer1, int layer2, bool ignore = true);
  static bool GetIgnoreLayerCollision(int layer1, int layer2);

  static bool Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit,
                      float maxDistance = kInfinity, int layerMask = kDefaultRaycastLayers,
                      QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  static bool Raycast(const Vector3& origin, const Vector3& direction, float maxDistance = kInfinity,
                      int layerMask = kDefaultRaycastLayers,
                      QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  /// Every collider along the ray, nearest first.
  static std::vector<RaycastHit> RaycastAll(
      const Vector3& origin, const Vector3& direction, float maxDistance = kInfinity,
      int layerMask = kDefaultRaycastLayers,
      QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  /// As RaycastAll into the caller's buffer, without allocating; returns how many were written.
  static int RaycastNonAlloc(const Vector3& origin, const Vector3& direction, std::span<RaycastHit> results,
                             float maxDistance = kInfinity, int layerMask = kDefaultRaycastLayers,
                             QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  /// Sweeps a sphere: the hit's distance is how far its centre travelled, the point is where it touched.
  static bool SphereCast(const Vector3& origin, float radius, const Vector3& direction, RaycastHit& hit,
                         float maxDistance = kInfinity, int layerMask = kDefaultRaycastLayers,
                         QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  /// Whether the sphere meets anything on its way; cheaper than asking for the nearest hit.
  static bool SphereCast(const Vector3& origin, float radius, const Vector3& direction,
                         float maxDistance = kInfinity, int layerMask = kDefaultRaycastLayers,
                         QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  static bool BoxCast(const Vector3& center, const Vector3& halfExtents, const Vector3& direction,
                      RaycastHit& hit, const Quaternion& orientation = Quaternion(1, 0, 0, 0),
                      float maxDistance = kInfinity, int layerMask = kDefaultRaycastLayers,
                      QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  /// The colliders that touch the sphere or box, in the order of their layers and creation.
  static std::vector<Collider*> OverlapSphere(
      const Vector3& position, float radius, int layerMask = kAllLayers,
      QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  static int OverlapSphereNonAlloc(const Vector3& position, float radius, std::span<Collider*> results,
                                   int layerMask = kAllLayers,
                                   QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  static std::vector<Collider*> OverlapBox(
      const Vector3& center, const Vector3& halfExtents,
      const Quaternion& orientation = Quaternion(1, 0, 0, 0), int layerMask = kAllLayers,
      QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  static bool CheckSphere(const Vector3& position, float radius, int layerMask = kDefaultRaycastLayers,
                          QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

  /// How far drawing is between the last step and the next: 0 … 1.
  static float interpolationFactor();
};

}  // namespace engine
