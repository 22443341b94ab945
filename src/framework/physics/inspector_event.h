#pragma once
// An event wired in content rather than in code: a list of calls, each a target component and the name
// of a method that content may call (registered with TypeRegistry::Method) taking no argument.

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {
class Archive;
}

struct PersistentCall {
  engine::Ref<engine::Component> m_Target;
  std::string m_MethodName;

  void Serialize(engine::Archive& archive);
};

class InspectorEvent {
 public:
  void Serialize(engine::Archive& archive);

  /// Whether anything was wired; an event that nobody set is skipped.
  bool HasCalls() const { return !m_PersistentCalls.empty(); }
  /// Calls each wired method in order, skipping targets that are gone. Catches nothing.
  void Invoke() const;
  void AddCall(engine::Component& target, std::string method);

 private:
  std::vector<PersistentCall> m_PersistentCalls;
};
