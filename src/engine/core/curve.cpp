/*
 * Evaluates keyed curves by finding the two keys around a time and blending their values and
 * tangents with cubic Hermite weights. The factories build one or two keys and pass through the
 * same constructor as any key list, which sorts them. Evaluate's binary search relies on that
 * order, so whatever fills the keys must sort afterwards, as reading from an archive does.
 */
#include "engine/core/curve.h"

#include <algorithm>
#include <cmath>

#include "engine/core/archive.h"

namespace engine {

void Keyframe::Serialize(Archive& archive) {
  archive.Field("time", time);
  archive.Field("value", value);
  archive.Field("inTangent", inTangent);
  archive.Field("outTangent", outTangent);
}

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : m_Keys(std::move(keys)) { Sort(); }

AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1) {
  if (t0 == t1) return AnimationCurve({{t0, v0, 0, 0}});
  float slope = (v1 - v0) / (t1 - t0);
  return AnimationCurve({{t0, v0, 0, slope}, {t1, v1, slope, 0}});
}

AnimationCurve AnimationCurve::EaseInOut(float t0, float v0, float t1, float v1) {
  if (t0 == t1) return AnimationCurve({{t0, v0, 0, 0}});
  return AnimationCurve({{t0, v0, 0, 0}, {t1, v1, 0, 0}});
}

AnimationCurve AnimationCurve::Constant(float t0, float t1, float value) {
  return AnimationCurve({{t0, value, 0, 0}, {t1, value, 0, 0}});
}

// Stable, so keys with equal times keep their given order. With keys at 0, 1, 1 and 2, Evaluate(1)
// starts from the second key at 1.
void AnimationCurve::Sort() {
  std::stable_sort(m_Keys.begin(), m_Keys.end(),
                   [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

float AnimationCurve::Evaluate(float time) const {
  if (m_Keys.empty()) return 0;
  // NaN fails both range checks below, and the search would then return end(), which must not be
  // dereferenced.
  if (std::isnan(time)) return m_Keys.front().value;
  if (time <= m_Keys.front().time) return m_Keys.front().value;
  if (time >= m_Keys.back().time) return m_Keys.back().value;
  auto next = std::upper_bound(m_Keys.begin(), m_Keys.end(), time,
                               [](float t, const Keyframe& k) { return t < k.time; });
  const Keyframe& b = *next;
  const Keyframe& a = *(next - 1);
  const float span = b.time - a.time;
  if (span <= 0) return b.value;
  // An infinite tangent would turn the sum below into infinity or NaN, so the segment holds its
  // first value.
  if (std::isinf(a.outTangent) || std::isinf(b.inTangent)) return a.value;  // a stepped key
  const float t = (time - a.time) / span;
  const float t2 = t * t, t3 = t2 * t;
  const float h00 = 2 * t3 - 3 * t2 + 1, h10 = t3 - 2 * t2 + t, h01 = -2 * t3 + 3 * t2, h11 = t3 - t2;
  // Tangents are slopes per unit of time, and span scales them to the 0..1 range of t. Linear(0,
  // 10, 2, 20) has slope 5, so at time 1 this gives 5 + 1.25 + 10 - 1.25 = 15.
  return h00 * a.value + h10 * span * a.outTangent + h01 * b.value + h11 * span * b.inTangent;
}

void AnimationCurve::Serialize(Archive& archive) {
  archive.Field("keys", m_Keys);
  if (archive.IsReading()) Sort();
}

}  // namespace engine
