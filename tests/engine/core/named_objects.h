/*
 * Keeps a table from names to object handles and uses it both ways: to turn a name in content into
 * a handle, and a handle back into its name.
 */
#pragma once
// A reference resolver for tests: content names objects by the names they were added under.

#include <map>
#include <string>

#include "engine/content/node.h"
#include "engine/core/archive.h"

namespace testing_support {

class NamedObjects : public engine::ReferenceResolver {
 public:
  // Holds a handle and not a pointer, so a destroyed object is noticed on lookup. Adding a name
  // again replaces the earlier object.
  void Add(const std::string& name, engine::Object& object) { m_Objects[name] = object.handle(); }

  engine::ObjectHandle Resolve(const engine::Node& stored, const engine::RefTarget& expected) override {
    auto it = m_Objects.find(stored.AsString());
    engine::Object* object = it == m_Objects.end() ? nullptr : engine::Object::Find(it->second);
    // An unknown name, an object that is gone and one of the wrong type all fail with the same
    // reason, placed at the stored node.
    if (!object || !expected.isInstance(*object))
      stored.Fail("unknown reference '" + stored.AsString() + "'");
    return it->second;
  }
  engine::Node Store(engine::ObjectHandle handle) override {
    for (const auto& [name, stored] : m_Objects) {
      if (stored == handle) return engine::Node::Scalar(name);
    }
    // A handle that was never added is written as null.
    return engine::Node::Null();
  }

 private:
  std::map<std::string, engine::ObjectHandle> m_Objects;
};

}  // namespace testing_support
