#include "framework/data/variables.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/core/type_registry.h"
#include "framework/events/bundle.h"

namespace variable_detail {

namespace {

std::string NameOf(std::type_index type) {
  if (const engine::TypeInfo* info = engine::TypeRegistry::Find(type)) return info->name;
  int status = 0;
  std::unique_ptr<char, void (*)(void*)> readable(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                  std::free);
  return status == 0 && readable ? std::string(readable.get()) : std::string(type.name());
}

}  // namespace

void LogInvalidCast(const engine::Object& variable, std::type_index held, std::type_index wanted) {
  engine::Log::Exception(Kestrune::Events::InvalidCastError(
                             fmt::format("Cannot convert a {} to a {}", NameOf(held), NameOf(wanted))),
                         &variable);
}

}  // namespace variable_detail

template class VariableReference<bool>;
template class Variable<bool>;
template class VariableReference<int32_t>;
template class Variable<int32_t>;
template class VariableReference<float>;
template class Variable<float>;
template class VariableReference<std::string>;
template class Variable<std::string>;
template class VariableReference<engine::Vector3>;
template class Variable<engine::Vector3>;
template class VariableReference<engine::Color>;
template class Variable<engine::Color>;
template class VariableReference<engine::AnimationCurve>;
template class Variable<engine::AnimationCurve>;
template class VariableReference<engine::Ref<engine::SceneObject>>;
template class Variable<engine::Ref<engine::SceneObject>>;
template class VariableReference<engine::Ref<engine::DataAsset>>;
template class Variable<engine::Ref<engine::DataAsset>>;
template class VariableReference<std::any>;
