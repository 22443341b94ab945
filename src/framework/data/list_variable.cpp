#include "framework/data/list_variable.h"

#include "framework/data/list_variables.h"

#include <stdexcept>

#include <fmt/format.h>

namespace list_detail {

void ThrowIndexOutOfRange(int index, size_t count) {
  throw std::out_of_range(fmt::format("Index {} is outside the list of {}", index, count));
}

}  // namespace list_detail

// The list assets of engine objects, compiled once.
template class VariableReference<std::shared_ptr<std::vector<engine::Ref<engine::SceneObject>>>>;
template class Variable<std::shared_ptr<std::vector<engine::Ref<engine::SceneObject>>>>;
template class ListVariable<engine::Ref<engine::SceneObject>>;
template class VariableReference<std::shared_ptr<std::vector<engine::Ref<engine::DataAsset>>>>;
template class Variable<std::shared_ptr<std::vector<engine::Ref<engine::DataAsset>>>>;
template class ListVariable<engine::Ref<engine::DataAsset>>;
