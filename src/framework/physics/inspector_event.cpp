/*
 * Keeps a list of target and method name pairs and calls them in order, resolving each name
 * through the type registry at every Invoke.
 */
#include "framework/physics/inspector_event.h"

#include <stdexcept>

#include "engine/core/archive.h"
#include "engine/core/type_registry.h"

void PersistentCall::Serialize(engine::Archive& archive) {
  archive.Field("m_Target", m_Target);
  archive.Field("m_MethodName", m_MethodName);
}

void InspectorEvent::Serialize(engine::Archive& archive) {
  archive.Field("m_PersistentCalls", m_PersistentCalls);
}

void InspectorEvent::AddCall(engine::Component& target, std::string method) {
  m_PersistentCalls.push_back({engine::Ref<engine::Component>(target), std::move(method)});
}

void InspectorEvent::Invoke() const {
  for (const PersistentCall& call : m_PersistentCalls) {
    engine::Component* target = call.m_Target.get();
    // A call whose target is gone is skipped silently, whereas an unknown method throws and the
    // calls after it do not run.
    if (!target) continue;
    const engine::MethodInfo* method = nullptr;
    for (const engine::TypeInfo* type = &engine::TypeRegistry::TypeOf(*target); type && !method;) {
      method = type->FindMethod(call.m_MethodName);
      // Climbs through the first base only, so the most derived match wins.
      type = type->bases.empty() ? nullptr : type->bases.front();
    }
    if (!method || method->argumentType) {
      throw std::runtime_error("no method '" + call.m_MethodName + "' without arguments on " +
                               target->Path());
    }
    method->call(*target, {});
  }
}
