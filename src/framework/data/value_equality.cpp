#include "framework/data/value_equality.h"

#include <cstdint>
#include <string>

#include "engine/content/data_asset.h"
#include "engine/core/component.h"
#include "engine/core/curve.h"
#include "engine/core/scene_object.h"
#include "engine/core/type_registry.h"

bool ValueEquality<engine::Color>::Equals(const engine::Color& a, const engine::Color& b) {
  using Number = ValueEquality<float>;
  return Number::Equals(a.r, b.r) && Number::Equals(a.g, b.g) && Number::Equals(a.b, b.b) &&
         Number::Equals(a.a, b.a);
}

bool ValueEquality<engine::AnimationCurve>::Equals(const engine::AnimationCurve& a,
                                                   const engine::AnimationCurve& b) {
  if (a.length() != b.length()) return false;
  for (size_t i = 0; i < a.length(); ++i) {
    const engine::Keyframe& x = a.keys()[i];
    const engine::Keyframe& y = b.keys()[i];
    if (x.time != y.time || x.value != y.value || x.inTangent != y.inTangent ||
        x.outTangent != y.outTangent) {
      return false;
    }
  }
  return true;
}

namespace {

template <typename T>
bool SameAs(const std::any& a, const std::any& b, bool& known) {
  if (a.type() != typeid(T)) return false;
  known = true;
  return ValueEquality<T>::Equals(*std::any_cast<T>(&a), *std::any_cast<T>(&b));
}

template <typename... T>
bool AnyOf(const std::any& a, const std::any& b) {
  bool known = false;
  bool equal = (SameAs<T>(a, b, known) || ...);
  return known && equal;
}

}  // namespace

bool ValueEquality<std::any>::Equals(const std::any& a, const std::any& b) {
  if (!a.has_value() || !b.has_value()) return a.has_value() == b.has_value();
  if (a.type() != b.type()) return false;
  return AnyOf<bool, int8_t, uint8_t, int16_t, uint16_t, int32_t, uint32_t, int64_t, uint64_t, float, double,
               std::string, engine::EnumValue, engine::Color, engine::Vector2, engine::Vector3,
               engine::Ref<engine::Object>, engine::Ref<engine::SceneObject>, engine::Ref<engine::Component>,
               engine::Ref<engine::DataAsset>, std::shared_ptr<engine::Object>,
               std::shared_ptr<engine::DataAsset>, std::shared_ptr<void>>(a, b);
}
