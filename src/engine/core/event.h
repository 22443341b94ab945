#pragma once
// Event<Args...>: the one listener list. A listener is a target and an operation and compares by both;
// a lambda is given an owner and compares by owner and lambda type. The list is fixed when a raise
// starts, listeners whose target object is gone are skipped, and a raise allocates nothing and catches
// nothing: a listener's error reaches the raiser and the later listeners are not called.

#include <cstring>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/object.h"

namespace engine {

template <typename... Args>
class Event {
 public:
  Event() = default;
  Event(const Event&) = default;
  Event& operator=(const Event&) = default;

  template <typename T>
  void Subscribe(T* target, void (T::*method)(Args...)) {
    Add(MakeMember(target, method));
  }
  template <typename T>
  void Unsubscribe(T* target, void (T::*method)(Args...)) {
    RemoveLatest(MakeMember(target, method));
  }
  /// A lambda or function object, owned by `owner`, which is also what it is skipped with.
  template <typename Owner, typename F, typename = std::enable_if_t<std::is_invocable_v<F&, Args...>>>
  void Subscribe(Owner* owner, F&& function) {
    Add(MakeFunction(owner, std::forward<F>(function)));
  }
  template <typename Owner, typename F, typename = std::enable_if_t<std::is_invocable_v<F&, Args...>>>
  void Unsubscribe(Owner* owner, F&&) {
    RemoveLatest(MakeKey<Owner, std::decay_t<F>>(owner));
  }
  /// Removes every registration equal to the given one (the bus's rule).
  template <typename T>
  void UnsubscribeAll(T* target, void (T::*method)(Args...)) {
    RemoveAll(MakeMember(target, method));
  }
  template <typename Owner, typename F, typename = std::enable_if_t<std::is_invocable_v<F&, Args...>>>
  void UnsubscribeAll(Owner* owner, F&&) {
    RemoveAll(MakeKey<Owner, std::decay_t<F>>(owner));
  }
  /// Removes every listener of this target, whatever its operation.
  void UnsubscribeTarget(const void* target) {
    if (!m_List) return;
    auto list = std::make_shared<std::vector<Listener>>(*m_List);
    std::erase_if(*list, [target](const Listener& l) { return l.target == target; });
    m_List = std::move(list);
  }

  void Raise(Args... args) const {
    std::shared_ptr<const std::vector<Listener>> list = m_List;  // fixed for this raise
    if (!list) return;
    for (const Listener& listener : *list) {
      if (listener.handle && !Object::IsAlive(listener.handle)) continue;
      listener.invoke(listener, args...);
    }
  }
  void operator()(Args... args) const { Raise(std::forward<Args>(args)...); }

  bool HasListeners() const { return m_List && !m_List->empty(); }
  size_t ListenerCount() const { return m_List ? m_List->size() : 0; }
  void Clear() { m_List.reset(); }

 private:
  struct Listener {
    const void* target = nullptr;
    ObjectHandle handle;  // set when the target is an engine object
    const void* kind = nullptr;
    alignas(void*) unsigned char method[2 * sizeof(void*)] = {};
    void (*invoke)(const Listener&, Args...) = nullptr;
    std::shared_ptr<void> function;

    bool Equals(const Listener& other) const {
      return target == other.target && kind == other.kind &&
             std::memcmp(method, other.method, sizeof method) == 0;
    }
  };

  template <typename T>
  static ObjectHandle HandleOf(T* target) {
    if constexpr (std::is_base_of_v<Object, T>) {
      return target ? static_cast<const Object*>(target)->handle() : ObjectHandle{};
    } else {
      return {};
    }
  }

  template <typename T, typename M>
  static const void* KindTag() {
    static const char tag = 0;
    return &tag;
  }

  template <typename T>
  static Listener MakeMember(T* target, void (T::*method)(Args...)) {
    using Method = void (T::*)(Args...);
    static_assert(sizeof(Method) <= sizeof(Listener::method));
    Listener listener;
    listener.target = target;
    listener.handle = HandleOf(target);
    listener.kind = KindTag<T, Method>();
    std::memcpy(listener.method, &method, sizeof method);
    listener.invoke = [](const Listener& self, Args... args) {
      Method m;
      std::memcpy(&m, self.method, sizeof m);
      (static_cast<T*>(const_cast<void*>(self.target))->*m)(std::forward<Args>(args)...);
    };
    return listener;
  }

  template <typename Owner, typename F>
  static Listener MakeKey(Owner* owner) {
    Listener listener;
    listener.target = owner;
    listener.handle = HandleOf(owner);
    listener.kind = KindTag<Owner, F>();
    return listener;
  }

  template <typename Owner, typename F>
  static Listener MakeFunction(Owner* owner, F&& function) {
    using Stored = std::decay_t<F>;
    Listener listener = MakeKey<Owner, Stored>(owner);
    listener.function = std::make_shared<Stored>(std::forward<F>(function));
    listener.invoke = [](const Listener& self, Args... args) {
      (*static_cast<Stored*>(self.function.get()))(std::forward<Args>(args)...);
    };
    return listener;
  }

  void Add(Listener listener) {
    auto list =
        m_List ? std::make_shared<std::vector<Listener>>(*m_List) : std::make_shared<std::vector<Listener>>();
    list->push_back(std::move(listener));
    m_List = std::move(list);
  }
  void RemoveLatest(const Listener& key) {
    if (!m_List) return;
    for (size_t i = m_List->size(); i-- > 0;) {
      if ((*m_List)[i].Equals(key)) {
        auto list = std::make_shared<std::vector<Listener>>(*m_List);
        list->erase(list->begin() + static_cast<std::ptrdiff_t>(i));
        m_List = std::move(list);
        return;
      }
    }
  }
  void RemoveAll(const Listener& key) {
    if (!m_List) return;
    auto list = std::make_shared<std::vector<Listener>>(*m_List);
    std::erase_if(*list, [&key](const Listener& l) { return l.Equals(key); });
    m_List = std::move(list);
  }

  std::shared_ptr<const std::vector<Listener>> m_List;
};

}  // namespace engine
