/*
 * Turns a fraction of time into a fraction of change, either by a named formula or by a curve. For
 * the named eases, EaseValue settles the two ends and then switches to a formula. Most families
 * are written once as their "in" shape: "out" is that shape mirrored, 1 - in(1 - t), and InOut
 * joins two half-size copies. Bounce goes the other way, with "out" written in full and "in"
 * mirrored from it.
 */
#include "engine/tween/ease.h"

#include <cmath>
#include <numbers>

#include "engine/core/curve.h"

namespace engine {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kHalfPi = kPi / 2;

float OutBounce(float t) {
  // Four parabolas of shrinking height, the classic bouncing ball.
  constexpr float k = 7.5625f, d = 2.75f;
  if (t < 1 / d) return k * t * t;
  if (t < 2 / d) {
    t -= 1.5f / d;
    return k * t * t + 0.75f;
  }
  if (t < 2.5f / d) {
    t -= 2.25f / d;
    return k * t * t + 0.9375f;
  }
  t -= 2.625f / d;
  return k * t * t + 0.984375f;
}

// With InQuad, t = 0.25 gives in(0.5) / 2 = 0.125 and t = 0.75 gives 1 - 0.125 = 0.875. The halves
// meet at 0.5 only if in(1) is 1.
float InOut(float (*in)(float), float t) { return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2; }

float InSine(float t) { return 1 - std::cos(t * kHalfPi); }
float InQuad(float t) { return t * t; }
float InCubic(float t) { return t * t * t; }
float InQuart(float t) { return t * t * t * t; }
float InQuint(float t) { return t * t * t * t * t; }
// At t = 0 this is 2^-10, about 0.001, and not 0; the end checks in EaseValue make the start
// exact.
float InExpo(float t) { return std::exp2(10 * (t - 1)); }
float InCirc(float t) { return 1 - std::sqrt(1 - t * t); }
// A sine wave under a growing exponential. The shift by a quarter period puts the sine at -1 when
// t = 1, which the leading minus turns into the end value 1.
float InElastic(float t) {
  constexpr float period = 0.3f;
  return -std::exp2(10 * (t - 1)) * std::sin((t - 1 - period / 4) * (2 * kPi) / period);
}
float InBounce(float t) { return 1 - OutBounce(1 - t); }

}  // namespace

// A NaN or negative `t` gives 0 and one above 1 gives 1, so the formulas below see only fractions
// strictly between the ends.
float EaseValue(Ease ease, float t, float overshoot) {
  // The ends are exact for every ease, so that a tween lands on its end value.
  if (!(t > 0)) return 0;
  if (t >= 1) return 1;
  const float s = overshoot;
  switch (ease) {
    case Ease::Linear:
      return t;
    case Ease::InSine:
      return InSine(t);
    case Ease::OutSine:
      return std::sin(t * kHalfPi);
    case Ease::InOutSine:
      return -(std::cos(kPi * t) - 1) / 2;
    case Ease::InQuad:
      return InQuad(t);
    // A tween and a sequence look the same from here, so a caller that wants another default than
    // out-quad must replace Unset before the call.
    case Ease::Unset:
    case Ease::OutQuad:
      return 1 - InQuad(1 - t);
    case Ease::InOutQuad:
      return InOut(InQuad, t);
    case Ease::InCubic:
      return InCubic(t);
    case Ease::OutCubic:
      return 1 - InCubic(1 - t);
    case Ease::InOutCubic:
      return InOut(InCubic, t);
    case Ease::InQuart:
      return InQuart(t);
    case Ease::OutQuart:
      return 1 - InQuart(1 - t);
    case Ease::InOutQuart:
      return InOut(InQuart, t);
    case Ease::InQuint:
      return InQuint(t);
    case Ease::OutQuint:
      return 1 - InQuint(1 - t);
    case Ease::InOutQuint:
      return InOut(InQuint, t);
    case Ease::InExpo:
      return InExpo(t);
    case Ease::OutExpo:
      return 1 - InExpo(1 - t);
    case Ease::InOutExpo:
      return InOut(InExpo, t);
    case Ease::InCirc:
      return InCirc(t);
    case Ease::OutCirc:
      return 1 - InCirc(1 - t);
    case Ease::InOutCirc:
      return InOut(InCirc, t);
    case Ease::InElastic:
      return InElastic(t);
    case Ease::OutElastic:
      return 1 - InElastic(1 - t);
    case Ease::InOutElastic:
      return InOut(InElastic, t);
    case Ease::InBack:
      // Negative while t is below s / (s + 1), about 0.63 for the default overshoot: t = 0.5 gives
      // 0.25 * (1.351 - 1.702) = -0.088.
      return t * t * ((s + 1) * t - s);
    case Ease::OutBack: {
      const float u = t - 1;
      return u * u * ((s + 1) * u + s) + 1;
    }
    case Ease::InOutBack: {
      const float k = s * 1.525f;  // the swing of each half matches a single back ease
      const float u = 2 * t;
      if (u < 1) return u * u * ((k + 1) * u - k) / 2;
      const float v = u - 2;
      return (v * v * ((k + 1) * v + k) + 2) / 2;
    }
    case Ease::InBounce:
      return InBounce(t);
    case Ease::OutBounce:
      return OutBounce(t);
    case Ease::InOutBounce:
      return InOut(InBounce, t);
  }
  // Reached only by a number that matches no enumerator, which then eases linearly.
  return t;
}

float EaseValue(const AnimationCurve& curve, float t) {
  // Without keys there is no front or back to read, so the tween runs linearly.
  if (curve.length() == 0) return t;
  const float first = curve.keys().front().time;
  const float last = curve.keys().back().time;
  // Keys from time 2 to 4 are read at 3 for t = 0.5. The curve's own values are returned
  // unchanged, so unlike a named ease it ends on 1 only if its last key does.
  return curve.Evaluate(first + (last - first) * t);
}

}  // namespace engine
