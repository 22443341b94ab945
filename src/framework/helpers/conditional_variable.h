#pragma once
// ConditionalVariable<T>: a value read from one of two sources, chosen by a condition at every read and
// write. A source is a getter and a setter; one made from a plain value always reads that value.

#include <functional>
#include <utility>

namespace TarnwickGames::Utils {

template <typename T>
class ConditionalVariable {
 public:
  /// One value source.
  class Variable {
   public:
    Variable(std::function<T()> getFunc, std::function<void(T)> setFunc)
        : GetFunc(std::move(getFunc)), SetFunc(std::move(setFunc)) {}
    /// Reads always answer `value`, captured now; writes go to `setFunc` only.
    Variable(T value, std::function<void(T)> setFunc)
        : GetFunc([value = std::move(value)] { return value; }), SetFunc(std::move(setFunc)) {}
    /// Read only: writes do nothing.
    explicit Variable(T value) : Variable(std::move(value), std::function<void(T)>()) {}

    T Value() const { return GetFunc(); }
    void setValue(T value) const {
      if (SetFunc) SetFunc(std::move(value));
    }

    std::function<T()> GetFunc;
    std::function<void(T)> SetFunc;
  };

  ConditionalVariable(Variable trueValue, Variable fallbackValue, std::function<bool()> condition = {})
      : trueValue(std::move(trueValue)),
        fallbackValue(std::move(fallbackValue)),
        condition(std::move(condition)) {}
  ConditionalVariable(T trueValue, T fallbackValue, std::function<bool()> condition = {})
      : ConditionalVariable(Variable(std::move(trueValue)), Variable(std::move(fallbackValue)),
                            std::move(condition)) {}

  const Variable& TrueValue() const { return trueValue; }
  void setTrueValue(Variable source) { trueValue = std::move(source); }
  const Variable& FallbackValue() const { return fallbackValue; }
  void setFallbackValue(Variable source) { fallbackValue = std::move(source); }
  const std::function<bool()>& Condition() const { return condition; }

  /// A missing condition holds.
  bool Holds() const { return !condition || condition(); }
  T Value() const { return Holds() ? trueValue.Value() : fallbackValue.Value(); }
  void setValue(T value) const {
    if (Holds()) {
      trueValue.setValue(std::move(value));
    } else {
      fallbackValue.setValue(std::move(value));
    }
  }

 private:
  Variable trueValue;
  Variable fallbackValue;
  std::function<bool()> condition;
};

}  // namespace TarnwickGames::Utils
