/*
 * Evaluates colour and alpha as two independent tracks of keys. SetKeys sorts both tracks by time,
 * which Sample relies on, and loading goes through SetKeys as well.
 */
#include "engine/render/gradient.h"

#include <algorithm>

#include "engine/core/archive.h"

namespace engine {
namespace {

// Finds the first key at or after the time and blends from the key before it. With keys at 0.2 and
// 0.6, time 0.3 gives t = 0.1 / 0.4 = 0.25. Two keys at one time make a step: the earlier applies
// up to that time, the later beyond it.
template <typename Key, typename Value, typename Get>
Value Sample(const std::vector<Key>& keys, float time, Value fallback, Get get) {
  if (keys.empty()) return fallback;
  if (time <= keys.front().time) return get(keys.front());
  for (size_t i = 1; i < keys.size(); ++i) {
    if (time <= keys[i].time) {
      const float span = keys[i].time - keys[i - 1].time;
      const float t = span > 0 ? (time - keys[i - 1].time) / span : 1.0f;
      return glm::mix(get(keys[i - 1]), get(keys[i]), t);
    }
  }
  return get(keys.back());
}

}  // namespace

void GradientColorKey::Serialize(Archive& archive) {
  archive.Field("color", color);
  archive.Field("time", time);
}

void GradientAlphaKey::Serialize(Archive& archive) {
  archive.Field("alpha", alpha);
  archive.Field("time", time);
}

Gradient Gradient::Between(Color start, Color end) {
  Gradient gradient;
  gradient.SetKeys({{start, 0}, {end, 1}}, {{start.a, 0}, {end.a, 1}});
  return gradient;
}

void Gradient::SetKeys(std::vector<GradientColorKey> colors, std::vector<GradientAlphaKey> alphas) {
  m_ColorKeys = std::move(colors);
  m_AlphaKeys = std::move(alphas);
  // Stable, so keys sharing a time keep their given order, which decides the direction of a step.
  std::stable_sort(m_ColorKeys.begin(), m_ColorKeys.end(), [](auto& a, auto& b) { return a.time < b.time; });
  std::stable_sort(m_AlphaKeys.begin(), m_AlphaKeys.end(), [](auto& a, auto& b) { return a.time < b.time; });
}

// Ignores the alpha inside colour keys. An empty track yields white or full opacity.
Color Gradient::Evaluate(float time) const {
  const glm::vec3 rgb = Sample(m_ColorKeys, time, glm::vec3(1), [](const GradientColorKey& key) {
    return glm::vec3(key.color.r, key.color.g, key.color.b);
  });
  const float alpha = Sample(m_AlphaKeys, time, 1.0f, [](const GradientAlphaKey& key) { return key.alpha; });
  return {rgb.x, rgb.y, rgb.z, alpha};
}

void Gradient::Serialize(Archive& archive) {
  archive.Field("colorKeys", m_ColorKeys);
  archive.Field("alphaKeys", m_AlphaKeys);
  if (archive.IsReading()) SetKeys(std::move(m_ColorKeys), std::move(m_AlphaKeys));
}

}  // namespace engine
