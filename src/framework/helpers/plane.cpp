/*
 * Builds a plane from a normal and a point, and measures how far along a ray it is met.
 */
#include "framework/helpers/plane.h"

#include <cmath>
#include <glm/geometric.hpp>

#include "engine/render/camera.h"

namespace {
constexpr float kParallel = 1e-6f;  // below this |cos| the ray counts as parallel
}

// The dot product uses the member, already normalised because normal is declared before distance.
Plane::Plane(const engine::Vector3& inNormal, const engine::Vector3& inPoint)
    : normal(glm::normalize(inNormal)), distance(-glm::dot(normal, inPoint)) {}

bool Plane::Raycast(const engine::Ray& ray, float& enter) const {
  const float along = glm::dot(ray.direction, normal);
  // For the plane y = 0, an origin at height 5 and direction (0, -1, 0), toPlane is -5 and along
  // is -1, so enter is 5.
  const float toPlane = -glm::dot(ray.origin, normal) - distance;
  if (std::abs(along) < kParallel) {
    enter = 0;
    return false;
  }
  enter = toPlane / along;
  return enter > 0;
}
