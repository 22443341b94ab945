#pragma once
// Random values from the engine's shared generator. A float range includes both ends, an integer range
// excludes its upper end. An acceptance test, where given, is retried a bounded number of times and
// the last draw is answered whether it passed or not.

#include <functional>

#include "engine/core/math.h"
#include "framework/helpers/axis.h"

class RangeFloatVariable;
class RangeIntVariable;

namespace engine {
struct Bounds;
class MinMaxCurve;
}  // namespace engine

namespace Kestrune::Helpers {

/// A sphere by its centre and radius.
struct BoundingSphere {
  engine::Vector3 position{0, 0, 0};
  float radius = 0;
};

namespace RandomHelper {

/// Re-draws allowed after the first rejection.
inline constexpr int MaxAttempt = 100;

float Random01(const std::function<bool(float)>& predicate = {});
float RandomRange(float min, float max, const std::function<bool(float)>& predicate = {});
int RandomRange(int min, int max, const std::function<bool(int)>& predicate = {});
/// x, y and z drawn in that order; the test judges the whole vector.
engine::Vector3 RandomRange(const engine::Vector3& min, const engine::Vector3& max,
                            const std::function<bool(engine::Vector3)>& predicate = {});
float RandomRange(RangeFloatVariable& rangeFloatVariable, const std::function<bool(float)>& predicate = {});
int RandomRange(RangeIntVariable& rangeIntVariable, const std::function<bool(int)>& predicate = {});
/// Between the curve's lower and upper constants, both included; its curves are not consulted.
float RandomRange(const engine::MinMaxCurve& minMaxCurve);

float RandomOpposite(float range, const std::function<bool(float)>& predicate = {});
/// In [-range, range): `range` itself never comes out.
int RandomOpposite(int range, const std::function<bool(int)>& predicate = {});

/// Each selected component uniform in [-1, 1], the others 0; not normalised.
engine::Vector3 RandomDirection(Axis axisFlag = Axis::All);
engine::Vector3 RandomDirection(const std::function<bool(engine::Vector3)>& predicate,
                                Axis axisFlag = Axis::All);

/// A point on the sphere's surface (its centre when the drawn direction is near zero); not uniform.
engine::Vector3 RandomPositionByBounds(const BoundingSphere& boundingSphere,
                                       const std::function<bool(engine::Vector3)>& predicate = {});
/// A point uniform inside the box. (The name's spelling is the game's.)
engine::Vector3 RandonPositionByBounds(const engine::Bounds& boundingBox,
                                       const std::function<bool(engine::Vector3)>& predicate = {});

}  // namespace RandomHelper
}  // namespace Kestrune::Helpers
