/*
 * Draws random numbers, directions and points from the engine's generator, repeating a draw while
 * the caller's test rejects it. Number, vector and direction draws that take a test end up in
 * Retried, while the two bounds functions use RetriedPosition, whose limit is one draw lower. Both
 * give up at their limit and return a rejected value, so a caller that depends on its test must
 * check the result again.
 */
#include "framework/helpers/random_helper.h"

#include <glm/geometric.hpp>

#include "engine/core/random.h"
#include "engine/render/mesh.h"
#include "engine/render/min_max_curve.h"
#include "framework/data/range_variable.h"

namespace Kestrune::Helpers::RandomHelper {

namespace {

constexpr float kNearZeroLength = 0.00001f;

/// Values: the first draw and up to MaxAttempt + 1 re-draws, so 102 tests at most.
template <typename T, typename Draw>
T Retried(Draw draw, const std::function<bool(T)>& predicate) {
  T value = draw();
  // Calling an empty std::function throws, so without a test the first draw is returned at once.
  if (!predicate) return value;
  int rejections = 0;
  while (!predicate(value)) {
    // The count is compared before it is raised: rejection 101 still sees 100 and draws again, and
    // rejection 102 sees 101 and stops.
    if (rejections++ > MaxAttempt) break;
    value = draw();
  }
  return value;
}

/// Positions: the first draw and up to MaxAttempt re-draws, so 101 tests at most.
template <typename Draw>
engine::Vector3 RetriedPosition(Draw draw, const std::function<bool(engine::Vector3)>& predicate) {
  engine::Vector3 point = draw();
  if (!predicate) return point;
  int count = 0;
  while (!predicate(point)) {
    // Here the count is raised before the comparison, so rejection 101 already makes it 101 and
    // stops the loop.
    if (++count > MaxAttempt) break;
    point = draw();
  }
  return point;
}

}  // namespace

float Random01(const std::function<bool(float)>& predicate) { return RandomRange(0.0f, 1.0f, predicate); }

float RandomRange(float min, float max, const std::function<bool(float)>& predicate) {
  return Retried<float>([=] { return engine::Random::Range(min, max); }, predicate);
}

int RandomRange(int min, int max, const std::function<bool(int)>& predicate) {
  return Retried<int>([=] { return engine::Random::Range(min, max); }, predicate);
}

engine::Vector3 RandomRange(const engine::Vector3& min, const engine::Vector3& max,
                            const std::function<bool(engine::Vector3)>& predicate) {
  return Retried<engine::Vector3>(
      [=] {
        engine::Vector3 v;
        // Separate statements fix the order of the draws; as constructor arguments in parentheses
        // they could be evaluated in any order, and the same seed could give another vector.
        v.x = engine::Random::Range(min.x, max.x);
        v.y = engine::Random::Range(min.y, max.y);
        v.z = engine::Random::Range(min.z, max.z);
        return v;
      },
      predicate);
}

float RandomRange(RangeFloatVariable& rangeFloatVariable, const std::function<bool(float)>& predicate) {
  return RandomRange(rangeFloatVariable.minValue(), rangeFloatVariable.maxValue(), predicate);
}

int RandomRange(RangeIntVariable& rangeIntVariable, const std::function<bool(int)>& predicate) {
  return RandomRange(int(rangeIntVariable.minValue()), int(rangeIntVariable.maxValue()), predicate);
}

float RandomRange(const engine::MinMaxCurve& minMaxCurve) {
  return engine::Random::Range(minMaxCurve.constantMin(), minMaxCurve.constantMax());
}

float RandomOpposite(float range, const std::function<bool(float)>& predicate) {
  return RandomRange(-range, range, predicate);
}

int RandomOpposite(int range, const std::function<bool(int)>& predicate) {
  return RandomRange(-range, range, predicate);
}

engine::Vector3 RandomDirection(Axis axisFlag) {
  static const engine::Vector3 kAxes[3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
  engine::Vector3 direction(0);
  for (int axis = 0; axis < 3; ++axis) {
    // Only selected axes draw a number, so the flags also decide how far the shared generator
    // advances.
    if (HasAxis(axisFlag, axis)) direction += kAxes[axis] * RandomOpposite(1.0f);
  }
  return direction;
}

engine::Vector3 RandomDirection(const std::function<bool(engine::Vector3)>& predicate, Axis axisFlag) {
  return Retried<engine::Vector3>([=] { return RandomDirection(axisFlag); }, predicate);
}

engine::Vector3 RandomPositionByBounds(const BoundingSphere& boundingSphere,
                                       const std::function<bool(engine::Vector3)>& predicate) {
  return RetriedPosition(
      [&] {
        engine::Vector3 direction = RandomDirection(Axis::All);
        const float length = glm::length(direction);
        // A draw of (0, 0.3, 0.4) has length 0.5 and becomes (0, 0.6, 0.8), which at radius 10
        // lies (0, 6, 8) from the centre. Dividing a zero vector by its length would give NaN,
        // hence the threshold. The draws fill a cube, so directions towards its corners come up
        // more often.
        direction = length > kNearZeroLength ? direction / length : engine::Vector3(0);
        return boundingSphere.position + boundingSphere.radius * direction;
      },
      predicate);
}

engine::Vector3 RandonPositionByBounds(const engine::Bounds& boundingBox,
                                       const std::function<bool(engine::Vector3)>& predicate) {
  return RetriedPosition(
      [&] {
        engine::Vector3 offset;
        // Extents reach from the centre to a face: a centre x of 5 with an extent of 2 gives x
        // from 3 to 7.
        offset.x = RandomOpposite(boundingBox.extents.x);
        offset.y = RandomOpposite(boundingBox.extents.y);
        offset.z = RandomOpposite(boundingBox.extents.z);
        return boundingBox.center + offset;
      },
      predicate);
}

}  // namespace Kestrune::Helpers::RandomHelper
