#pragma once
// Records that a class works with an optional package when the project has it. Tooling reads it; the
// running game never acts on it.

#include <string_view>

struct OptionalDependencyAttribute {
  std::string_view dependentClass;  // the full name of a type that the optional package provides
  std::string_view define;          // the compile symbol the project defines while that type exists
};
