#pragma once

#include <utility>

namespace Kestrune::Events {

/// The payload of every value-changed notification: the value before the change and after it.
template <typename T>
struct ValueDataChanged {
  ValueDataChanged() = default;
  ValueDataChanged(T oldValue_, T newValue_)
      : oldValue(std::move(oldValue_)), newValue(std::move(newValue_)) {}

  T oldValue{};
  T newValue{};
};

}  // namespace Kestrune::Events
