#pragma once
// A colour over a 0-to-1 position: colour keys and alpha keys, blended linearly between keys and held
// before the first and after the last.

#include <vector>

#include "engine/core/math.h"

namespace engine {

class Archive;

struct GradientColorKey {
  Color color = Color::White();
  float time = 0;  // 0..1
  void Serialize(Archive& archive);
};

struct GradientAlphaKey {
  float alpha = 1;
  float time = 0;  // 0..1
  void Serialize(Archive& archive);
};

class Gradient {
 public:
  Gradient() = default;
  /// Two keys: `start` at 0 and `end` at 1.
  static Gradient Between(Color start, Color end);

  Color Evaluate(float time) const;
  void SetKeys(std::vector<GradientColorKey> colors, std::vector<GradientAlphaKey> alphas);
  const std::vector<GradientColorKey>& colorKeys() const { return m_ColorKeys; }
  const std::vector<GradientAlphaKey>& alphaKeys() const { return m_AlphaKeys; }
  bool empty() const { return m_ColorKeys.empty() && m_AlphaKeys.empty(); }
  void Serialize(Archive& archive);

 private:
  std::vector<GradientColorKey> m_ColorKeys;
  std::vector<GradientAlphaKey> m_AlphaKeys;
};

}  // namespace engine
