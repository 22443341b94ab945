#pragma once
// Layers: a scene object's layer is an index 0..31; the project's content names them.

#include <array>
#include <string>
#include <string_view>

namespace engine {

class Layers {
 public:
  static constexpr int kCount = 32;

  /// The index of the named layer, or -1 when the project has none of that name.
  static int NameToLayer(std::string_view name);
  /// The layer's name; empty for an unnamed layer or an index out of range.
  static const std::string& LayerToName(int layer);
  /// The content loader's side: the project's names, by index (empty for an unused layer).
  static void SetNames(std::array<std::string, kCount> names);
  /// Back to the built-in names: Default, TransparentFX, Ignore Raycast, Water and UI at 0, 1, 2, 4, 5.
  static void ResetNames();
};

}  // namespace engine
