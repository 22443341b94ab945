#pragma once
// When a variable counts a write as a change: the equality of each value kind. Numbers and colours
// treat NaN as equal to NaN and +0 as equal to -0; a vector with a NaN component is never equal to
// anything. Objects compare by identity: engine objects by handle (any two absent ones are equal),
// shared values by pointer. Other values use their own operator==. A type of another layer adds its
// rule by specialising ValueEquality.

#include <any>
#include <cmath>
#include <memory>
#include <type_traits>

#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace engine {
class AnimationCurve;
}

template <typename T, typename Enable = void>
struct ValueEquality {
  static bool Equals(const T& a, const T& b) { return a == b; }
};

template <typename T>
struct ValueEquality<T, std::enable_if_t<std::is_floating_point_v<T>>> {
  static bool Equals(T a, T b) { return a == b || (std::isnan(a) && std::isnan(b)); }
};

template <int N>
struct ValueEquality<glm::vec<N, float, glm::defaultp>> {
  static bool Equals(const glm::vec<N, float, glm::defaultp>& a, const glm::vec<N, float, glm::defaultp>& b) {
    for (int i = 0; i < N; ++i) {
      if (!(a[i] == b[i])) return false;
    }
    return true;
  }
};

template <>
struct ValueEquality<engine::Color> {
  static bool Equals(const engine::Color& a, const engine::Color& b);
};

/// Curves are held as values here, so they compare by their keys.
template <>
struct ValueEquality<engine::AnimationCurve> {
  static bool Equals(const engine::AnimationCurve& a, const engine::AnimationCurve& b);
};

template <typename T>
struct ValueEquality<engine::Ref<T>> {
  static bool Equals(const engine::Ref<T>& a, const engine::Ref<T>& b) {
    bool aliveA = engine::Object::IsAlive(a.handle());
    bool aliveB = engine::Object::IsAlive(b.handle());
    if (!aliveA || !aliveB) return aliveA == aliveB;
    return a.handle() == b.handle();
  }
};

template <typename T>
struct ValueEquality<std::shared_ptr<T>> {
  static bool Equals(const std::shared_ptr<T>& a, const std::shared_ptr<T>& b) { return a.get() == b.get(); }
};

/// Values of any type: both empty, or of one type and equal by that type's rule. Only the common kinds
/// (numbers, texts, enum values, engine references and shared values of the engine's base types) can
/// be compared; two values of another type always count as different, because a copy has no identity.
template <>
struct ValueEquality<std::any> {
  static bool Equals(const std::any& a, const std::any& b);
};
