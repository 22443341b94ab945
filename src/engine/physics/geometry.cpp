/*
 * Computes sweeps, overlaps and nearest points for boxes, spheres and capsules, without shared
 * state. A sphere sweep becomes a ray against the shape grown by the sphere's radius, and a box
 * sweep picks a method per shape: a reversed sphere sweep, separating axes, or stepping by the
 * remaining gap. The sphere and box sweeps first drop starts that already overlap, which the
 * helpers below rely on. Directions must have unit length, because ray parameters are used
 * directly as distances.
 */
#include "engine/physics/geometry.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {
namespace {

constexpr float kInfinity = std::numeric_limits<float>::infinity();
constexpr float kParallel = 1e-9f;
constexpr float kTouch = 1e-4f;  // metres: how near counts as touching in an advancing sweep

Vector3 Abs(const Vector3& v) { return glm::abs(v); }

Vector3 ClosestOnSegment(const Vector3& a, const Vector3& b, const Vector3& p) {
  const Vector3 ab = b - a;
  const float length2 = glm::dot(ab, ab);
  // A capsule without a straight part has both ends in one place; returning it avoids dividing by
  // zero.
  if (length2 < 1e-12f) return a;
  const float s = std::clamp(glm::dot(p - a, ab) / length2, 0.0f, 1.0f);
  return a + ab * s;
}

/// Entry into a box by the slab method, in the box's own space; none when the ray starts inside.
std::optional<CastResult> RayLocalBox(const Vector3& o, const Vector3& d, const Vector3& half,
                                      float maxDistance) {
  // Each axis narrows the stretch of the ray that lies between its two faces; the last slab
  // entered gives the hit face. With half extent 1, an origin at x = -3 and direction +x, the x
  // slab spans 2 to 4, so the hit is at distance 2 on the face x = -1.
  float enter = -kInfinity, exit = kInfinity;
  int enterAxis = -1;
  for (int i = 0; i < 3; ++i) {
    // Along this axis the ray hardly moves, so dividing would blow up. It is either outside the
    // slab for good or not limited by it.
    if (std::abs(d[i]) < kParallel) {
      if (o[i] < -half[i] || o[i] > half[i]) return std::nullopt;
      continue;
    }
    float t0 = (-half[i] - o[i]) / d[i];
    float t1 = (half[i] - o[i]) / d[i];
    if (t0 > t1) std::swap(t0, t1);
    if (t0 > enter) {
      enter = t0;
      enterAxis = i;
    }
    exit = std::min(exit, t1);
    // The ray leaves one slab before it enters another, so it misses the box.
    if (enter > exit) return std::nullopt;
  }
  // A negative entry means the origin is already inside or the box lies behind it.
  if (enterAxis < 0 || enter < 0 || enter > maxDistance) return std::nullopt;
  CastResult result;
  result.distance = enter;
  result.point = o + d * enter;
  result.normal = Vector3(0);
  const float side = d[enterAxis] > 0 ? -1.0f : 1.0f;
  result.normal[enterAxis] = side;
  result.point[enterAxis] = side * half[enterAxis];  // exactly on the face
  // Rounding may push the other two coordinates slightly past the face's edge, so they are pulled
  // back.
  for (int i = 0; i < 3; ++i) {
    if (i != enterAxis) result.point[i] = std::clamp(result.point[i], -half[i], half[i]);
  }
  return result;
}

// Solves t² + 2bt + cc = 0 and takes the smaller root, the near side. Heading straight for a
// centre 5 away with radius 2 gives b = -5, cc = 21, disc = 4 and a distance of 5 - 2 = 3.
std::optional<float> RaySphereDistance(const Vector3& o, const Vector3& d, const Vector3& c, float r) {
  const Vector3 m = o - c;
  const float b = glm::dot(m, d);
  const float cc = glm::dot(m, m) - r * r;
  if (cc <= 0) return std::nullopt;  // starts inside
  // The origin is outside and the ray leads away from the centre, so it can't hit.
  if (b > 0) return std::nullopt;
  const float disc = b * b - cc;
  if (disc < 0) return std::nullopt;
  return -b - std::sqrt(disc);
}

/// The first entry into the capsule (segment a-b, radius r); the origin lies outside it.
std::optional<float> RayCapsuleDistance(const Vector3& o, const Vector3& d, const Vector3& a,
                                        const Vector3& b, float r) {
  std::optional<float> best;
  auto take = [&best](std::optional<float> t) {
    if (t && *t >= 0 && (!best || *t < *best)) best = t;
  };
  const Vector3 ba = b - a;
  const Vector3 oa = o - a;
  const float baba = glm::dot(ba, ba);
  if (baba > 1e-12f) {
    const float bard = glm::dot(ba, d);
    const float baoa = glm::dot(ba, oa);
    const float rdoa = glm::dot(d, oa);
    const float oaoa = glm::dot(oa, oa);
    // Quadratic for the endless cylinder around the segment, scaled by the squared segment length
    // so that the axis needs no normalising. qa falls to zero as the ray becomes parallel to the
    // axis; then only the end spheres can be hit.
    const float qa = baba - bard * bard;
    const float qb = baba * rdoa - baoa * bard;
    const float qc = baba * oaoa - baoa * baoa - r * r * baba;
    const float h = qb * qb - qa * qc;
    if (qa > 1e-9f * baba && h >= 0) {
      const float t = (-qb - std::sqrt(h)) / qa;
      // Position of the hit along the axis in the same scale: 0 at a, baba at b. Beyond that range
      // the cylinder is not part of the capsule.
      const float y = baoa + t * bard;
      if (y > 0 && y < baba) take(t);
    }
  }
  // The capsule is the union of cylinder and end spheres, so from outside the earliest entry into
  // a part is the entry into the whole.
  take(RaySphereDistance(o, d, a, r));
  take(RaySphereDistance(o, d, b, r));
  return best;
}

/// Fills point and normal of a sweep that stopped with the caster's centre at `at`.
CastResult TouchAt(const WorldShape& shape, const Vector3& at, float distance, const Vector3& direction) {
  CastResult result;
  result.distance = distance;
  result.point = geometry::ClosestPoint(shape, at);
  const Vector3 out = at - result.point;
  const float length = glm::length(out);
  // When the centre sits on the surface itself there is no direction to normalise, so the normal
  // faces back along the sweep.
  result.normal = length > 1e-6f ? out / length : -direction;
  return result;
}

Vector3 BoxAxis(const OrientedBox& box, int i) {
  Vector3 unit(0);
  unit[i] = 1;
  return box.rotation * unit;
}

// Half the length of the box's shadow on a unit axis. An unrotated box with half extents (2, 1, 1)
// on the axis (0.6, 0.8, 0) gives 1.2 + 0.8 = 2.
float ProjectedRadius(const OrientedBox& box, const Vector3& axis) {
  float r = 0;
  for (int i = 0; i < 3; ++i) r += std::abs(glm::dot(BoxAxis(box, i), axis)) * box.halfExtents[i];
  return r;
}

OrientedBox AsBox(const WorldShape& shape) { return {shape.center, shape.rotation, shape.halfExtents}; }

/// The 15 axes that separate two boxes if anything does; near-parallel edge pairs give none.
int SeparatingAxes(const OrientedBox& a, const OrientedBox& b, Vector3 (&axes)[15]) {
  int count = 0;
  Vector3 aa[3], bb[3];
  for (int i = 0; i < 3; ++i) {
    aa[i] = BoxAxis(a, i);
    bb[i] = BoxAxis(b, i);
    // Face axes come before the edge pairs, so in the box sweep, which replaces its normal only on
    // a strictly later entry, a face wins an exact tie.
    axes[count++] = aa[i];
    axes[count++] = bb[i];
  }
  for (int i = 0; i < 3; ++i) {
    for (int j = 0; j < 3; ++j) {
      const Vector3 c = glm::cross(aa[i], bb[j]);
      const float length = glm::length(c);
      // Nearly parallel edges have a cross product too short to normalise reliably. The others are
      // scaled to unit length so that projections on them are in metres.
      if (length > 1e-5f) axes[count++] = c / length;
    }
  }
  return count;
}

float SegmentBoxDistance(const OrientedBox& box, const Vector3& a, const Vector3& b, Vector3* onSegment,
                         Vector3* onBox) {
  // The distance to a convex set is convex along a line: a golden-section search finds its minimum.
  constexpr float kGolden = 0.6180339887f;
  auto at = [&](float s) { return geometry::PointBoxDistance(box, a + (b - a) * s); };
  float lo = 0, hi = 1;
  // With this ratio one inner point of the old bracket is an inner point of the new one, so each
  // round costs one new distance. From 0 to 1 the points are 0.382 and 0.618; keeping the left
  // part reuses 0.382 and adds 0.236.
  float x1 = hi - kGolden * (hi - lo), x2 = lo + kGolden * (hi - lo);
  float f1 = at(x1), f2 = at(x2);
  // Forty rounds shrink the bracket to about 4e-9 of the segment, below what a float can resolve
  // near 1.
  for (int i = 0; i < 40; ++i) {
    if (f1 <= f2) {
      hi = x2;
      x2 = x1;
      f2 = f1;
      x1 = hi - kGolden * (hi - lo);
      f1 = at(x1);
    } else {
      lo = x1;
      x1 = x2;
      f1 = f2;
      x2 = lo + kGolden * (hi - lo);
      f2 = at(x2);
    }
  }
  float s = (lo + hi) / 2;
  // The ends are candidates too: the search's bracket never quite reaches them.
  float best = at(s);
  for (float end : {0.0f, 1.0f}) {
    const float f = at(end);
    if (f < best) {
      best = f;
      s = end;
    }
  }
  const Vector3 p = a + (b - a) * s;
  Vector3 closest;
  const float distance = geometry::PointBoxDistance(box, p, &closest);
  if (onSegment) *onSegment = p;
  if (onBox) *onBox = closest;
  return distance;
}

}  // namespace

