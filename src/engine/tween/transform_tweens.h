#pragma once
// Ready-made tweens of a transform and of a plain number. Each tween's target is the transform, so
// `Tweens::Kill(&transform)` stops them, and they end with it.

#include <functional>

#include "engine/core/math.h"
#include "engine/tween/tween.h"

namespace engine {

class Transform;

Tween DoMove(Transform& transform, const Vector3& end, float duration);
Tween DoLocalMove(Transform& transform, const Vector3& end, float duration);
/// The local scale.
Tween DoScale(Transform& transform, const Vector3& end, float duration);
Tween DoScale(Transform& transform, float end, float duration);
/// The world rotation, the shortest way round.
Tween DoRotate(Transform& transform, const Quaternion& end, float duration);

/// Shakes the local position about where it stands and comes back there: `vibrato` jolts a second, each
/// up to `strength` far and turned by at most `randomness` degrees from the last; with `fadeOut` the
/// jolts shrink towards the end.
Tween DoShakePosition(Transform& transform, float duration, float strength = 1, int vibrato = 10,
                      float randomness = 90, bool fadeOut = true);

/// A number that belongs to nobody: `onValue` receives it each update, from `from` to `to`.
Tween DoFloat(float from, float to, float duration, std::function<void(float)> onValue);

}  // namespace engine
