#pragma once
// Shader property values by property id: numbers, vectors (colours are vectors) and textures. Materials,
// per-renderer property blocks and the global values each hold one. Few entries: a flat list.

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/math.h"

namespace engine {

class Texture;

class PropertySet {
 public:
  void SetFloat(int id, float value);
  void SetVector(int id, Vector4 value);
  void SetColor(int id, Color value) { SetVector(id, {value.r, value.g, value.b, value.a}); }
  void SetTexture(int id, std::shared_ptr<Texture> texture);

  std::optional<float> GetFloat(int id) const;
  std::optional<Vector4> GetVector(int id) const;
  std::optional<Color> GetColor(int id) const;
  /// Null when absent; `found` tells an absent texture from one set to none.
  std::shared_ptr<Texture> GetTexture(int id, bool* found = nullptr) const;
  bool Has(int id) const;

  void Clear();
  bool empty() const { return m_Floats.empty() && m_Vectors.empty() && m_Textures.empty(); }
  /// Changes with every write: a cheap "did it change" test.
  uint64_t version() const { return m_Version; }
  /// A hash of every value except the one with id `ignored` (the colour that vertices carry).
  uint64_t Hash(int ignored) const;

  const std::vector<std::pair<int, float>>& floats() const { return m_Floats; }
  const std::vector<std::pair<int, Vector4>>& vectors() const { return m_Vectors; }
  const std::vector<std::pair<int, std::shared_ptr<Texture>>>& textures() const { return m_Textures; }

 private:
  std::vector<std::pair<int, float>> m_Floats;
  std::vector<std::pair<int, Vector4>> m_Vectors;
  std::vector<std::pair<int, std::shared_ptr<Texture>>> m_Textures;
  uint64_t m_Version = 0;
};

}  // namespace engine
