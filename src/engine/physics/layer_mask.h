#pragma once
// Layers: 32 numbered layers with names, and masks of them as bits. A scene object's layer decides what
// it collides with (the collision matrix of Physics) and which queries see it.

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/archive.h"

namespace engine {

struct LayerMask {
  static constexpr int kLayerCount = 32;

  int value = 0;

  LayerMask() = default;
  constexpr LayerMask(int bits) : value(bits) {}
  operator int() const { return value; }
  bool Contains(int layer) const { return layer >= 0 && layer < kLayerCount && (value >> layer) & 1; }

  /// The layer of that name, or -1; the names are the project's (engine::Layers).
  static int NameToLayer(std::string_view name);
  /// The name of a layer, or empty.
  static std::string LayerToName(int layer);
  /// The mask of the named layers; unknown names add nothing.
  static int GetMask(std::initializer_list<std::string_view> names);
  static int GetMask(const std::vector<std::string>& names);
};

/// Stored as a number or as a list of layer names.
template <>
struct Serializer<LayerMask> {
  static void Read(const Node& n, LayerMask& v, Archive&);
  static Node Write(const LayerMask& v, Archive&);
};

}  // namespace engine
