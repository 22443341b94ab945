#pragma once
// The modules that give an item its 3D model: an object template from content, asked for by the kind of
// component the caller wants from it.

#include <string>
#include <typeinfo>

#include "economy/items/item_so.h"
#include "engine/core/archive.h"
#include "engine/core/component.h"
#include "engine/core/transform.h"

namespace engine {
class Template;
}

class ModelPrefabItemModule : public ItemModule {
 public:
  /// The template, asked for with the most general component kind.
  const engine::Template* modelPrefabAsGameObject() const { return GetModelPrefabAsGameObject(); }
  virtual const engine::Template* GetModelPrefabAsGameObject() const {
    return GetModelPrefabOfKind(typeid(engine::Component));
  }
  /// The template when it answers for component kind T; null otherwise.
  template <typename T>
  const engine::Template* GetModelPrefab() const {
    return GetModelPrefabOfKind(typeid(T));
  }

 protected:
  virtual const engine::Template* GetModelPrefabOfKind(const std::type_info& kind) const = 0;
};

/// A plain object template; it answers for the transform and the general component kinds only.
class GameObjectModelPrefabItemModule : public ModelPrefabItemModule {
 public:
  virtual void SetModelPrefab(std::string templatePath) { m_ModelPrefab = std::move(templatePath); }
  const std::string& modelPrefabPath() const { return m_ModelPrefab; }

  void Serialize(engine::Archive& archive) override { archive.Field("m_ModelPrefab", m_ModelPrefab); }

 protected:
  const engine::Template* GetModelPrefabOfKind(const std::type_info& kind) const override;

 private:
  std::string m_ModelPrefab;  // the template's content path
};

/// A template whose root carries a component of kind T; for item kinds that need one.
template <typename T>
class ModePrefabItemModule : public ModelPrefabItemModule {
 public:
  void Serialize(engine::Archive& archive) override { archive.Field("m_ModelPrefab", m_ModelPrefab); }

 protected:
  const engine::Template* GetModelPrefabOfKind(const std::type_info& kind) const override {
    if (kind != typeid(T) && kind != typeid(engine::Component) && kind != typeid(engine::Object))
      return nullptr;
    return FindTemplate(m_ModelPrefab);
  }
  static const engine::Template* FindTemplate(const std::string& path);

  std::string m_ModelPrefab;  // the template's content path
};

namespace model_prefab_detail {
const engine::Template* FindTemplate(const std::string& path);
}

template <typename T>
const engine::Template* ModePrefabItemModule<T>::FindTemplate(const std::string& path) {
  return model_prefab_detail::FindTemplate(path);
}
