#pragma once
// SingletonSO<T>: a settings asset that is found in the resources on first use.

#include <stdexcept>
#include <string_view>

#include <fmt/format.h>

#include "engine/content/data_asset.h"
#include "engine/content/resources.h"
#include "engine/core/log.h"
#include "engine/core/ref.h"
#include "engine/core/type_registry.h"
#include "framework/core/run_statics.h"
#include "framework/core/singleton.h"

template <typename T>
class SingletonSO : public engine::DataAsset {
 public:
  /// The first asset of type T anywhere in the resources, or null (logged) when there is none; a later
  /// read tries again.
  static T* Instance() {
    if (T* live = s_Instance.get()) return live;
    try {
      std::vector<T*> found = engine::Resources::LoadAll<T>("");
      s_Instance = found.at(0);
    } catch (const std::out_of_range&) {
      engine::Log::Exception(std::out_of_range(
          fmt::format("No {} asset in the resources",
                      framework::FullTypeName(engine::TypeRegistry::Find<T>(), typeid(T).name()))));
    }
    return s_Instance.get();
  }

  /// Registers T as a data asset.
  static engine::TypeInfo& RegisterType(std::string_view qualified) {
    framework::AddStaticReset(&ResetInstance);
    return engine::TypeRegistry::Asset<T>(qualified);
  }

 private:
  static void ResetInstance() { s_Instance.reset(); }

  static inline engine::Ref<T> s_Instance;
};
