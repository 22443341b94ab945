#pragma once
// Exact tests of rays, spheres and boxes against the three collider shapes, in world space. The casts
// report the first touch: the distance travelled, the point on the shape and the shape's outward normal.

#include <optional>

#include "engine/core/math.h"

namespace engine {

enum class ShapeType { Box, Sphere, Capsule };

/// A collider's shape as placed in the world. A box has `rotation` and `halfExtents`; a sphere only
/// `radius`; a capsule is the segment from `center - axis * halfHeight` to `center + axis * halfHeight`
/// swept by `radius`.
struct WorldShape {
  ShapeType type = ShapeType::Box;
  Vector3 center{0};
  Quaternion rotation{1, 0, 0, 0};
  Vector3 halfExtents{0.5f};
  float radius = 0.5f;
  Vector3 axis{0, 1, 0};  // unit
  float halfHeight = 0;   // half the length of the capsule's inner segment

  Vector3 SegmentA() const { return center - axis * halfHeight; }
  Vector3 SegmentB() const { return center + axis * halfHeight; }
  /// The smallest world box around the shape.
  void Bounds(Vector3& min, Vector3& max) const;
};

struct CastResult {
  float distance = 0;
  Vector3 point{0};
  Vector3 normal{0};
};

/// An oriented box: the caster of a box cast and the query of an overlap.
struct OrientedBox {
  Vector3 center{0};
  Quaternion rotation{1, 0, 0, 0};
  Vector3 halfExtents{0.5f};
};

namespace geometry {

/// The point of the shape nearest to `p` (p itself when it lies inside).
Vector3 ClosestPoint(const WorldShape& shape, const Vector3& p);
bool Contains(const WorldShape& shape, const Vector3& p);

// Casts take a unit direction and stop at `maxDistance`.
std::optional<CastResult> Ray(const WorldShape& shape, const Vector3& origin, const Vector3& direction,
                              float maxDistance);
std::optional<CastResult> Sphere(const WorldShape& shape, const Vector3& origin, float radius,
                                 const Vector3& direction, float maxDistance);
std::optional<CastResult> Box(const WorldShape& shape, const OrientedBox& box, const Vector3& direction,
                              float maxDistance);

bool OverlapsSphere(const WorldShape& shape, const Vector3& center, float radius);
bool OverlapsBox(const WorldShape& shape, const OrientedBox& box);

/// The distance from `p` to the box (0 inside) and the point of the box nearest to it.
float PointBoxDistance(const OrientedBox& box, const Vector3& p, Vector3* closest = nullptr);

}  // namespace geometry
}  // namespace engine
