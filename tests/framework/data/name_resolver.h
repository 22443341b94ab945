#pragma once
// Lets a test author references by object name, as content does by path.

#include <map>
#include <string>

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

}  // namespace testing_support
