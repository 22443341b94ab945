#pragma once
// Small operations on numbers, texts, colours, transforms, animators and weighted lists: the short
// number texts of counters and prices, capped rounding, nearest entries, truncated names, colour tests,
// scale and fade tweens, label punches and counters, scroll focus, pointer tests, particle scaling and
// weighted picks.

#include <cstdint>
#include <functional>
#include <limits>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/random.h"
#include "engine/platform/date_time.h"
#include "framework/helpers/randomizable.h"

namespace engine {
class Animator;
class Camera;
class CanvasGroup;
class ParticleSystem;
class RectTransform;
class RichText;
class ScrollRect;
class TextGraphic;
class Transform;
struct Color32;
enum class ParticleSystemScalingMode;
}  // namespace engine
struct Plane;
class RectTransformData;

/// How CaseInsensitiveContains compares.
enum class StringComparison {
  CurrentCulture,
  CurrentCultureIgnoreCase,
  InvariantCulture,
  InvariantCultureIgnoreCase,
  Ordinal,
  OrdinalIgnoreCase
};

namespace ExtensionMethods {

/// "9,999", "10K", "12.34K", "2.15B": four leading digits kept (never rounded up), then at most two
/// decimals, in the current culture. Negative numbers give "0".
std::string ToRoundedText(int32_t number);
/// As for an integer, in float arithmetic; also reaches "T" and "Q".
std::string ToRoundedText(float number);

/// Capped at `maxValue`, else rounded half to even. NaN gives 0 and values below the int range its minimum.
int32_t RoundToInt(float value, int32_t maxValue = std::numeric_limits<int32_t>::max());
/// Unclamped; a zero-length source range gives NaN, as the formula does.
float Remap(float value, float from1, float to1, float from2, float to2);
/// The entry nearest to `target` (the earlier one of equal distances); 0 with index -1 for no entries.
float FindClosest(std::span<const float> numbers, float target, int& index);

/// The first `maxLetter` characters (code points, never a part of one) and "..." when the name is longer.
std::string GetNameTruncate(std::string_view name, int maxLetter);
bool CaseInsensitiveContains(std::string_view text, std::string_view value,
                             StringComparison stringComparison = StringComparison::CurrentCultureIgnoreCase);
/// Seconds since 1970-01-01 00:00:00 UTC, as local time.
engine::DateTime ToDateTime(int64_t timestamp);

engine::Color ToGrayscale(const engine::Color& color);
/// The value of the colour's hue-saturation-value form scaled, allowed past 1; the result is opaque.
engine::Color ChangeBrightness(const engine::Color& color, float brightness);
bool Approximate(const engine::Color& color, const engine::Color& other, bool ignoreAlpha = false);
/// Red, green and blue exactly equal; alpha is not compared.
bool IsEqualTo(const engine::Color& color, const engine::Color& other);
engine::Color ToTransparent(const engine::Color& color);
engine::Color32 ToTransparent(const engine::Color32& color);

/// Stops the transform's tweens where they stand and scales it to one (or to zero) over `duration`.
void ScaleUp(engine::Transform& transform, float duration = 0.5f, std::function<void()> callback = {},
             float delay = 0);
void ScaleDown(engine::Transform& transform, float duration = 0.5f, std::function<void()> callback = {},
               float delay = 0);

/// Stops the group's tweens where they stand and fades its alpha to one (or to zero) over `duration`,
/// on unscaled time with `isIndependentUpdate`. Interactivity and raycast blocking stay as they are.
void FadeIn(engine::CanvasGroup& canvasGroup, float duration = 0.5f, std::function<void()> callBack = {},
            bool isIndependentUpdate = false);
void FadeOut(engine::CanvasGroup& canvasGroup, float duration = 0.5f, std::function<void()> callBack = {},
             bool isIndependentUpdate = false);

/// A punch: the size jumps to `destinationFontSize`, the label turns opaque, and the size eases back to
/// `originalFontSize` over a quarter of a second; then a ghost copy of the label grows and fades away.
void DOFontSize(engine::TextGraphic& text, int originalFontSize, int destinationFontSize = 300);
/// Counts the label's number from `from` to `to` over `duration` seconds, writing each value through
/// `formatNumberFunc`, or as the current culture writes the number when none is given.
void DOCount(engine::RichText& text, float from, float to, float duration = 0.25f,
             std::function<std::string(float)> formatNumberFunc = {});

/// Whether any interface element that takes raycasts is under the pointer.
bool IsPointerOverUIObject();

/// The normalised scroll position that centres a point of the content (content units from its lower
/// left corner). Axes that do not scroll, or whose content fits the view, keep their position.
engine::Vector2 CalculateFocusedScrollPosition(engine::ScrollRect& scrollView, engine::Vector2 focusPoint);
/// The same for the centre of an item inside the content.
engine::Vector2 CalculateFocusedScrollPosition(engine::ScrollRect& scrollView,
                                               const engine::RectTransform& item);
void FocusAtPoint(engine::ScrollRect& scrollView, engine::Vector2 focusPoint);
void FocusOnItem(engine::ScrollRect& scrollView, const engine::RectTransform& item);

/// Sets the scaling mode of every active particle system on the object and below it.
void ChangeParticleScalingMode(engine::ParticleSystem& particleSystem,
                               engine::ParticleSystemScalingMode mode);

void ApplyRectTransformData(engine::RectTransform& rectTransform, const RectTransformData& data);

/// Where the camera's ray through the pointer meets the plane; the plane test's distance is used as it
/// comes, also when the ray misses.
engine::Vector3 ScreenPointOnPlane(const Plane& plane, const engine::Camera& camera);

/// Resets every trigger parameter of the animator's graph, in parameter order.
void ResetAllTriggers(engine::Animator& animator);

namespace detail {
template <typename T>
float ProbabilityOf(const T& item) {
  if constexpr (requires { item->Probability(); }) {
    return item ? item->Probability() : 0.0f;
  } else {
    return item.Probability();
  }
}
}  // namespace detail

namespace detail {
/// The picks for a given draw; the public forms draw from the shared generator first.
template <typename T>
T PickByWeight(const std::vector<T>& list, float draw) {
  float sum = 0;
  for (const T& item : list) {
    sum += ProbabilityOf(item);
    if (sum >= draw) return item;
  }
  return T{};
}

template <typename T>
T PickByNormalisedWeight(const std::vector<T>& list, float draw) {
  float total = 0;
  for (const T& item : list) total += ProbabilityOf(item);
  if (!(total > 0)) return T{};
  float sum = 0;
  const T* lastPositive = nullptr;
  for (const T& item : list) {
    const float weight = ProbabilityOf(item);
    if (weight > 0) lastPositive = &item;
    sum += Remap(weight, 0, total, 0, 1);
    if (sum >= draw) return item;
  }
  return lastPositive ? *lastPositive : T{};
}
}  // namespace detail

/// One item by weight: the first whose running sum reaches a draw in [0, 1]; nothing (T's default)
/// when the weights stay below the draw.
template <typename T>
T GetRandom(const std::vector<T>& list) {
  return detail::PickByWeight(list, engine::Random::value());
}

/// One item by weight normalised to a total of 1. Nothing for weights that total 0 or less; when
/// float rounding leaves the sum a hair below the draw, the last item of positive weight.
template <typename T>
T GetRandomRedistribute(const std::vector<T>& list) {
  return detail::PickByNormalisedWeight(list, engine::Random::value());
}

}  // namespace ExtensionMethods