void WorldShape::Bounds(Vector3& min, Vector3& max) const {
  Vector3 extent;
  switch (type) {
    case ShapeType::Box: {
      const glm::mat3 m = glm::mat3_cast(rotation);
      // The matrix columns are the box's axes in the world; summing their absolute parts gives the
      // reach along each world axis. Half extents (2, 1, 1) turned a quarter about z give (1, 2,
      // 1).
      extent = Abs(m[0]) * halfExtents.x + Abs(m[1]) * halfExtents.y + Abs(m[2]) * halfExtents.z;
      min = center - extent;
      max = center + extent;
      return;
    }
    case ShapeType::Sphere:
      min = center - Vector3(radius);
      max = center + Vector3(radius);
      return;
    case ShapeType::Capsule:
      // Whichever way the segment runs, its two ends bound it, and the radius is added on all
      // sides.
      min = glm::min(SegmentA(), SegmentB()) - Vector3(radius);
      max = glm::max(SegmentA(), SegmentB()) + Vector3(radius);
      return;
  }
}

namespace geometry {

float PointBoxDistance(const OrientedBox& box, const Vector3& p, Vector3* closest) {
  // The conjugate undoes the rotation only for a unit quaternion, so the box's rotation must be
  // normalised.
  const Quaternion inverse = glm::conjugate(box.rotation);
  const Vector3 local = inverse * (p - box.center);
  const Vector3 clamped = glm::clamp(local, -box.halfExtents, box.halfExtents);
  if (closest) *closest = box.center + box.rotation * clamped;
  // Clamping changes nothing inside the box, hence 0 there. With half extents of 1, the local
  // point (4, 5, 0) clamps to (1, 1, 0) and lies 5 away.
  return glm::length(local - clamped);
}

Vector3 ClosestPoint(const WorldShape& shape, const Vector3& p) {
  switch (shape.type) {
    case ShapeType::Box: {
      Vector3 closest;
      PointBoxDistance(AsBox(shape), p, &closest);
      return closest;
    }
    case ShapeType::Sphere: {
      const Vector3 out = p - shape.center;
      const float length = glm::length(out);
      // Also catches a point at the very centre, so the division below never meets a zero length.
      if (length <= shape.radius) return p;
      return shape.center + out * (shape.radius / length);
    }
    case ShapeType::Capsule: {
      const Vector3 onSegment = ClosestOnSegment(shape.SegmentA(), shape.SegmentB(), p);
      const Vector3 out = p - onSegment;
      const float length = glm::length(out);
      if (length <= shape.radius) return p;
      return onSegment + out * (shape.radius / length);
    }
  }
  return p;
}

bool Contains(const WorldShape& shape, const Vector3& p) {
  switch (shape.type) {
    case ShapeType::Box:
      // The distance is never negative, so this holds when clamping left the point unchanged; the
      // surface counts as inside.
      return PointBoxDistance(AsBox(shape), p) <= 0;
    case ShapeType::Sphere:
      return glm::dot(p - shape.center, p - shape.center) <= shape.radius * shape.radius;
    case ShapeType::Capsule: {
      const Vector3 out = p - ClosestOnSegment(shape.SegmentA(), shape.SegmentB(), p);
      return glm::dot(out, out) <= shape.radius * shape.radius;
    }
  }
  return false;
}

std::optional<CastResult> Ray(const WorldShape& shape, const Vector3& origin, const Vector3& direction,
                              float maxDistance) {
  switch (shape.type) {
    case ShapeType::Box: {
      // The ray is moved into the box's space. Rotation keeps lengths, so the distance needs no
      // conversion back; the point is rotated and shifted, the normal only rotated.
      const Quaternion inverse = glm::conjugate(shape.rotation);
      auto local =
          RayLocalBox(inverse * (origin - shape.center), inverse * direction, shape.halfExtents, maxDistance);
      if (!local) return std::nullopt;
      local->point = shape.center + shape.rotation * local->point;
      local->normal = shape.rotation * local->normal;
      return local;
    }
    case ShapeType::Sphere: {
      auto t = RaySphereDistance(origin, direction, shape.center, shape.radius);
      if (!t || *t > maxDistance) return std::nullopt;
      CastResult result;
      result.distance = *t;
      result.point = origin + direction * *t;
      result.normal = glm::normalize(result.point - shape.center);
      return result;
    }
    case ShapeType::Capsule: {
      // RayCapsuleDistance needs an outside origin: a ray starting in the middle and running along
      // the axis would otherwise report entering an end sphere from within.
      if (Contains(shape, origin)) return std::nullopt;
      auto t = RayCapsuleDistance(origin, direction, shape.SegmentA(), shape.SegmentB(), shape.radius);
      if (!t || *t > maxDistance) return std::nullopt;
      CastResult result;
      result.distance = *t;
      result.point = origin + direction * *t;
      // The surface faces away from the nearest point of the inner segment, on the straight part
      // and the round ends alike.
      const Vector3 out = result.point - ClosestOnSegment(shape.SegmentA(), shape.SegmentB(), result.point);
      result.normal = glm::length(out) > 1e-6f ? glm::normalize(out) : -direction;
      return result;
    }
  }
  return std::nullopt;
}

std::optional<CastResult> Sphere(const WorldShape& shape, const Vector3& origin, float radius,
                                 const Vector3& direction, float maxDistance) {
  if (OverlapsSphere(shape, origin, radius)) return std::nullopt;  // starts inside: ignored
  std::optional<float> t;
  switch (shape.type) {
    case ShapeType::Sphere:
      // The moving centre touches when it is both radii away. Radii 1 and 0.5 with centres 4
      // apart, met head-on, give a distance of 4 - 1.5 = 2.5.
      t = RaySphereDistance(origin, direction, shape.center, shape.radius + radius);
      break;
    case ShapeType::Capsule:
      t = RayCapsuleDistance(origin, direction, shape.SegmentA(), shape.SegmentB(), shape.radius + radius);
      break;
    case ShapeType::Box: {
      // The box grown by the radius: three slabs, each grown along one axis, and twelve edge capsules.
      const Quaternion inverse = glm::conjugate(shape.rotation);
      const Vector3 o = inverse * (origin - shape.center);
      const Vector3 d = inverse * direction;
      const Vector3& h = shape.halfExtents;
      // Growing one axis at a time covers the faces only. Growing all three at once would give
      // square corners and report touches too early where the grown shape is round.
      for (int axis = 0; axis < 3; ++axis) {
        Vector3 grown = h;
        grown[axis] += radius;
        if (auto hit = RayLocalBox(o, d, grown, maxDistance); hit && (!t || hit->distance < *t))
          t = hit->distance;
      }
      for (int axis = 0; axis < 3; ++axis) {
        // u and v are the axes across the edge; the signs su and sv choose one of the four edges
        // parallel to the current axis. The end spheres of these capsules cover the box's corners.
        const int u = (axis + 1) % 3, v = (axis + 2) % 3;
        for (float su : {-1.0f, 1.0f}) {
          for (float sv : {-1.0f, 1.0f}) {
            Vector3 a(0), b(0);
            a[axis] = -h[axis];
            b[axis] = h[axis];
            a[u] = b[u] = su * h[u];
            a[v] = b[v] = sv * h[v];
            auto edge = RayCapsuleDistance(o, d, a, b, radius);
            if (edge && (!t || *edge < *t)) t = edge;
          }
        }
      }
      break;
    }
  }
  // The capsule helpers know no limit, so the range is checked here for all shapes.
  if (!t || *t > maxDistance) return std::nullopt;
  // Point and normal come from the shape at its real size, not from the grown one.
  return TouchAt(shape, origin + direction * *t, *t, direction);
}

std::optional<CastResult> Box(const WorldShape& shape, const OrientedBox& box, const Vector3& direction,
                              float maxDistance) {
  if (OverlapsBox(shape, box)) return std::nullopt;  // starts inside: ignored
  switch (shape.type) {
    case ShapeType::Sphere: {
      // A box meeting a sphere is the sphere's centre meeting the box grown by the radius, seen backwards.
      WorldShape caster;
      caster.type = ShapeType::Box;
      caster.center = box.center;
      caster.rotation = box.rotation;
      caster.halfExtents = box.halfExtents;
      auto hit = Sphere(caster, shape.center, shape.radius, -direction, maxDistance);
      if (!hit) return std::nullopt;
      CastResult result;
      result.distance = hit->distance;
      // The reversed sweep found the point on the box at its starting place; moving it along by
      // the distance travelled puts it where the box touches the sphere. The normal is flipped
      // because it pointed away from the box.
      result.point = hit->point + direction * hit->distance;
      result.normal = -hit->normal;
      return result;
    }
    case ShapeType::Box: {
      const OrientedBox target = AsBox(shape);
      Vector3 axes[15];
      const int count = SeparatingAxes(box, target, axes);
      float enter = -kInfinity, exit = kInfinity;
      Vector3 normal(0);
      for (int i = 0; i < count; ++i) {
        const Vector3& axis = axes[i];
        const float gap = glm::dot(target.center - box.center, axis);
        const float reach = ProjectedRadius(box, axis) + ProjectedRadius(target, axis);
        const float speed = glm::dot(direction, axis);
        if (std::abs(speed) < kParallel) {
          // The gap on this axis stays the same throughout the sweep: too wide means the boxes
          // never meet, otherwise the axis sets no limit.
          if (std::abs(gap) > reach) return std::nullopt;
          continue;
        }
        // The stretch of the sweep in which the shadows on this axis overlap; the boxes meet once
        // all axes overlap. Two cubes with half extents 0.5 and centres 3 apart, closing along the
        // axis, have reach 1 and overlap from 2 to 4.
        float t0 = (gap - reach) / speed, t1 = (gap + reach) / speed;
        if (t0 > t1) std::swap(t0, t1);
        if (t0 > enter) {
          enter = t0;
          // Points from the target back towards the caster, whichever way round the axis happens
          // to run.
          normal = speed > 0 ? -axis : axis;
        }
        exit = std::min(exit, t1);
        if (enter > exit) return std::nullopt;
      }
      if (enter < 0 || enter > maxDistance) return std::nullopt;
      // The caster's corner deepest along the normal, laid onto the target's surface.
      OrientedBox moved = box;
      moved.center += direction * enter;
      Vector3 support = moved.center;
      for (int i = 0; i < 3; ++i) {
        const Vector3 a = BoxAxis(moved, i);
        // Steps against the normal on each box axis, which ends at the corner reaching furthest
        // into the target. When a whole face or edge touches, this is one of its corners.
        support += a * (glm::dot(a, normal) > 0 ? -1.0f : 1.0f) * moved.halfExtents[i];
      }
      CastResult result;
      result.distance = enter;
      PointBoxDistance(target, support, &result.point);
      result.normal = normal;
      return result;
    }
    case ShapeType::Capsule: {
      // Conservative advancement: the gap never closes faster than the box moves.
      OrientedBox moved = box;
      float travelled = 0;
      for (int i = 0; i < 64; ++i) {
        Vector3 onSegment, onBox;
        const float gap =
            SegmentBoxDistance(moved, shape.SegmentA(), shape.SegmentB(), &onSegment, &onBox) - shape.radius;
        // The gap may shrink without ever becoming exactly zero, so a small remainder counts as
        // contact.
        if (gap < kTouch) {
          CastResult result;
          result.distance = travelled;
          const Vector3 out = onBox - onSegment;
          const float length = glm::length(out);
          result.normal = length > 1e-6f ? out / length : -direction;
          // Pushes out from the inner segment by the radius, so the point lies on the capsule
          // rather than on the box.
          result.point = onSegment + result.normal * shape.radius;
          return result;
        }
        travelled += gap;
        if (travelled > maxDistance) return std::nullopt;
        // Placed from the starting centre each time, so rounding does not add up over the steps.
        moved.center = box.center + direction * travelled;
      }
      return std::nullopt;
    }
  }
  return std::nullopt;
}

bool OverlapsSphere(const WorldShape& shape, const Vector3& center, float radius) {
  // For a centre inside the shape this is the centre itself, so the distance is 0 and the sphere
  // overlaps whatever its radius.
  const Vector3 closest = ClosestPoint(shape, center);
  return glm::dot(closest - center, closest - center) <= radius * radius;
}

bool OverlapsBox(const WorldShape& shape, const OrientedBox& box) {
  switch (shape.type) {
    case ShapeType::Sphere:
      return PointBoxDistance(box, shape.center) <= shape.radius;
    case ShapeType::Capsule:
      return SegmentBoxDistance(box, shape.SegmentA(), shape.SegmentB(), nullptr, nullptr) <= shape.radius;
    case ShapeType::Box: {
      const OrientedBox target = AsBox(shape);
      Vector3 axes[15];
      const int count = SeparatingAxes(box, target, axes);
      for (int i = 0; i < count; ++i) {
        const float gap = std::abs(glm::dot(target.center - box.center, axes[i]));
        // One axis with a gap proves the boxes apart; touching exactly still counts as overlap.
        if (gap > ProjectedRadius(box, axes[i]) + ProjectedRadius(target, axes[i])) return false;
      }
      return true;
    }
  }
  return false;
}

}  // namespace geometry
}  // namespace engine
