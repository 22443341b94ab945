/*
 * Turns a stored content path into a template, once the component kind asked for is accepted.
 */
#include "economy/items/model_prefab_item_module.h"

#include "engine/content/content.h"

const engine::Template* model_prefab_detail::FindTemplate(const std::string& path) {
  if (path.empty() || !engine::Content::IsOpen()) return nullptr;
  return engine::Content::FindTemplate(path);
}

const engine::Template* GameObjectModelPrefabItemModule::GetModelPrefabOfKind(
    const std::type_info& kind) const {
  // The type comparison is exact: other classes derived from Component get null.
  if (kind != typeid(engine::Transform) && kind != typeid(engine::Component) &&
      kind != typeid(engine::Object))
    return nullptr;
  return model_prefab_detail::FindTemplate(m_ModelPrefab);
}
