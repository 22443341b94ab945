#pragma once
// QueryVariable<T>: the first conditional value, in priority order, whose condition holds supplies the
// value; the fallback source does when none holds. With StaticCache the first choice sticks until
// ClearCache. QueryVariableBuilder<T> assembles one in a chained style.

#include <optional>
#include <span>
#include <stdexcept>
#include <utility>
#include <vector>

#include "framework/helpers/conditional_variable.h"

namespace TarnwickGames::Utils {

template <typename T>
class QueryVariable {
 public:
  using Variable = typename ConditionalVariable<T>::Variable;

  QueryVariable(std::optional<Variable> fallbackVariable, std::span<const ConditionalVariable<T>> variables)
      : variables(variables.begin(), variables.end()), fallbackVariable(std::move(fallbackVariable)) {}
  QueryVariable(std::optional<Variable> fallbackVariable, std::vector<ConditionalVariable<T>> variables)
      : variables(std::move(variables)), fallbackVariable(std::move(fallbackVariable)) {}

  const std::vector<ConditionalVariable<T>>& Variables() const { return variables; }
  std::vector<ConditionalVariable<T>>& Variables() { return variables; }
  const std::optional<Variable>& FallbackVariable() const { return fallbackVariable; }
  void setFallbackVariable(std::optional<Variable> source) { fallbackVariable = std::move(source); }

  /// The source chosen now, which also becomes the cached one. A conditional value without a
  /// condition counts as holding.
  const Variable& GetVariable() {
    for (const ConditionalVariable<T>& candidate : variables) {
      if (candidate.Holds()) {
        staticCachedValue = candidate.TrueValue();
        return *staticCachedValue;
      }
    }
    // No condition held and nothing to fall back on: an error, not an empty function called.
    if (!fallbackVariable) throw std::logic_error("the query has no fallback and no condition holds");
    staticCachedValue = *fallbackVariable;
    return *staticCachedValue;
  }
  void ClearCache() { staticCachedValue.reset(); }

  T Value() { return Source().Value(); }
  void setValue(T value) { Source().setValue(std::move(value)); }

  bool StaticCache = false;

 private:
  const Variable& Source() {
    if (StaticCache && staticCachedValue) return *staticCachedValue;
    return GetVariable();
  }

  std::vector<ConditionalVariable<T>> variables;
  std::optional<Variable> fallbackVariable;
  std::optional<Variable> staticCachedValue;
};

template <typename T>
class QueryVariableBuilder {
 public:
  using Variable = typename ConditionalVariable<T>::Variable;

  /// A conditional value whose true source reads `value`; it has no fallback source of its own.
  QueryVariableBuilder& AddConditional(T value, std::function<bool()> condition) {
    queryVariable.Variables().emplace_back(Variable(std::move(value)), Variable(T{}), std::move(condition));
    return *this;
  }
  QueryVariableBuilder& Fallback(T value) {
    queryVariable.setFallbackVariable(Variable(std::move(value)));
    return *this;
  }
  QueryVariableBuilder& StaticCache(bool staticCache) {
    queryVariable.StaticCache = staticCache;
    return *this;
  }

  TarnwickGames::Utils::QueryVariable<T>& QueryVariable() { return queryVariable; }

 private:
  TarnwickGames::Utils::QueryVariable<T> queryVariable{std::nullopt, std::vector<ConditionalVariable<T>>{}};
};

}  // namespace TarnwickGames::Utils
