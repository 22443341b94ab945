#pragma once
// A place for an optional package of addressable assets; it has no members of its own, and nothing raises
// its events.

#include "engine/core/type_registry.h"
#include "framework/core/optional_dependency_attribute.h"
#include "framework/core/singleton.h"

ENGINE_ENUM(AddressableAssetManagementEventCode, int, OnStartLoadAssetResources = 0,
            OnEndLoadAssetResources = 1, OnStartUnloadAssetResources = 2, OnEndUnloadAssetResources = 3)

class AddressableAssetManager : public Singleton<AddressableAssetManager> {
 public:
  static constexpr OptionalDependencyAttribute kOptionalDependency{"AddressableAssets.AssetLoader",
                                                                   "ADDRESSABLE_ASSETS"};
};
