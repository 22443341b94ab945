/*
 * Turns layer names into 32-bit masks: GetMask sets one bit per known name, while the serializer
 * reads a list of names or a number and always writes a number.
 */
#include "engine/physics/layer_mask.h"

#include <algorithm>
#include <cstdint>

#include "engine/core/archive.h"
#include "engine/core/layers.h"

namespace engine {

int LayerMask::NameToLayer(std::string_view name) { return Layers::NameToLayer(name); }
std::string LayerMask::LayerToName(int layer) { return Layers::LayerToName(layer); }

int LayerMask::GetMask(std::initializer_list<std::string_view> names) {
  int mask = 0;
  for (std::string_view name : names) {
    const int layer = NameToLayer(name);
    // Layers 3 and 5 give 8 | 32 = 40; -1 is skipped, since shifting by a negative count is
    // undefined.
    if (layer >= 0) mask |= 1 << layer;
  }
  return mask;
}

int LayerMask::GetMask(const std::vector<std::string>& names) {
  int mask = 0;
  for (const std::string& name : names) {
    const int layer = NameToLayer(name);
    if (layer >= 0) mask |= 1 << layer;
  }
  return mask;
}

}  // namespace engine

namespace engine {

void Serializer<LayerMask>::Read(const Node& n, LayerMask& v, Archive&) {
  if (n.IsSequence()) {
    int mask = 0;
    for (const Node& item : n.items()) {
      const int layer = LayerMask::NameToLayer(item.AsString());
      if (layer < 0) item.Fail("unknown layer '" + item.AsString() + "'");
      mask |= 1 << layer;
    }
    v.value = mask;
    return;
  }
  const int64_t bits = n.AsInt();
  // Signed and unsigned spellings both pass: -1 and 4294967295 each end as a mask with all 32 bits
  // set.
  if (bits < INT32_MIN || bits > UINT32_MAX) n.Fail("a layer mask has 32 bits");
  v.value = int(uint32_t(bits));
}

Node Serializer<LayerMask>::Write(const LayerMask& v, Archive&) {
  return Node::Scalar(std::to_string(v.value));
}

}  // namespace engine
