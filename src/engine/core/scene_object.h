#pragma once
// SceneObject: a named, tagged object in a scene with a Transform and components. It owns its
// components; destroying it takes its children and components along at the end of the frame.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/object_table.h"

namespace engine {

class Component;
class Transform;
class Scene;

/// While alive, components added to new objects wait with OnCreate and OnEnable until the scope ends,
/// so that the whole new tree has its fields set first. Content instantiation opens one.
class InstantiationScope {
 public:
  InstantiationScope();
  ~InstantiationScope();
  InstantiationScope(const InstantiationScope&) = delete;
  InstantiationScope& operator=(const InstantiationScope&) = delete;
};

/// The engine's access to a component's life cycle.
struct ComponentAccess {
  static void Awaken(Component& component);
  static void Deactivate(Component& component);
};

/// The engine's calls of a component's application hooks.
struct ComponentHooks {
  static void Pause(Component& component, bool paused);
  static void Focus(Component& component, bool focused);
  static void Quit(Component& component);
};

class SceneObject : public Object, public Destructible {
 public:
  /// A new active object at the root of the active scene (or of `scene`).
  static SceneObject& Create(std::string name, Scene* scene = nullptr);
  /// As Create, with a transform of another type (an interface rectangle).
  template <typename TransformType>
  static SceneObject& CreateWith(std::string name, Scene* scene = nullptr);

  Transform& transform() const { return *m_Transform; }
  const std::string& tag() const { return m_Tag; }
  void setTag(std::string tag) { m_Tag = std::move(tag); }
  bool CompareTag(std::string_view tag) const { return m_Tag == tag; }
  int layer() const { return m_Layer; }
  void setLayer(int layer) {
    if (layer == m_Layer) return;
    m_Layer = layer;
    ++s_LayerChanges;
  }
  /// Counts the layer changes of every object: a cache of layers looks at them again only when it moved.
  static uint64_t LayerChanges() { return s_LayerChanges; }
  Scene* scene() const { return m_Scene; }

  bool activeSelf() const { return m_ActiveSelf; }
  /// Active itself and under active parents; kept up to date as flags and parents change.
  bool activeInHierarchy() const { return m_ActiveInHierarchy; }
  void SetActive(bool active);

  template <typename T>
  T& AddComponent();
  Component& AddComponent(std::unique_ptr<Component> component);
  template <typename T>
  T* GetComponent() const;
  template <typename T>
  std::vector<T*> GetComponents() const;
  template <typename T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <typename T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
  template <typename T>
  T* GetComponentInParent(bool includeInactive = false) const;
  const std::vector<Component*>& components() const { return m_Components; }
  size_t ChildCount() const;
  SceneObject& ChildAt(size_t index) const;
  SceneObject* ParentObject() const;

  std::string Path() const override;
  /// "Parent/Child" from the scene's root.
  std::string HierarchyPath() const;

  // Searches over every loaded scene; objects awaiting destruction are skipped.
  static SceneObject* Find(std::string_view nameOrPath);
  static SceneObject* FindWithTag(std::string_view tag);
  template <typename T>
  static T* FindObjectOfType(bool includeInactive = false);
  template <typename T>
  static std::vector<T*> FindObjectsOfType(bool includeInactive = false);

  /// Every root object of every loaded scene, then their descendants: the order of searches.
  static void ForEach(bool includeInactive, const std::function<bool(SceneObject&)>& visit);

 protected:
  void OnDestroyed() override;

 private:
  friend class Scene;
  friend class Transform;
  friend class Component;
  friend class World;
  friend class ContentLoader;
  friend class Scenes;
  SceneObject() = default;
  static SceneObject& Adopt(std::unique_ptr<SceneObject> object, std::unique_ptr<Transform> transform,
                            Scene* scene);
  void CollectDependents(std::vector<Object*>& batch) override;
  void Detach() override;
  void UpdateActivation(bool wasActive);
  /// Recomputes activeInHierarchy here and, where it changes, below.
  void RefreshActiveInHierarchy();
  void MoveToScene(Scene* scene);

  Transform* m_Transform = nullptr;
  std::vector<Component*> m_Components;  // m_Components[0] is the transform
  std::string m_Tag = "Untagged";
  int m_Layer = 0;
  static inline uint64_t s_LayerChanges = 0;
  bool m_ActiveSelf = true;
  bool m_ActiveInHierarchy = true;
  Scene* m_Scene = nullptr;
};

}  // namespace engine

#include "engine/core/component.h"

namespace engine {

template <typename TransformType>
SceneObject& SceneObject::CreateWith(std::string name, Scene* scene) {
  std::unique_ptr<SceneObject> object(new SceneObject());
  object->setName(std::move(name));
  return Adopt(std::move(object), std::unique_ptr<Transform>(new TransformType()), scene);
}

template <typename T>
T& SceneObject::AddComponent() {
  return static_cast<T&>(AddComponent(std::make_unique<T>()));
}

template <typename T>
T* SceneObject::GetComponent() const {
  for (Component* component : m_Components) {
    if (component->IsDestroying()) continue;
    if (T* found = dynamic_cast<T*>(component)) return found;
  }
  return nullptr;
}

template <typename T>
std::vector<T*> SceneObject::GetComponents() const {
  std::vector<T*> found;
  for (Component* component : m_Components) {
    if (component->IsDestroying()) continue;
    if (T* typed = dynamic_cast<T*>(component)) found.push_back(typed);
  }
  return found;
}

template <typename T>
T* SceneObject::GetComponentInChildren(bool includeInactive) const {
  if (!includeInactive && !activeInHierarchy()) return nullptr;
  if (T* found = GetComponent<T>()) return found;
  for (size_t i = 0, n = ChildCount(); i < n; ++i) {
    const SceneObject& child = ChildAt(i);
    if (child.IsDestroying()) continue;
    if (T* found = child.GetComponentInChildren<T>(includeInactive)) return found;
  }
  return nullptr;
}

template <typename T>
std::vector<T*> SceneObject::GetComponentsInChildren(bool includeInactive) const {
  std::vector<T*> found;
  if (!includeInactive && !activeInHierarchy()) return found;
  for (T* own : GetComponents<T>()) found.push_back(own);
  for (size_t i = 0, n = ChildCount(); i < n; ++i) {
    const SceneObject& child = ChildAt(i);
    if (child.IsDestroying()) continue;
    for (T* below : child.GetComponentsInChildren<T>(includeInactive)) found.push_back(below);
  }
  return found;
}

template <typename T>
T* SceneObject::GetComponentInParent(bool includeInactive) const {
  for (const SceneObject* at = this; at; at = at->ParentObject()) {
    if (!includeInactive && !at->activeInHierarchy()) continue;
    if (T* found = at->GetComponent<T>()) return found;
  }
  return nullptr;
}

template <typename T>
T* SceneObject::FindObjectOfType(bool includeInactive) {
  T* result = nullptr;
  ForEach(includeInactive, [&](SceneObject& object) {
    for (Component* component : object.m_Components) {
      if (component->IsDestroying()) continue;
      if (T* typed = dynamic_cast<T*>(component)) {
        result = typed;
        return false;
      }
    }
    return true;
  });
  return result;
}

template <typename T>
std::vector<T*> SceneObject::FindObjectsOfType(bool includeInactive) {
  std::vector<T*> result;
  ForEach(includeInactive, [&](SceneObject& object) {
    for (Component* component : object.m_Components) {
      if (component->IsDestroying()) continue;
      if (T* typed = dynamic_cast<T*>(component)) result.push_back(typed);
    }
    return true;
  });
  return result;
}

}  // namespace engine
