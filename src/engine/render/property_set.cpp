/*
 * Stores shader values by property id in three separate lists, for floats, vectors and textures,
 * each searched from the front. Setters replace or append through one helper and raise a version
 * number, as clearing does, while getters report a missing id as an empty result. The hash
 * condenses the contents into a number for comparing sets cheaply.
 */
#include "engine/render/property_set.h"

#include <bit>
#include <cstring>

namespace engine {
namespace {

// Keeps ids unique within a list, so a repeated set overwrites the value in its old place.
template <typename List, typename Value>
void Put(List& list, int id, Value value) {
  for (auto& entry : list) {
    if (entry.first == id) {
      entry.second = std::move(value);
      return;
    }
  }
  list.emplace_back(id, std::move(value));
}

// The pointer leads into the list and holds only until the list next changes; the getters copy
// from it at once.
template <typename List>
auto Lookup(const List& list, int id) -> const decltype(list.front().second)* {
  for (const auto& entry : list) {
    if (entry.first == id) return &entry.second;
  }
  return nullptr;
}

uint64_t Mix(uint64_t hash, uint64_t value) {
  hash ^= value + 0x9e3779b97f4a7c15ULL + (hash << 6) + (hash >> 2);
  return hash;
}

uint64_t Bits(float value) { return std::bit_cast<uint32_t>(value); }

}  // namespace

void PropertySet::SetFloat(int id, float value) {
  Put(m_Floats, id, value);
  ++m_Version;
}
void PropertySet::SetVector(int id, Vector4 value) {
  Put(m_Vectors, id, value);
  ++m_Version;
}
void PropertySet::SetTexture(int id, std::shared_ptr<Texture> texture) {
  Put(m_Textures, id, std::move(texture));
  ++m_Version;
}

std::optional<float> PropertySet::GetFloat(int id) const {
  if (const float* value = Lookup(m_Floats, id)) return *value;
  return std::nullopt;
}
std::optional<Vector4> PropertySet::GetVector(int id) const {
  if (const Vector4* value = Lookup(m_Vectors, id)) return *value;
  return std::nullopt;
}
std::optional<Color> PropertySet::GetColor(int id) const {
  if (const Vector4* v = Lookup(m_Vectors, id)) return Color{v->x, v->y, v->z, v->w};
  return std::nullopt;
}
std::shared_ptr<Texture> PropertySet::GetTexture(int id, bool* found) const {
  const auto* texture = Lookup(m_Textures, id);
  // Tells a texture stored as null from an id that was never set; both return null.
  if (found) *found = texture != nullptr;
  return texture ? *texture : nullptr;
}

bool PropertySet::Has(int id) const {
  return Lookup(m_Floats, id) || Lookup(m_Vectors, id) || Lookup(m_Textures, id);
}

void PropertySet::Clear() {
  m_Floats.clear();
  m_Vectors.clear();
  m_Textures.clear();
  ++m_Version;
}

// Entries are mixed in list order, so equal values set in another order hash differently. Textures
// count by address, not by content.
uint64_t PropertySet::Hash(int ignored) const {
  uint64_t hash = 1469598103934665603ULL;
  for (const auto& [id, value] : m_Floats) hash = Mix(Mix(hash, uint64_t(id)), Bits(value));
  for (const auto& [id, v] : m_Vectors) {
    // Skips a vector only; a float or texture under that id still counts.
    if (id == ignored) continue;
    hash = Mix(Mix(hash, uint64_t(id) << 8), Bits(v.x) ^ (Bits(v.y) << 32));
    hash = Mix(hash, Bits(v.z) ^ (Bits(v.w) << 32));
  }
  for (const auto& [id, texture] : m_Textures) {
    hash = Mix(Mix(hash, uint64_t(id) << 16), uint64_t(reinterpret_cast<uintptr_t>(texture.get())));
  }
  return hash;
}

}  // namespace engine
