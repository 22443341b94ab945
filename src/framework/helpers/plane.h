#pragma once
// Plane: an infinite plane through the points p with dot(normal, p) + distance = 0.

#include "engine/core/math.h"

namespace engine {
struct Ray;
}

struct Plane {
  engine::Vector3 normal{0, 1, 0};  // unit length
  float distance = 0;               // metres from the origin along -normal

  Plane() = default;
  Plane(const engine::Vector3& inNormal, const engine::Vector3& inPoint);

  /// Where along the ray it meets the plane. False when the ray runs parallel (enter 0) or the plane
  /// lies behind its origin (enter negative).
  bool Raycast(const engine::Ray& ray, float& enter) const;
};
