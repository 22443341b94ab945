#pragma once
// SubscriptionEvent: the parameterless event that a visibility controller owns for each of its moments.
// Listeners run in the order added, once per subscription; a listener's error leaves Invoke and the
// later listeners are skipped.

#include <utility>

#include "engine/core/event.h"

namespace TarnwickGames {

class SubscriptionEvent {
 public:
  template <typename T>
  void Subscribe(T* target, void (T::*method)()) {
    sEvent.Subscribe(target, method);
  }
  /// Removes the last added equal listener; nothing when there is none.
  template <typename T>
  void Unsubscribe(T* target, void (T::*method)()) {
    sEvent.Unsubscribe(target, method);
  }
  template <typename Owner, typename F>
  void Subscribe(Owner* owner, F&& function) {
    sEvent.Subscribe(owner, std::forward<F>(function));
  }
  template <typename Owner, typename F>
  void Unsubscribe(Owner* owner, F&& function) {
    sEvent.Unsubscribe(owner, std::forward<F>(function));
  }
  void Invoke() { sEvent.Raise(); }

  engine::Event<> sEvent;
};

}  // namespace TarnwickGames
