#pragma once
// Singleton<T>: a manager that lives on a scene object and registers itself when it is created. A later
// copy destroys its own object at once, unless duplicates are allowed, in which case it takes over.

#include <string>
#include <string_view>

#include <fmt/format.h>

#include "engine/core/archive.h"
#include "engine/core/component.h"
#include "engine/core/log.h"
#include "engine/core/ref.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/core/type_registry.h"
#include "framework/core/run_statics.h"

namespace framework {

/// Singletons create and enable before components without an order (0).
inline constexpr int kSingletonExecutionOrder = -100;

/// "Namespace.Name" of a registered type, for messages; the compiler's name when it is not registered.
std::string FullTypeName(const engine::TypeInfo* type, const char* fallback);

}  // namespace framework

template <typename T>
class Singleton : public engine::Component {
 public:
  /// The registered instance; while there is none, every read searches the loaded scenes for an active T.
  static T* Instance() {
    if (T* live = Live(s_Instance)) return live;
    s_Instance = engine::SceneObject::FindObjectOfType<T>();
    return s_Instance.get();
  }

  /// Registers T as a component with the singletons' execution order; one line per concrete singleton.
  static engine::TypeInfo& RegisterType(std::string_view qualified) {
    engine::TypeInfo& type = engine::TypeRegistry::Component<T>(qualified);
    type.executionOrder = framework::kSingletonExecutionOrder;
    framework::AddStaticReset(&ResetInstance);
    return type;
  }

  void Serialize(engine::Archive& archive) override {
    archive.Field("m_Verbose", m_Verbose);
    archive.Field("m_KeepAlive", m_KeepAlive);
    archive.Field("m_DuplicateAllow", m_DuplicateAllow);
  }

 protected:
  /// Subclasses that extend it call it first; it returns normally also when it has just destroyed its
  /// own object, so their code after the call runs in that case too.
  void OnCreate() override {
    T* self = static_cast<T*>(this);
    T* registered = Live(s_Instance);
    // An early read of Instance may already have found this very component: that is no duplicate.
    if (registered && registered != self) {
      if (!m_DuplicateAllow) {
        if (m_Verbose) {
          engine::Log::Info(
              fmt::format("Destroy duplicate singleton {}",
                          framework::FullTypeName(engine::TypeRegistry::Find<T>(), typeid(T).name())));
        }
        engine::Destroy(&sceneObject(), true);
        return;
      }
    } else if (!m_DuplicateAllow && m_KeepAlive) {
      engine::Scenes::DontDestroyOnLoad(sceneObject());
    }
    s_Instance = self;
  }

  bool m_Verbose = true;          // log when a duplicate destroys itself
  bool m_KeepAlive = false;       // the first instance's object survives scene loads
  bool m_DuplicateAllow = false;  // a later instance replaces the registered one

 private:
  static T* Live(const engine::Ref<T>& ref) {
    T* object = ref.get();
    return object && !object->IsDestroying() ? object : nullptr;
  }
  static void ResetInstance() { s_Instance.reset(); }

  static inline engine::Ref<T> s_Instance;
};
