#pragma once
// IBundle: a bag of values of any type under text keys, so that one component can hand data to another
// without a record type that both must know.

#include <any>
#include <stdexcept>
#include <string>
#include <type_traits>

namespace Kestrune::Events {

/// A stored value asked for as a type that it is not.
class InvalidCastError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class IBundle {
 public:
  virtual ~IBundle() = default;

  /// Stores `data` under `key`, replacing what was there. Text literals are kept as std::string, and an
  /// empty std::any or nullptr is kept as an empty value.
  template <typename T>
  void Add(const std::string& key, T&& data) {
    using Stored = std::decay_t<T>;
    if constexpr (std::is_same_v<Stored, std::any>) {
      AddValue(key, std::forward<T>(data));
    } else if constexpr (std::is_same_v<Stored, std::nullptr_t>) {
      AddValue(key, std::any());
    } else if constexpr (std::is_same_v<Stored, const char*> || std::is_same_v<Stored, char*>) {
      AddValue(key, std::any(std::string(data)));
    } else {
      AddValue(key, std::any(Stored(std::forward<T>(data))));
    }
  }
  virtual void Remove(const std::string& key) = 0;
  /// The value as T, or T's default: for an absent key silently, for a value of another type after
  /// logging the error.
  template <typename T>
  T Get(const std::string& key) const {
    T value{};
    try {
      TryGet(key, value);
    } catch (const std::exception& error) {
      LogError(error);
    }
    return value;
  }
  /// False and T's default for an absent key; true for a present one (T's default for an empty value).
  /// A value of another type throws InvalidCastError.
  template <typename T>
  bool TryGet(const std::string& key, T& value) const {
    value = T{};
    const std::any* stored = FindValue(key);
    if (!stored) return false;
    if constexpr (std::is_same_v<T, std::any>) {
      value = *stored;
    } else if (stored->has_value()) {
      const T* typed = std::any_cast<T>(stored);
      if (!typed) ThrowInvalidCast(key);
      value = *typed;
    }
    return true;
  }
  virtual bool Contains(const std::string& key) const = 0;
  virtual void ClearAll() = 0;

 protected:
  virtual void AddValue(const std::string& key, std::any data) = 0;
  /// The stored value, or null when the key is absent.
  virtual const std::any* FindValue(const std::string& key) const = 0;

 private:
  static void LogError(const std::exception& error);
  [[noreturn]] static void ThrowInvalidCast(const std::string& key);
};

}  // namespace Kestrune::Events
