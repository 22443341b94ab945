/*
 * Builds scene objects, attaches their components and carries activation changes down the tree.
 * New objects and components are wired through raw pointers, then handed to ObjectTable, which
 * takes the ownership. A component awakens at once, or waits in s_Waiting until the outermost
 * InstantiationScope ends. SetActive first brings the cached flags of the whole subtree up to date
 * and only then runs hooks, working in scratch lists kept per nesting depth. The searches share
 * one walk, ForEach.
 */
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"

#include <algorithm>
#include <memory>

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/type_registry.h"
#include "engine/core/world.h"

namespace engine {
namespace {

// While content instantiates a tree, hooks wait until every field of the tree is set.
int s_InstantiationDepth = 0;
// Filled by AddComponent and UpdateActivation while a scope is open. These are raw pointers, so
// the components must stay alive until the outermost scope ends.
std::vector<Component*> s_Waiting;

/// The storage that one activation change works in. Hooks run during a change may change others, so
/// each depth of nesting keeps its own, and none allocates once it has grown.
struct ActivationScratch {
  std::vector<SceneObject*> affected, pending;
  std::vector<Component*> components;
  struct Ordered {
    int order;
    size_t index;
    Component* component;
  };
  std::vector<Ordered> ordered;
  std::vector<ObjectHandle> handles;
};
// Held by pointer: a nested change may grow this list while outer changes still use their own
// entries, which must not move.
std::vector<std::unique_ptr<ActivationScratch>> s_Scratch;
size_t s_ScratchDepth = 0;

class ScratchScope {
 public:
  ScratchScope() {
    if (s_ScratchDepth == s_Scratch.size()) s_Scratch.push_back(std::make_unique<ActivationScratch>());
    m_Scratch = s_Scratch[s_ScratchDepth++].get();
    m_Scratch->affected.clear();
    m_Scratch->pending.clear();
    m_Scratch->components.clear();
    m_Scratch->ordered.clear();
    m_Scratch->handles.clear();
  }
  ~ScratchScope() { --s_ScratchDepth; }
  ScratchScope(const ScratchScope&) = delete;
  ScratchScope& operator=(const ScratchScope&) = delete;
  ActivationScratch& operator*() const { return *m_Scratch; }
  ActivationScratch* operator->() const { return m_Scratch; }

