#pragma once
// Trigger events of the code state machine. An event is enabled while the state whose transition it
// drives is current; derived events test their condition in Update and fire through Trigger.

#include <functional>

#include "engine/core/event.h"

namespace TarnwickGames::StateMachine {

class Event {
 public:
  Event() = default;
  Event(const Event&) = delete;
  Event& operator=(const Event&) = delete;
  virtual ~Event() = default;

  engine::Event<> Triggered;

  bool Enabled() const { return m_Enabled; }

  /// Derived events call this first, then reset their own timers and counters.
  virtual void Enable() { m_Enabled = true; }
  virtual void Disable() { m_Enabled = false; }
  /// Called once per update of the current state; the base tests nothing.
  virtual void Update() {}

 protected:
  /// Raises Triggered whether or not the event is enabled: derived events test Enabled first.
  void Trigger() { Triggered.Raise(); }

 private:
  bool m_Enabled = false;
};

/// Fires on every update in which its predicate holds, enabled or not.
class PredicateEvent : public Event {
 public:
  explicit PredicateEvent(std::function<bool()> predicate) : predicate(std::move(predicate)) {}

  void Update() override;

  std::function<bool()> predicate;  // an empty predicate never holds
};

/// Fired by its owner's code; only while enabled, so only while its state is current.
class ManualEvent : public Event {
 public:
  void InvokeTrigger() {
    if (Enabled()) Trigger();
  }
};

}  // namespace TarnwickGames::StateMachine
