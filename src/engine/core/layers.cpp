/*
 * Keeps one process-wide table of layer names, which lookups scan in index order and SetNames or
 * ResetNames replace as a whole.
 */
#include "engine/core/layers.h"

namespace engine {
namespace {

/// The built-in names, until the project's file gives its own.
std::array<std::string, Layers::kCount> DefaultNames() {
  std::array<std::string, Layers::kCount> names;
  names[0] = "Default";
  names[1] = "TransparentFX";
  names[2] = "Ignore Raycast";
  names[4] = "Water";
  names[5] = "UI";
  return names;
}

std::array<std::string, Layers::kCount>& Names() {
  static std::array<std::string, Layers::kCount> names = DefaultNames();
  return names;
}

}  // namespace

int Layers::NameToLayer(std::string_view name) {
  // Unused layers hold an empty name, so without this test an empty query against the built-in
  // table would return 3.
  if (name.empty()) return -1;
  const auto& names = Names();
  for (int i = 0; i < kCount; ++i) {
    // The comparison is exact, and of duplicate names the lowest index wins.
    if (names[size_t(i)] == name) return i;
  }
  return -1;
}

const std::string& Layers::LayerToName(int layer) {
  static const std::string none;
  return layer >= 0 && layer < kCount ? Names()[size_t(layer)] : none;
}

void Layers::SetNames(std::array<std::string, kCount> names) { Names() = std::move(names); }
void Layers::ResetNames() { Names() = DefaultNames(); }

}  // namespace engine
