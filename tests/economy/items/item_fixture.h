#pragma once
// Items authored in YAML, as content writes them, with references by object name.

#include <memory>
#include <string>
#include <vector>

#include "economy/items/item_so.h"
#include "engine/content/data_asset.h"
#include "engine/content/yaml.h"
#include "engine/core/archive.h"
#include "support/name_resolver.h"
#include "support/world.h"

namespace testing_support {

class ItemTest : public WorldTest {
 protected:
  /// An asset of type T named `name`, its fields read from `fields`, loaded and enabled as content is.
  template <typename T = ItemSO>
  std::shared_ptr<T> Make(const std::string& name, const std::string& fields) {
    auto asset = testing_support::ReadAsset<T>(m_Resolver, name, fields);
    m_Assets.push_back(asset);
    return asset;
  }

  NameResolver m_Resolver;
  std::vector<std::shared_ptr<engine::DataAsset>> m_Assets;  // authored assets live for the test
};

}  // namespace testing_support
