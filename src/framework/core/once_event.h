#pragma once
// OnceEvent: a parameterless event for something that happens once (a spawn, a finished task). A
// listener that subscribes after it happened is called at once, and is added as well.

#include <functional>
#include <type_traits>
#include <utility>

#include "engine/core/event.h"

namespace framework {

class OnceEvent {
 public:
  /// `happened` tells whether the thing has happened already.
  explicit OnceEvent(std::function<bool()> happened) : m_Happened(std::move(happened)) {}
  OnceEvent(const OnceEvent&) = delete;
  OnceEvent& operator=(const OnceEvent&) = delete;

  template <typename T>
  void Subscribe(T* target, void (T::*method)()) {
    if (target && method && m_Happened()) (target->*method)();
    m_Event.Subscribe(target, method);
  }
  template <typename Owner, typename F, typename = std::enable_if_t<std::is_invocable_v<F&>>>
  void Subscribe(Owner* owner, F&& function) {
    if (m_Happened()) function();
    m_Event.Subscribe(owner, std::forward<F>(function));
  }
  template <typename T>
  void Unsubscribe(T* target, void (T::*method)()) {
    m_Event.Unsubscribe(target, method);
  }
  template <typename Owner, typename F, typename = std::enable_if_t<std::is_invocable_v<F&>>>
  void Unsubscribe(Owner* owner, F&& function) {
    m_Event.Unsubscribe(owner, std::forward<F>(function));
  }

  void Raise() const { m_Event.Raise(); }
  bool HasListeners() const { return m_Event.HasListeners(); }
  void Clear() { m_Event.Clear(); }

 private:
  std::function<bool()> m_Happened;
  engine::Event<> m_Event;
};

}  // namespace framework
