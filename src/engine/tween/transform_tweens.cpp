/*
 * Builds its tweens on Tweens::To. The move, scale and rotate tweens go through TweenOf, which
 * binds a getter and a setter of the transform and makes the transform the tween's target. The
 * shake instead works out a path of offsets up front and walks it with a DoFloat from 0 to 1.
 */
#include "engine/tween/transform_tweens.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "engine/core/random.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"

namespace engine {
namespace {

// Both lambdas dereference `ref` unchecked and rely on the target set at the end: the transform's
// destruction kills the tween before they could run again.
template <typename T, typename Get, typename Set>
Tween TweenOf(Transform& transform, Get get, Set set, const T& end, float duration) {
  const Ref<Transform> ref(transform);
  return Tweens::To<T>([ref, get] { return ((*ref).*get)(); }, [ref, set](T value) { ((*ref).*set)(value); },
                       end, duration)
      .SetTarget(&transform);
}

}  // namespace

Tween DoMove(Transform& transform, const Vector3& end, float duration) {
  return TweenOf(transform, &Transform::position, &Transform::setPosition, end, duration);
}

Tween DoLocalMove(Transform& transform, const Vector3& end, float duration) {
  return TweenOf(transform, &Transform::localPosition, &Transform::setLocalPosition, end, duration);
}

Tween DoScale(Transform& transform, const Vector3& end, float duration) {
  return TweenOf(transform, &Transform::localScale, &Transform::setLocalScale, end, duration);
}

Tween DoScale(Transform& transform, float end, float duration) {
  return DoScale(transform, Vector3(end), duration);
}

Tween DoRotate(Transform& transform, const Quaternion& end, float duration) {
  return TweenOf(transform, &Transform::rotation, &Transform::setRotation, end, duration);
}

Tween DoShakePosition(Transform& transform, float duration, float strength, int vibrato, float randomness,
                      bool fadeOut) {
  const Ref<Transform> ref(transform);
  // Read at the call and not when the tween starts, so a delayed shake still returns to where the
  // transform stood when the shake was made.
  const Vector3 origin = transform.localPosition();
  // A vibrato of 10 over 0.5 seconds makes 5 jolts. The minimum of 2 leaves one point away from
  // the origin and keeps the divisor jolts - 1 above 0.
  const int jolts = std::max(2, int(std::lround(float(vibrato) * duration)));
  // The way points, offsets from the origin; the last is the origin itself.
  auto points = std::make_shared<std::vector<Vector3>>();
  float heading = Random::Range(0.0f, 360.0f);
  for (int i = 0; i < jolts - 1; ++i) {
    // Each jolt after the first turns half round before the random part, so the shake swings
    // across the origin and does not circle it.
    heading += Random::Range(-randomness, randomness) + (i > 0 ? 180.0f : 0.0f);
    // Fading with 5 jolts and strength 1, the reaches are 1, 0.75, 0.5 and 0.25 before the closing
    // point at the origin.
    const float reach = fadeOut ? strength * float(jolts - 1 - i) / float(jolts - 1) : strength;
    const float radians = glm::radians(heading);
    points->push_back(Vector3(std::sin(radians), std::cos(radians), 0) * reach);
  }
  points->push_back(Vector3(0));
  return DoFloat(0, 1, duration,
                 [ref, origin, points](float t) {
                   if (!ref) return;
                   // With 5 points, t = 0.5 gives 2.5: halfway from point 1 to point 2. At t = 1
                   // the index is held at the last point and f becomes 1, which lands exactly on
                   // the origin.
                   const float at = t * float(points->size());
                   const size_t index = std::min(size_t(at), points->size() - 1);
                   const Vector3 from = index == 0 ? Vector3(0) : (*points)[index - 1];
                   const float f = std::clamp(at - float(index), 0.0f, 1.0f);
                   ref->setLocalPosition(origin + glm::mix(from, (*points)[index], f));
                 })
      .SetEase(Ease::Linear)
      .SetTarget(&transform);
}

Tween DoFloat(float from, float to, float duration, std::function<void(float)> onValue) {
  // The getter returns the fixed `from`. No target is set here, so a caller that wants the tween
  // to end with an object sets one, as the shake does.
  return Tweens::To<float>([from] { return from; }, std::move(onValue), to, duration);
}

}  // namespace engine
