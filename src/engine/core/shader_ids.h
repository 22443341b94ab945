#pragma once
// Shader property ids: a number per property name, so that drawing code compares ints, not texts.

#include <string_view>

namespace engine {

class Shader {
 public:
  /// The same name gives the same id for the whole run; different names give different ids.
  static int PropertyToID(std::string_view name);
};

}  // namespace engine
