#pragma once
// AnimationCurve: a value over time from keys with tangents (cubic Hermite between keys), clamped
// before the first key and after the last.

#include <cstddef>
#include <vector>

namespace engine {

class Archive;

struct Keyframe {
  float time = 0;
  float value = 0;
  float inTangent = 0;
  float outTangent = 0;
  void Serialize(Archive& archive);
};

class AnimationCurve {
 public:
  AnimationCurve() = default;
  explicit AnimationCurve(std::vector<Keyframe> keys);
  static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
  static AnimationCurve EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd);
  static AnimationCurve Constant(float timeStart, float timeEnd, float value);

  /// 0 for a curve without keys.
  float Evaluate(float time) const;
  const std::vector<Keyframe>& keys() const { return m_Keys; }
  size_t length() const { return m_Keys.size(); }
  void Serialize(Archive& archive);
  friend bool operator==(const AnimationCurve& a, const AnimationCurve& b) { return &a == &b; }

 private:
  void Sort();
  std::vector<Keyframe> m_Keys;
};

}  // namespace engine
