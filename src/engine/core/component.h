#pragma once
// Component: behaviour on a scene object. The engine calls its hooks by execution order, then creation
// order, and only the hooks that a type overrides. Per-frame and per-step hooks never run before OnStart.

#include <string>

#include "engine/core/object.h"
#include "engine/core/object_table.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"

namespace engine {

class SceneObject;
class Transform;
class Collider;
struct Collision;

class Component : public Object, public Destructible {
 public:
  SceneObject& sceneObject() const { return *m_Owner; }
  Transform& transform() const { return *m_Transform; }
  const std::string& tag() const;
  bool CompareTag(std::string_view tag) const;

  bool enabled() const { return m_Enabled; }
  void setEnabled(bool enabled);
  /// Enabled and on an object that is active in the hierarchy. Read off the component alone: a pass
  /// over a crowd's components does not visit their objects.
  bool isActiveAndEnabled() const { return m_Enabled && m_OwnerActive && !IsDestroying(); }
  std::string Path() const override;

  template <typename T>
  T* GetComponent() const;
  template <typename T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <typename T>
  T* GetComponentInParent(bool includeInactive = false) const;

  /// Starts a routine owned by this component: its first step runs now. It ends with the component,
  /// and for good when the object is deactivated.
  RoutineHandle StartRoutine(Routine routine);
  void StopRoutine(const RoutineHandle& handle);
  void StopAllRoutines();

  /// Lower runs first; a type's order comes from its registration.
  int executionOrder() const;

 protected:
  friend class SceneObject;
  friend class World;
  friend class FrameHooks;
  friend struct ComponentAccess;
  friend struct ComponentHooks;

  virtual void OnCreate() {}
  virtual void OnEnable() {}
  virtual void OnStart() {}
  virtual void OnPhysicsStep() { m_Hooks &= ~kPhysicsStepHook; }
  virtual void OnFrame() { m_Hooks &= ~kFrameHook; }
  virtual void OnLateFrame() { m_Hooks &= ~kLateFrameHook; }
  virtual void OnInterfacePass() { m_Hooks &= ~kInterfaceHook; }
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationFocus(bool /*focused*/) {}
  virtual void OnApplicationQuit() {}
  // Like the per-frame hooks, the contact hooks clear their bit on their first call, so contact
  // delivery passes over components that do not override them.
  // What one call teaches holds for every component of the type.
  virtual void OnTriggerEnter(Collider&) { NotOverridden(kTriggerEnterHook); }
  virtual void OnTriggerStay(Collider&) { NotOverridden(kTriggerStayHook); }
  virtual void OnTriggerExit(Collider&) { NotOverridden(kTriggerExitHook); }
  virtual void OnCollisionEnter(const Collision&) { NotOverridden(kCollisionEnterHook); }
  virtual void OnCollisionStay(const Collision&) { NotOverridden(kCollisionStayHook); }
  virtual void OnCollisionExit(const Collision&) { NotOverridden(kCollisionExitHook); }

  // The contact hooks' bits, in the order enter, stay, exit.
  static constexpr unsigned kTriggerEnterHook = 16, kTriggerStayHook = 32, kTriggerExitHook = 64;
  static constexpr unsigned kCollisionEnterHook = 128, kCollisionStayHook = 256, kCollisionExitHook = 512;
  static constexpr unsigned kTriggerHooks = kTriggerEnterHook | kTriggerStayHook | kTriggerExitHook;
  static constexpr unsigned kCollisionHooks = kCollisionEnterHook | kCollisionStayHook | kCollisionExitHook;
  /// Whether contact delivery must call `component`'s hook of `bit`: its type overrides it, or it has
  /// not been called on a component of that type yet.
  static bool WantsHook(const Component& component, unsigned bit) {
    return (component.m_Hooks & bit) != 0 && !(component.m_TypeSkips && (*component.m_TypeSkips & bit));
  }
  /// The contact hooks that delivery must call on `component`, as WantsHook.
  static unsigned WantedContactHooks(const Component& component) {
    const unsigned hooks = component.m_Hooks & (kTriggerHooks | kCollisionHooks);
    return component.m_TypeSkips ? hooks & ~*component.m_TypeSkips : hooks;
  }
  /// Changes whenever what contact delivery calls may have: a component was added or removed, or a type
  /// was found not to override a contact hook.
  static uint64_t ContactHooksVersion();

  void OnDestroyed() override;

 private:
  void CollectDependents(std::vector<Object*>&) override {}
  void Detach() override;
  /// Runs OnCreate and, when enabled, OnEnable: at instantiation or the first activation.
  void Awaken();
  void Deactivate();
  /// Called by the base of a contact hook: neither this component nor its type overrides it.
  void NotOverridden(unsigned bit);
  /// Ties the component to what is known of its type, as it joins an object.
  void Attached();

  // The base hooks clear their bit on their first call, so a type that does not override a
  // per-frame hook costs one call in its life.
  static constexpr unsigned kPhysicsStepHook = 1, kFrameHook = 2, kLateFrameHook = 4, kInterfaceHook = 8;
  unsigned m_Hooks = kPhysicsStepHook | kFrameHook | kLateFrameHook | kInterfaceHook | kTriggerEnterHook |
                     kTriggerStayHook | kTriggerExitHook | kCollisionEnterHook | kCollisionStayHook |
                     kCollisionExitHook;

  static inline uint64_t s_ContactHooksVersion = 1;
  unsigned* m_TypeSkips = nullptr;   // the contact hooks that the type is known not to override
  SceneObject* m_Owner = nullptr;    // the owner outlives its components
  Transform* m_Transform = nullptr;  // the owner's, which it keeps for life: read without the owner
  uint64_t m_CreationIndex = 0;
  bool m_Enabled = true;
  bool m_OwnerActive = false;  // the owner's activeInHierarchy, which the owner keeps here
  bool m_Created = false;      // OnCreate has run
  bool m_Started = false;      // OnStart has run
  bool m_Running = false;      // OnEnable ran and OnDisable has not
};

}  // namespace engine

#include "engine/core/scene_object.h"

namespace engine {

template <typename T>
T* Component::GetComponent() const {
  return m_Owner->GetComponent<T>();
}
template <typename T>
T* Component::GetComponentInChildren(bool includeInactive) const {
  return m_Owner->GetComponentInChildren<T>(includeInactive);
}
template <typename T>
T* Component::GetComponentInParent(bool includeInactive) const {
  return m_Owner->GetComponentInParent<T>(includeInactive);
}

}  // namespace engine
