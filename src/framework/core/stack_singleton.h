#pragma once
// StackSingleton<T>: a scene component of which several copies can be enabled in turn; the most recently
// enabled one is current, and disabling it hands back to the one that was current before.

#include <algorithm>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/scene_object.h"
#include "engine/core/type_registry.h"
#include "framework/core/run_statics.h"
#include "framework/core/singleton.h"

template <typename T>
class StackSingleton : public engine::Component {
 public:
  /// The current instance; while there is none, every read searches the loaded scenes for an active T.
  static T* Instance() {
    if (T* live = Live(m_Instance)) return live;
    m_Instance = engine::SceneObject::FindObjectOfType<T>();
    return m_Instance.get();
  }

  /// Makes `value` current. One whose object is inactive gives way to the instance that was current
  /// before it (taken from the stack as it is), or changes nothing when the stack is empty.
  static void SetInstance(T* value) {
    if (Instance() == value) return;
    if (value && !value->sceneObject().activeInHierarchy()) {
      if (singletonStack.empty()) return;
      value = singletonStack.back().get();
      singletonStack.pop_back();
    }
    m_Instance = value;
  }

  /// Registers T as a component with the singletons' execution order.
  static engine::TypeInfo& RegisterType(std::string_view qualified) {
    engine::TypeInfo& type = engine::TypeRegistry::Component<T>(qualified);
    type.executionOrder = framework::kSingletonExecutionOrder;
    framework::AddStaticReset(&ResetInstance);
    return type;
  }

 protected:
  void OnEnable() override {
    if (T* current = Instance()) singletonStack.push_back(current);
    SetInstance(static_cast<T*>(this));
  }

  void OnDisable() override {
    T* self = static_cast<T*>(this);
    if (Live(m_Instance) != self) {
      // Not the current one: it only leaves the stack, and the current one stays current.
      std::erase(singletonStack, engine::Ref<T>(self));
      return;
    }
    if (singletonStack.empty()) return;  // the only instance stays current
    T* previous = singletonStack.back().get();
    singletonStack.pop_back();
    SetInstance(previous);
  }

 private:
  static T* Live(const engine::Ref<T>& ref) {
    T* object = ref.get();
    return object && !object->IsDestroying() ? object : nullptr;
  }
  static void ResetInstance() {
    m_Instance.reset();
    singletonStack.clear();
  }

  static inline engine::Ref<T> m_Instance;
  static inline std::vector<engine::Ref<T>> singletonStack;  // earlier current instances, latest last
};
