#pragma once
// Instantiating an object template that a record names by its content path, asked for by the component
// its root must carry.

#include <string>
#include <string_view>

#include "engine/core/scene_object.h"

namespace engine {
class Object;
class Transform;
}  // namespace engine

namespace gameplay {

/// A new copy of the template under `parent`; null, with an error logged against `context`, when there
/// is no such template or its root has no component of the kind asked for (the copy is then destroyed).
engine::SceneObject* InstantiateTemplateObject(std::string_view path, engine::Transform* parent,
                                               const engine::Object* context);

/// Logs that the copy's root lacks the component and destroys the copy.
void ReportMissingComponent(std::string_view path, const char* type, engine::SceneObject& copy,
                            const engine::Object* context);

template <typename T>
T* InstantiateTemplate(std::string_view path, engine::Transform* parent, const engine::Object* context) {
  engine::SceneObject* copy = InstantiateTemplateObject(path, parent, context);
  if (!copy) return nullptr;
  if (T* found = copy->GetComponent<T>()) return found;
  ReportMissingComponent(path, typeid(T).name(), *copy, context);
  return nullptr;
}

template <typename T>
T* InstantiateTemplate(std::string_view path, engine::Transform& parent, const engine::Object* context) {
  return InstantiateTemplate<T>(path, &parent, context);
}

}  // namespace gameplay
