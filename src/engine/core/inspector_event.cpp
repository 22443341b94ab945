/*
 * Turns the calls written in content into resolved method entries, writes them back and runs them.
 * ReadCalls does all the lookup and argument checking, so a bad call fails at load and Call needs
 * only the stored entry and a live target. Lookup may move a call's target from a scene object to
 * one of its components, and that component is what later gets called and written.
 */
#include "engine/core/inspector_event.h"

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/type_registry.h"

namespace engine::inspector_event {
namespace {

/// The target's own type first, then every registered type that it is an instance of (its bases).
const MethodInfo* FindMethod(const Object& target, std::string_view name) {
  // Looking here first lets a type's own registration win over one of the same name on a base.
  if (const MethodInfo* method = TypeRegistry::TypeOf(target).FindMethod(name)) return method;
  for (const TypeInfo* type : TypeRegistry::AllTypes()) {
    if (!type->isInstance || !type->isInstance(target)) continue;
    if (const MethodInfo* method = type->FindMethod(name)) return method;
  }
  return nullptr;
}

/// A call aimed at a scene object goes to the first of its components that has the method, as content
/// names the object ("/Canvas/Title") rather than its component.
const MethodInfo* FindMethodOn(Ref<Object>& target, std::string_view name) {
  // The object's own methods come before those of its components, which are tried in the order of
  // components().
  if (const MethodInfo* method = FindMethod(*target, name)) return method;
  if (auto* object = dynamic_cast<SceneObject*>(target.get())) {
    for (Component* component : object->components()) {
      if (const MethodInfo* method = FindMethod(*component, name)) {
        // The entry is called on the target, so the target must become the component on which the
        // method was found.
        target = Ref<Object>(component);
        return method;
      }
    }
  }
  return nullptr;
}

}  // namespace

std::vector<PersistentCall> ReadCalls(const Node& node, Archive& archive,
                                      std::optional<std::type_index> eventArgument) {
  std::vector<PersistentCall> calls;
  if (node.IsNull()) return calls;
  if (!node.IsSequence()) node.Fail("expected a list of calls");
  for (const Node& item : node.items()) {
    if (!item.IsMapping()) item.Fail("expected a call: target, method and an optional argument");
    PersistentCall call;
    Archive fields = archive.Nested(item);
    fields.Field("target", call.target);
    fields.Field("method", call.method);
    // The argument can be read only once the method is known, because the method determines its
    // type. Until then it is set aside so that the check for unused fields accepts it.
    fields.Skip("argument");
    fields.CheckAllUsed();

    const Node* method = item.Find("method");
    if (!method || call.method.empty()) item.Fail("a call needs a method");
    if (!call.target) item.Fail("a call needs a target");
    call.info = FindMethodOn(call.target, call.method);
    if (!call.info) {
      method->Fail(fmt::format("unknown method '{}' of {}", call.method, call.target->GetType().name));
    }

    const Node* argument = item.Find("argument");
    // An argument written as null counts as none.
    if (argument && !argument->IsNull()) {
      if (!call.info->argumentType) argument->Fail(fmt::format("'{}' takes no argument", call.method));
      call.argument = call.info->readArgument(*argument, fields);
      // The node is kept beside the parsed value because WriteCalls emits it as it was written.
      call.authored = *argument;
    } else if (call.info->argumentType) {
      // The types must match exactly, with no conversion: an event that passes an int cannot feed
      // a method taking a float. An event with nothing to pass gives nullopt, which matches no
      // type.
      if (eventArgument != call.info->argumentType) {
        method->Fail(fmt::format("'{}' needs an argument", call.method));
      }
      call.passesEventArgument = true;
    }
    calls.push_back(std::move(call));
  }
  return calls;
}

Node WriteCalls(const std::vector<PersistentCall>& calls, Archive& archive) {
  Node list = Node::Sequence();
  for (const PersistentCall& call : calls) {
    if (!call.target) continue;
    Node item = Node::Mapping();
    item.Set("target", archive.Write(call.target));
    item.Set("method", Node::Scalar(call.method));
    // Without an authored argument the key is left out, so reading the call back makes it take the
    // event's own value again.
    if (call.authored) item.Set("argument", *call.authored);
    list.Append(std::move(item));
  }
  return list;
}

// The argument comes from the caller, which picks either the authored value or the event's.
void Call(const PersistentCall& call, const std::any& argument) {
  Object* target = call.target.get();
  if (!target) return;
  Guarded(target, [&] { call.info->call(*target, argument); });
}

}  // namespace engine::inspector_event
