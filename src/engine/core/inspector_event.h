#pragma once
// InspectorEvent<Args...>: an event that content wires to methods by name. Each persistent call names a
// target object, a method that the target's type registered and, optionally, an authored argument:
//   onOpened:
//     calls: [{target: Door, method: Open}, {target: Lamp, method: SetBrightness, argument: 0.5}]
// Code listeners sit beside the calls. Invoke runs the calls in order, each in the engine's guard, so that
// a failing call is logged and the rest still run; then it raises the code listeners, which catch nothing.
// A one-argument method without an authored argument receives the event's own argument, where the event
// passes a value (not a reference) of the method's argument type.

#include <any>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "engine/content/node.h"
#include "engine/core/archive.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"

namespace engine {

struct MethodInfo;

/// One call that content wired; the method is found when the call is read.
struct PersistentCall {
  Ref<Object> target;
  std::string method;
  const MethodInfo* info = nullptr;  // the registry's entries live for the run
  std::any argument;                 // the authored argument, read for the method
  std::optional<Node> authored;      // the argument as written, to write it back
  bool passesEventArgument = false;  // no authored argument: the event's own goes to the method
};

namespace inspector_event {

/// Reads a list of calls; `eventArgument` is the type of value the event can hand to a method.
/// An unknown method, a missing target or an argument that does not fit is a ContentError at its line.
std::vector<PersistentCall> ReadCalls(const Node& calls, Archive& archive,
                                      std::optional<std::type_index> eventArgument);
/// Calls whose target is gone are left out: they would do nothing.
Node WriteCalls(const std::vector<PersistentCall>& calls, Archive& archive);
/// Calls one persistent call in the engine's guard; a gone target is skipped.
void Call(const PersistentCall& call, const std::any& argument);

template <typename... Args>
struct PassedArgument {
  static constexpr bool value = false;
};
template <typename A>
struct PassedArgument<A> {
  using type = A;
  static constexpr bool value = !std::is_reference_v<A>;
};

}  // namespace inspector_event

template <typename... Args>
class InspectorEvent {
 public:
  /// The persistent calls, then the code listeners. Calls added or removed meanwhile wait for the next one.
  void Invoke(Args... args) {
    std::shared_ptr<const std::vector<PersistentCall>> calls = m_Calls;
    if (calls) {
      for (const PersistentCall& call : *calls) {
        if constexpr (kPassesArgument) {
          if (call.passesEventArgument) {
            inspector_event::Call(call, std::any(args...));
            continue;
          }
        }
        inspector_event::Call(call, call.argument);
      }
    }
    m_Listeners.Raise(args...);
  }

  // Code listeners, as on Event.
  template <typename T>
  void Subscribe(T* target, void (T::*method)(Args...)) {
    m_Listeners.Subscribe(target, method);
  }
  template <typename T>
  void Unsubscribe(T* target, void (T::*method)(Args...)) {
    m_Listeners.Unsubscribe(target, method);
  }
  template <typename Owner, typename F, typename = std::enable_if_t<std::is_invocable_v<F&, Args...>>>
  void Subscribe(Owner* owner, F&& function) {
    m_Listeners.Subscribe(owner, std::forward<F>(function));
  }
  template <typename Owner, typename F, typename = std::enable_if_t<std::is_invocable_v<F&, Args...>>>
  void Unsubscribe(Owner* owner, F&& function) {
    m_Listeners.Unsubscribe(owner, std::forward<F>(function));
  }
  Event<Args...>& listeners() { return m_Listeners; }

  size_t persistentCallCount() const { return m_Calls ? m_Calls->size() : 0; }
  const PersistentCall& persistentCall(size_t index) const {
    return (m_Calls ? *m_Calls : kNoCalls).at(index);
  }

  /// Stored as `calls: [{target, method, argument}]`; the code listeners are not stored.
  void Serialize(Archive& archive) {
    if (archive.IsReading()) {
      archive.Skip("calls");
      const Node* calls = archive.input()->IsMapping() ? archive.input()->Find("calls") : nullptr;
      std::vector<PersistentCall> read;
      if (calls) read = inspector_event::ReadCalls(*calls, archive, EventArgument());
      m_Calls = read.empty() ? nullptr : std::make_shared<const std::vector<PersistentCall>>(std::move(read));
    } else {
      archive.result().Set("calls", inspector_event::WriteCalls(m_Calls ? *m_Calls : kNoCalls, archive));
    }
  }

 private:
  static constexpr bool kPassesArgument = inspector_event::PassedArgument<Args...>::value;

  static std::optional<std::type_index> EventArgument() {
    if constexpr (kPassesArgument) {
      return std::type_index(typeid(std::decay_t<typename inspector_event::PassedArgument<Args...>::type>));
    } else {
      return std::nullopt;
    }
  }

  static inline const std::vector<PersistentCall> kNoCalls;

  std::shared_ptr<const std::vector<PersistentCall>> m_Calls;  // shared with a running Invoke
  Event<Args...> m_Listeners;
};

}  // namespace engine
