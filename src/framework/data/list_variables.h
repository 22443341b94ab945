#pragma once
// The list assets of engine objects.

#include <concepts>
#include <vector>

#include "engine/content/data_asset.h"
#include "engine/core/ref.h"
#include "engine/core/scene_object.h"
#include "engine/render/renderer.h"
#include "framework/data/list_variable.h"

class GameObjectListSO : public ListVariable<engine::Ref<engine::SceneObject>> {};
class SkinnedMeshRendererListSO : public ListVariable<engine::Ref<engine::SkinnedMeshRenderer>> {};

class ScriptableObjectListSO : public ListVariable<engine::Ref<engine::DataAsset>> {
 public:
  /// One entry per item, in order: the item when it is a T, otherwise empty. Nothing is skipped.
  template <std::derived_from<engine::DataAsset> T>
  std::vector<engine::Ref<T>> GetGenericList() const {
    std::vector<engine::Ref<T>> list;
    list.reserve(static_cast<size_t>(count()));
    for (const engine::Ref<engine::DataAsset>& item : *this) list.push_back(engine::RefCast<T>(item));
    return list;
  }
};

extern template class VariableReference<std::shared_ptr<std::vector<engine::Ref<engine::SceneObject>>>>;
extern template class Variable<std::shared_ptr<std::vector<engine::Ref<engine::SceneObject>>>>;
extern template class ListVariable<engine::Ref<engine::SceneObject>>;
extern template class VariableReference<std::shared_ptr<std::vector<engine::Ref<engine::DataAsset>>>>;
extern template class Variable<std::shared_ptr<std::vector<engine::Ref<engine::DataAsset>>>>;
extern template class ListVariable<engine::Ref<engine::DataAsset>>;
