#include "engine/tween/transform_tweens.h"

#include "engine/core/ref.h"
#include "engine/core/transform.h"

namespace engine {
namespace {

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

Tween DoRotate(Transform& transform, const Vector3& endEulerDegrees, float duration) {
  return DoRotate(transform, EulerToQuaternion(endEulerDegrees), duration);
}

Tween DoLocalRotate(Transform& transform, const Quaternion& end, float duration) {
  return TweenOf(transform, &Transform::localRotation, &Transform::setLocalRotation, end, duration);
}

Tween DoLocalRotate(Transform& transform, const Vector3& endEulerDegrees, float duration) {
  return DoLocalRotate(transform, EulerToQuaternion(endEulerDegrees), duration);
}

Tween DoFloat(float from, float to, float duration, std::function<void(float)> onValue) {
  return Tweens::To<float>([from] { return from; }, std::move(onValue), to, duration);
}

}  // namespace engine
