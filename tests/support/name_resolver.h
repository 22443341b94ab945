#pragma once
// Lets a test author references by object name, as content does by path, and make assets the way
// content loads them.

#include <map>
#include <memory>
#include <string>

#include "engine/content/data_asset.h"
#include "engine/content/yaml.h"
#include "engine/core/archive.h"

namespace testing_support {

class NameResolver : public engine::ReferenceResolver {
 public:
  void Add(const engine::Object& object) { m_Objects[object.name()] = object.handle(); }

  engine::ObjectHandle Resolve(const engine::Node& stored, const engine::RefTarget&) override {
    return m_Objects.at(stored.AsString());
  }
  engine::Node Store(engine::ObjectHandle) override { return engine::Node::Null(); }

 private:
  std::map<std::string, engine::ObjectHandle> m_Objects;
};

/// An asset read from fields: named, known to `names` by that name (so that its fields may name it,
/// as a rewarded-ad requirement names its own item, and later fields may name it), its references
/// resolved by `names`, then loaded.
template <typename T>
std::shared_ptr<T> ReadAsset(NameResolver& names, const std::string& name, const std::string& fields) {
  auto asset = std::make_shared<T>();
  asset->setName(name);
  names.Add(*asset);
  engine::ReadFields(*asset, engine::ParseYaml(fields, name + ".yaml"), &names);
  engine::Assets::Loaded(*asset);
  return asset;
}

}  // namespace testing_support