 private:
  ActivationScratch* m_Scratch;
};

/// Awakens `scratch.components` by execution order, keeping their order within one.
void AwakenAll(ActivationScratch& scratch) {
  scratch.ordered.clear();
  for (size_t i = 0; i < scratch.components.size(); ++i) {
    Component* c = scratch.components[i];
    // The index breaks ties, since std::sort does not keep equal elements in order. Components A,
    // B, C with orders 0, -5, 0 awaken as B, A, C.
    scratch.ordered.push_back({c->executionOrder(), i, c});
  }
  std::sort(scratch.ordered.begin(), scratch.ordered.end(), [](const auto& a, const auto& b) {
    return a.order != b.order ? a.order < b.order : a.index < b.index;
  });
  scratch.handles.clear();
  // Handles are taken before the first hook runs, because a hook may destroy components later in
  // the list. Each is looked up again at its turn and skipped if it is gone.
  for (const auto& entry : scratch.ordered) scratch.handles.push_back(entry.component->handle());
  for (ObjectHandle h : scratch.handles) {
    if (auto* c = static_cast<Component*>(Object::Find(h))) ComponentAccess::Awaken(*c);
  }
}

}  // namespace

void ComponentAccess::Awaken(Component& component) { component.Awaken(); }
void ComponentAccess::Deactivate(Component& component) { component.Deactivate(); }
void ComponentHooks::Pause(Component& component, bool paused) { component.OnApplicationPause(paused); }
void ComponentHooks::Focus(Component& component, bool focused) { component.OnApplicationFocus(focused); }
void ComponentHooks::Quit(Component& component) { component.OnApplicationQuit(); }

InstantiationScope::InstantiationScope() { ++s_InstantiationDepth; }
InstantiationScope::~InstantiationScope() {
  // The depth is already 0 when hooks run, so components that they add awaken at once. The swap
  // leaves s_Waiting empty for a scope opened inside a hook.
  if (--s_InstantiationDepth == 0) {
    ScratchScope scratch;
    scratch->components.swap(s_Waiting);
    AwakenAll(*scratch);
  }
}

SceneObject& SceneObject::Create(std::string name, Scene* scene) {
  return CreateWith<Transform>(std::move(name), scene);
}

SceneObject& SceneObject::Adopt(std::unique_ptr<SceneObject> owned, std::unique_ptr<Transform> transform,
                                Scene* scene) {
  SceneObject& object = *owned;
  object.m_Transform = transform.get();
  transform->m_Owner = &object;
  transform->m_Transform = transform.get();
  transform->m_CreationIndex = World::NextCreationIndex();
  transform->m_Created = true;
  transform->m_OwnerActive = object.m_ActiveInHierarchy;
  // Goes in first, which keeps the transform at m_Components[0].
  object.m_Components.push_back(transform.get());
  transform->Attached();
  ObjectTable::Adopt(std::move(transform));
  ObjectTable::Adopt(std::move(owned));
  // A null scene means the active one, which GetActiveScene creates if there is none. The new
  // object has no parent, so it joins the root list.
  if (!scene) scene = Scenes::GetActiveScene();
  object.m_Scene = scene;
  scene->m_Roots.push_back(&object);
  return object;
}

Component& SceneObject::AddComponent(std::unique_ptr<Component> owned) {
  Component& component = *owned;
  component.m_Owner = this;
  component.m_Transform = m_Transform;
  component.setName(name());
  component.m_CreationIndex = World::NextCreationIndex();
  component.m_OwnerActive = m_ActiveInHierarchy;
  m_Components.push_back(owned.get());
  component.Attached();
  ObjectTable::Adopt(std::move(owned));
  if (s_InstantiationDepth > 0) {
    s_Waiting.push_back(&component);
  } else {
    component.Awaken();
  }
  return component;
}

size_t SceneObject::ChildCount() const { return m_Transform->childCount(); }
SceneObject& SceneObject::ChildAt(size_t index) const { return m_Transform->GetChild(index).sceneObject(); }
SceneObject* SceneObject::ParentObject() const {
  return m_Transform->parent() ? &m_Transform->parent()->sceneObject() : nullptr;
}

void SceneObject::RefreshActiveInHierarchy() {
  const Transform* parent = m_Transform->parent();
  const bool active = m_ActiveSelf && (!parent || parent->sceneObject().m_ActiveInHierarchy);
  // A child's value depends only on its own flag and its parent's value, so an unchanged object
  // ends the descent. When a parent turns on, a child with its own flag off stays inactive and
  // nothing below it is visited.
  if (active == m_ActiveInHierarchy) return;
  m_ActiveInHierarchy = active;
  for (Component* component : m_Components) component->m_OwnerActive = active;
  for (Transform* child : m_Transform->children()) child->sceneObject().RefreshActiveInHierarchy();
}

void SceneObject::SetActive(bool active) {
  if (m_ActiveSelf == active) return;
  // Read before the flag changes, for UpdateActivation to compare. Under an inactive parent both
  // values are false, so no hook runs.
  const bool wasActive = activeInHierarchy();
  m_ActiveSelf = active;
  RefreshActiveInHierarchy();
  UpdateActivation(wasActive);
}

void SceneObject::UpdateActivation(bool wasActive) {
  const bool nowActive = activeInHierarchy();
  if (wasActive == nowActive || IsDestroying()) return;
  // The objects below that change with this one: those whose own flag is set.
  ScratchScope scratch;
  std::vector<SceneObject*>& affected = scratch->affected;
  std::vector<SceneObject*>& pending = scratch->pending;
  // A stack, so the last child comes first: for A with children B and C, and D under B, the order
  // is A, C, B, D. Components of equal execution order awaken in that order.
  pending.push_back(this);
  while (!pending.empty()) {
    SceneObject* object = pending.back();
    pending.pop_back();
    affected.push_back(object);
    for (Transform* child : object->m_Transform->children()) {
      // A child whose own flag is off was inactive before and stays so, along with everything
      // below it.
      if (child->sceneObject().m_ActiveSelf && !child->IsDestroying())
        pending.push_back(&child->sceneObject());
    }
  }
  std::vector<Component*>& components = scratch->components;
  for (SceneObject* object : affected) {
    for (Component* c : object->m_Components) {
      if (!c->IsDestroying()) components.push_back(c);
    }
  }
  if (nowActive) {
    if (s_InstantiationDepth > 0) {
      s_Waiting.insert(s_Waiting.end(), components.begin(), components.end());
    } else {
      AwakenAll(*scratch);
    }
  } else {
    // Deactivation follows the order of collection, not execution order. Handles again guard
    // against hooks that destroy later components.
    std::vector<ObjectHandle>& handles = scratch->handles;
    for (Component* c : components) handles.push_back(c->handle());
    for (ObjectHandle h : handles) {
      if (auto* c = static_cast<Component*>(Object::Find(h))) c->Deactivate();
    }
  }
}

std::string SceneObject::HierarchyPath() const {
  std::string path = name();
  // Grows from the object upwards: "Hand", "Arm/Hand", "Root/Arm/Hand".
  for (const Transform* at = m_Transform->parent(); at; at = at->parent()) {
    path = at->sceneObject().name() + "/" + path;
  }
  return path;
}

std::string SceneObject::Path() const {
  return m_Scene ? fmt::format("{}:{}", m_Scene->name(), HierarchyPath()) : HierarchyPath();
}

void SceneObject::OnDestroyed() {}

void SceneObject::CollectDependents(std::vector<Object*>& batch) {
  // Components in reverse order of adding, the transform last, then the children.
  for (size_t i = m_Components.size(); i-- > 0;) batch.push_back(m_Components[i]);
  for (Transform* child : m_Transform->children()) batch.push_back(&child->sceneObject());
}

void SceneObject::Detach() {
  if (m_Transform->parent()) {
    m_Transform->DetachFromParent();
    RefreshActiveInHierarchy();
  } else if (m_Scene) {
    // Only an object without a parent stands in the scene's root list. This needs m_Scene, so the
    // pointer is cleared afterwards.
    std::erase(m_Scene->m_Roots, this);
  }
  m_Scene = nullptr;
}

void SceneObject::MoveToScene(Scene* scene) {
  m_Scene = scene;
  for (Transform* child : m_Transform->children()) child->sceneObject().MoveToScene(scene);
}

void SceneObject::ForEach(bool includeInactive, const std::function<bool(SceneObject&)>& visit) {
  std::vector<SceneObject*> pending;
  for (Scene* scene : Scenes::LoadedScenes()) {
    // Pushed in reverse so that the stack yields them in order. With roots A and B, and C and D
    // under A, the visits go A, C, D, B.
    pending.assign(scene->rootObjects().rbegin(), scene->rootObjects().rend());
    while (!pending.empty()) {
      SceneObject* object = pending.back();
      pending.pop_back();
      if (object->IsDestroying()) continue;
      // Testing the object's own flag is enough: children of an inactive object are not pushed, so
      // its parents have already passed.
      if (!includeInactive && !object->m_ActiveSelf) continue;
      // A false answer ends the walk over all scenes, not just this one.
      if (!visit(*object)) return;
      const auto& children = object->m_Transform->children();
      for (auto it = children.rbegin(); it != children.rend(); ++it) pending.push_back(&(*it)->sceneObject());
    }
  }
}

SceneObject* SceneObject::Find(std::string_view nameOrPath) {
  SceneObject* found = nullptr;
  const bool isPath = nameOrPath.find('/') != std::string_view::npos;
  ForEach(false, [&](SceneObject& object) {
    // A text with a slash must equal the full path from the root: "Arm/Hand" does not find
    // "Root/Arm/Hand".
    if (isPath ? object.HierarchyPath() == nameOrPath : object.name() == nameOrPath) {
      found = &object;
      return false;
    }
    return true;
  });
  return found;
}

SceneObject* SceneObject::FindWithTag(std::string_view tag) {
  SceneObject* found = nullptr;
  ForEach(false, [&](SceneObject& object) {
    if (object.m_Tag == tag) {
      found = &object;
      return false;
    }
    return true;
  });
  return found;
}

}  // namespace engine
