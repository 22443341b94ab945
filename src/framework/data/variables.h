#pragma once
// The typed variables: one asset type for each value kind that the game shares.

#include <any>
#include <concepts>
#include <cstdint>
#include <string>
#include <typeindex>

#include "engine/content/data_asset.h"
#include "engine/core/curve.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/core/scene_object.h"
#include "engine/render/renderer.h"
#include "framework/data/variable.h"

namespace variable_detail {
/// The error that a typed read of a variable logs when its value is of another type.
void LogInvalidCast(const engine::Object& variable, std::type_index held, std::type_index wanted);
}  // namespace variable_detail

class BoolVariable : public Variable<bool> {};
class IntVariable : public Variable<int32_t> {};
class FloatVariable : public Variable<float> {};
class StringVariable : public Variable<std::string> {};
class Vector3Variable : public Variable<engine::Vector3> {};
class ColorVariable : public Variable<engine::Color> {};
class AnimationCurveVariable : public Variable<engine::AnimationCurve> {};
class GameObjectVariable : public Variable<engine::Ref<engine::SceneObject>> {};

/// Any data asset; Get and Set see it as a particular asset type.
class ScriptableObjectVariable : public Variable<engine::Ref<engine::DataAsset>> {
 public:
  /// The run-time asset as a T; nothing when there is none, and nothing (after logging) when it is not a T.
  template <std::derived_from<engine::DataAsset> T>
  engine::Ref<T> Get() const {
    if (!m_RuntimeValue) return {};
    if (T* typed = dynamic_cast<T*>(m_RuntimeValue.get())) return typed;
    variable_detail::LogInvalidCast(*this, typeid(*m_RuntimeValue.get()), typeid(T));
    return {};
  }
  /// Writes the run-time value without comparing or notifying.
  template <std::derived_from<engine::DataAsset> T>
  void Set(engine::Ref<T> value) {
    m_RuntimeValue = value;
  }
};

class FloatVariableReference : public VariableReference<float> {};
class GameObjectVariableReference : public VariableReference<engine::Ref<engine::SceneObject>> {};
class SkinnedMeshRendererVariableReference
    : public VariableReference<engine::Ref<engine::SkinnedMeshRenderer>> {};

/// A value of any type, held in a std::any.
class GenericVariableReference : public VariableReference<std::any> {
 public:
  /// The run-time value as a T; T's default when there is none, and (after logging) when it is not a T.
  template <typename T>
  T Get() const {
    if (!m_RuntimeValue.has_value()) return T{};
    if (const T* typed = std::any_cast<T>(&m_RuntimeValue)) return *typed;
    variable_detail::LogInvalidCast(*this, m_RuntimeValue.type(), typeid(T));
    return T{};
  }
  /// Writes the run-time value without comparing or notifying.
  template <typename T>
  void Set(T value) {
    m_RuntimeValue = std::any(std::move(value));
  }
};

extern template class VariableReference<bool>;
extern template class Variable<bool>;
extern template class VariableReference<int32_t>;
extern template class Variable<int32_t>;
extern template class VariableReference<float>;
extern template class Variable<float>;
extern template class VariableReference<std::string>;
extern template class Variable<std::string>;
extern template class VariableReference<engine::Vector3>;
extern template class Variable<engine::Vector3>;
extern template class VariableReference<engine::Color>;
extern template class Variable<engine::Color>;
extern template class VariableReference<engine::AnimationCurve>;
extern template class Variable<engine::AnimationCurve>;
extern template class VariableReference<engine::Ref<engine::SceneObject>>;
extern template class Variable<engine::Ref<engine::SceneObject>>;
extern template class VariableReference<engine::Ref<engine::DataAsset>>;
extern template class Variable<engine::Ref<engine::DataAsset>>;
extern template class VariableReference<std::any>;
