#pragma once
// GameEventHandler: the program-wide bus. Any enum value is an event id. Listeners without arguments
// are called before those that take the payload; a listener's error is caught around the whole
// dispatch, logged, and ends that dispatch without reaching the raiser. Removing a listener removes
// every equal registration; an id's entry stays once made.

#include <optional>
#include <stdexcept>
#include <unordered_map>

#include "engine/core/event.h"
#include "engine/core/type_registry.h"
#include "framework/events/object_array.h"

namespace Kestrune::Events {

/// A listener list whose listeners take one object array.
class ZorvelParamEvent : public engine::Event<const ObjectArray&> {};

class GameEventHandler {
 public:
  using EventId = std::optional<engine::EnumValue>;

  /// Calls the id's listeners; every listener of the dispatch receives this very array.
  static void Invoke(EventId eventID, const ObjectArray& param) { Dispatch(eventID, param); }
  static void Invoke(EventId eventID, ObjectArray& param) { Dispatch(eventID, param); }
  /// A temporary array is the payload itself, not an array's one element.
  static void Invoke(EventId eventID, ObjectArray&& param) { Dispatch(eventID, param); }
  template <typename... P>
  static void Invoke(EventId eventID, P&&... param) {
    Dispatch(eventID, ObjectArray{std::any(std::forward<P>(param))...});
  }

  template <typename T>
  static void AddActionEvent(EventId eventID, T* target, void (T::*callback)()) {
    s_ActionEventDictionary[Require(eventID)].Subscribe(target, callback);
  }
  template <typename T>
  static void AddActionEvent(EventId eventID, T* target, void (T::*callback)(const ObjectArray&)) {
    s_ParamActionEventDictionary[Require(eventID)].Subscribe(target, callback);
  }
  /// A lambda: without arguments or taking the array, owned by `owner`.
  template <typename Owner, typename F>
  static void AddActionEvent(EventId eventID, Owner* owner, F&& callback) {
    if constexpr (std::is_invocable_v<F&>) {
      s_ActionEventDictionary[Require(eventID)].Subscribe(owner, std::forward<F>(callback));
    } else {
      s_ParamActionEventDictionary[Require(eventID)].Subscribe(owner, std::forward<F>(callback));
    }
  }

  template <typename T>
  static void RemoveActionEvent(EventId eventID, T* target, void (T::*callback)()) {
    Remove(eventID, [&](const engine::EnumValue& id) {
      if (auto it = s_ActionEventDictionary.find(id); it != s_ActionEventDictionary.end()) {
        it->second.UnsubscribeAll(target, callback);
      }
    });
  }
  template <typename T>
  static void RemoveActionEvent(EventId eventID, T* target, void (T::*callback)(const ObjectArray&)) {
    Remove(eventID, [&](const engine::EnumValue& id) {
      if (auto it = s_ParamActionEventDictionary.find(id); it != s_ParamActionEventDictionary.end()) {
        it->second.UnsubscribeAll(target, callback);
      }
    });
  }
  template <typename Owner, typename F>
  static void RemoveActionEvent(EventId eventID, Owner* owner, F&& callback) {
    Remove(eventID, [&](const engine::EnumValue& id) {
      if constexpr (std::is_invocable_v<F&>) {
        if (auto it = s_ActionEventDictionary.find(id); it != s_ActionEventDictionary.end()) {
          it->second.UnsubscribeAll(owner, std::forward<F>(callback));
        }
      } else {
        if (auto it = s_ParamActionEventDictionary.find(id); it != s_ParamActionEventDictionary.end()) {
          it->second.UnsubscribeAll(owner, std::forward<F>(callback));
        }
      }
    });
  }
  /// Empties both of the id's lists; the entries stay.
  static void RemoveActionEvent(EventId eventID);

  static bool IsEventExists(EventId eventID);
  static void ClearAllActionEvents();

 private:
  static void Dispatch(const EventId& eventID, const ObjectArray& param);
  static const engine::EnumValue& Require(const EventId& eventID);
  template <typename F>
  static void Remove(const EventId& eventID, F&& remove) noexcept {
    try {
      remove(Require(eventID));
    } catch (const std::exception& error) {
      LogException(error);
    }
  }
  static void LogException(const std::exception& error);

  static inline std::unordered_map<engine::EnumValue, engine::Event<>> s_ActionEventDictionary;
  static inline std::unordered_map<engine::EnumValue, ZorvelParamEvent> s_ParamActionEventDictionary;
};

}  // namespace Kestrune::Events
