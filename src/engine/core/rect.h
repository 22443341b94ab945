#pragma once
// An axis-aligned rectangle: x, y is the minimum corner. Interface rectangles, screen quads, texture
// regions and texture-coordinate rectangles all use it.

#include "engine/core/math.h"

namespace engine {

struct Rect {
  float x = 0, y = 0, width = 0, height = 0;

  float xMin() const { return x; }
  float yMin() const { return y; }
  float xMax() const { return x + width; }
  float yMax() const { return y + height; }
  Vector2 min() const { return {x, y}; }
  Vector2 max() const { return {x + width, y + height}; }
  Vector2 size() const { return {width, height}; }
  Vector2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
  /// Edges included: a point on the border is inside.
  bool Contains(Vector2 point) const {
    return point.x >= x && point.x <= x + width && point.y >= y && point.y <= y + height;
  }
  /// The overlap of two rectangles; zero-sized when they do not meet.
  Rect Intersect(const Rect& other) const {
    const Vector2 low = glm::max(min(), other.min());
    const Vector2 high = glm::max(glm::min(max(), other.max()), low);
    return MinMax(low, high);
  }
  static Rect MinMax(Vector2 min, Vector2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }
  friend bool operator==(const Rect&, const Rect&) = default;
};

}  // namespace engine
