#pragma once
// Finding, adding and removing components in a scene object's hierarchy. The game reaches these under
// three names: ComponentHelper, GameObjectExtensions and, with children and parents apart from the
// object itself, Marlpit::Extensions.

#include <vector>

#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"

namespace Kestrune::Helpers::ComponentHelper {

/// The first T on the object or its ancestors, active objects only.
template <typename T>
bool TryGetComponentInParent(const engine::Component& baseComponent, T*& component) {
  component = baseComponent.GetComponentInParent<T>();
  return component != nullptr;
}
/// The first T on the object or its descendants, active objects only.
template <typename T>
bool TryGetComponentInChildren(const engine::Component& baseComponent, T*& component) {
  component = baseComponent.GetComponentInChildren<T>();
  return component != nullptr;
}

template <typename T>
T& GetOrAddComponent(engine::SceneObject& gameObject) {
  if (T* present = gameObject.GetComponent<T>()) return *present;
  return gameObject.AddComponent<T>();
}
template <typename T>
T& GetOrAddComponent(const engine::Component& baseComponent) {
  return GetOrAddComponent<T>(baseComponent.sceneObject());
}

/// Up from the component's own object; an object counts when it is active itself (its parents aside)
/// or when `includeInactive`.
template <typename T>
T* GetComponentInParent(const engine::Component& baseComponent, bool includeInactive) {
  for (engine::Transform* at = &baseComponent.transform(); at; at = at->parent()) {
    engine::SceneObject& object = at->sceneObject();
    if (T* found = object.GetComponent<T>(); found && (includeInactive || object.activeSelf())) return found;
  }
  return nullptr;
}

/// The first root of the active scene whose hierarchy holds a T, and the first T in it.
template <typename T>
T* FindObjectOfType(const engine::Component* /*baseComponent*/, bool includeInactive) {
  engine::Scene* scene = engine::Scenes::GetActiveScene();
  if (!scene) return nullptr;
  for (engine::SceneObject* root : scene->rootObjects()) {
    if (root->IsDestroying()) continue;
    if (T* found = root->GetComponentInChildren<T>(includeInactive)) return found;
  }
  return nullptr;
}

}  // namespace Kestrune::Helpers::ComponentHelper

namespace GameObjectExtensions {

/// The object's T, or a new one (a T awaiting destruction counts as none).
template <typename T>
T& GetOrAddComponent(engine::SceneObject& gameObject) {
  return Kestrune::Helpers::ComponentHelper::GetOrAddComponent<T>(gameObject);
}

}  // namespace GameObjectExtensions

namespace Marlpit::Extensions {

namespace ComponentExtensions {

/// Every T below the object, never on the object itself.
template <typename T>
std::vector<T*> GetComponentsOnlyInChildren(const engine::Component& c, bool includeInactive = false) {
  std::vector<T*> found;
  const engine::SceneObject& self = c.sceneObject();
  for (T* component : self.GetComponentsInChildren<T>(includeInactive)) {
    if (&component->sceneObject() != &self) found.push_back(component);
  }
  return found;
}

/// Every T above the object, never on the object itself.
template <typename T>
std::vector<T*> GetComponentsOnlyInParents(const engine::Component& c, bool includeInactive = false) {
  std::vector<T*> found;
  for (engine::Transform* at = c.transform().parent(); at; at = at->parent()) {
    engine::SceneObject& object = at->sceneObject();
    if (!includeInactive && !object.activeInHierarchy()) continue;
    for (T* component : object.GetComponents<T>()) found.push_back(component);
  }
  return found;
}

/// Destroys every T on the object and below it, inactive ones too, in hierarchy order: at once when
/// `isUsedInEditor`, else at the end of the frame. Answers how many.
template <typename T>
int RemoveComponentsInChildren(const engine::Component& c, bool isUsedInEditor = false) {
  int removed = 0;
  for (T* component : c.sceneObject().GetComponentsInChildren<T>(true)) {
    engine::Destroy(component, isUsedInEditor);
    ++removed;
  }
  return removed;
}

}  // namespace ComponentExtensions

namespace GameObjectExtensions {

/// With `seekChildren`, the first T on the object or below it, inactive ones included; a missing one
/// is added to the object itself.
template <typename T>
T& GetOrAddComponent(engine::SceneObject& go, bool seekChildren = false) {
  T* found = seekChildren ? go.GetComponentInChildren<T>(true) : go.GetComponent<T>();
  return found ? *found : go.AddComponent<T>();
}

template <typename T>
int RemoveComponentsInChildren(engine::SceneObject& go, bool isUsedInEditor = false) {
  return ComponentExtensions::RemoveComponentsInChildren<T>(go.transform(), isUsedInEditor);
}

}  // namespace GameObjectExtensions

}  // namespace Marlpit::Extensions
