/*
 * Formats numbers, converts text and colours, starts tweens and computes scroll positions. The
 * public functions lean on a few helpers in the unnamed namespace: both ToRoundedText overloads
 * share the unit table and the digit count, the scale and fade pairs differ only in their target
 * value, and the font punch chains FontSizeTo with LaunchGhost. No state is kept here between
 * calls; what a tween needs later is captured in its lambdas. Those that touch a label or ghost
 * hold a Ref and test it, because the object may be gone when they run.
 */
#include "framework/helpers/extension_methods.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/canvas_tweens.h"
#include "engine/canvas/event_system.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/scroll_rect.h"
#include "engine/canvas/text.h"
#include "engine/content/resources.h"
#include "engine/core/input.h"
#include "engine/core/ref.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/platform/locale.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/render/texture.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tween.h"
#include "framework/helpers/plane.h"
#include "framework/helpers/transform_data.h"

namespace ExtensionMethods {

namespace {

// One row of the abbreviation table: a number at or above threshold is divided by divisor and gets
// the suffix. The two differ only in the K row, so 9,999 is written out while 10,000 becomes 10K.
struct Unit {
  double threshold;
  double divisor;
  const char* suffix;
};
// The first match wins; from ten thousand on, thousands are shown.
constexpr Unit kUnits[] = {
    {1e15, 1e15, "Q"}, {1e12, 1e12, "T"}, {1e9, 1e9, "B"}, {1e6, 1e6, "M"}, {1e4, 1e3, "K"},
};
constexpr int kKeptDigits = 4;
// Floats reach about 3.4e38; no more powers of ten than that are needed.
constexpr double kMaxExponent = 38;

/// How many trailing digits are dropped so that four leading ones stay.
double DroppedDigits(double number) {
  // For 123456 the logarithm is about 5.09; less 3 that is 2.09, so two digits go. Zero has a
  // logarithm of minus infinity, which the max lifts to 0.
  const double e = std::max(0.0, std::log10(number) - (kKeptDigits - 1));
  return std::trunc(std::min(e, kMaxExponent));
}

// Takes a number already cut to its leading digits, so 123400 comes out as 123.4K. The table runs
// from the largest unit down, which the first-match search relies on.
std::string WithUnit(double kept) {
  for (const Unit& unit : kUnits) {
    if (kept >= unit.threshold) return engine::FormatNumber(kept / unit.divisor, "0.##") + unit.suffix;
  }
  return engine::FormatNumber(kept, "#,0");
}

engine::Color WithAlpha(engine::Color color, float alpha) {
  color.a = alpha;
  return color;
}

void ScaleTo(engine::Transform& transform, const engine::Vector3& scale, float duration,
             std::function<void()> callback, float delay) {
  // An earlier tween on the same transform would keep writing the scale against the new one, so it
  // is ended first.
  engine::Tweens::Kill(&transform);
  engine::Tween tween = engine::DoScale(transform, scale, duration);
  // An empty std::function throws when called, so it is never handed to the tween.
  if (callback) tween.OnComplete(std::move(callback));
  if (delay > 0) tween.SetDelay(delay);
}

void FadeTo(engine::CanvasGroup& group, float alpha, float duration, std::function<void()> callBack,
            bool unscaled) {
  engine::Tweens::Kill(&group);
  engine::Tween tween = engine::DoFade(group, alpha, duration);
  tween.SetUpdate(unscaled);
  if (callBack) tween.OnComplete(std::move(callBack));
}

// The font-size punch: seconds of each stage.
constexpr float kPunchSeconds = 0.25f;
constexpr float kGhostSeconds = 0.4f;
// Longer than kGhostSeconds, so the ghost's growth and fade have ended before it is destroyed.
constexpr float kGhostLifeSeconds = 0.5f;

engine::Tween FontSizeTo(engine::TextGraphic& text, float size, float duration) {
  // The tween may outlive the text; the getter then answers 0 and the setter does nothing.
  engine::Ref<engine::TextGraphic> label(text);
  engine::Tween tween = engine::Tweens::To<float>([label] { return label ? label->fontSize() : 0.0f; },
                                                  [label](float value) {
                                                    if (label) label->setFontSize(value);
                                                  },
                                                  size, duration);
  // A tween built from two lambdas does not know its object, so the target is named for anything
  // that looks tweens up by it.
  tween.SetTarget(&text);
  return tween;
}

/// The fading copy that follows a punch, gone half a second later.
void LaunchGhost(engine::TextGraphic& text, float destinationFontSize) {
  // The copy is taken when the punch has ended, so it starts at the original font size and grows
  // from there while it fades.
  engine::TextGraphic& ghost = engine::Instantiate(text, text.transform().parent());
  FontSizeTo(ghost, destinationFontSize, kGhostSeconds);
  engine::DoFade(ghost, 0, kGhostSeconds);
  // The ghost can vanish with its parent before the delayed call runs, hence a Ref and a test
  // instead of a captured reference.
  engine::Ref<engine::SceneObject> object(ghost.sceneObject());
  engine::Tweens::DelayedCall(
      kGhostLifeSeconds,
      [object] {
        if (object) engine::Destroy(object.get());
      },
      false);
}

// The tolerance is a millionth of the larger magnitude, so it grows with the numbers. The tiny
// floor matters near zero: the comparison is strict, and without it two zeros would not count as
// near.
bool Near(float a, float b) {
  return std::abs(b - a) < std::max(0.000001f * std::max(std::abs(a), std::abs(b)),
                                    std::numeric_limits<float>::denorm_min() * 8);
}

}  // namespace

std::string ToRoundedText(int32_t number) {
  if (number < 0) return "0";
  // Below 10,000 no digit is dropped and p is 1. Integer division cuts and never rounds up: 99,999
  // with p = 10 keeps 99,990 and reads 99.99K, not 100K.
  const auto p = static_cast<uint64_t>(std::pow(10.0, DroppedDigits(double(number))));
  const uint64_t kept = uint64_t(number) / p * p;
  return WithUnit(double(kept));
}

std::string ToRoundedText(float number) {
  if (!(number >= 0)) return "0";  // NaN too
  // Infinity becomes the largest finite float; otherwise it would pass through the division and
  // floor unchanged and reach the formatter.
  number = std::min(number, std::numeric_limits<float>::max());
  const auto p = static_cast<float>(std::pow(10.0, DroppedDigits(double(number))));
  // The floor also removes any fraction of small numbers, so 12.7 with p = 1 reads 12.
  const float kept = std::floor(number / p) * p;
  // The thresholds compare floats: 10^15 as a float, and so on.
  for (const Unit& unit : kUnits) {
    if (kept >= float(unit.threshold))
      return engine::FormatNumber(double(kept) / unit.divisor, "0.##") + unit.suffix;
  }
  return engine::FormatNumber(double(kept), "#,0");
}

int32_t RoundToInt(float value, int32_t maxValue) {
  // Tested before the conversion, because casting a float beyond the int32_t range is undefined.
  // NaN fails this comparison and is caught by the next test.
  if (value >= float(maxValue)) return maxValue;
  if (std::isnan(value)) return 0;
  // Halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
  const double rounded = std::nearbyint(double(value));  // the default rounding mode: half to even
  // The caller chooses only the upper limit; the lower one is the type's own, and minus infinity
  // ends here too.
  if (rounded <= double(std::numeric_limits<int32_t>::min())) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(rounded);
}

// Linear and unclamped: 15 mapped from 0..10 to 0..100 gives 150. from1 and to1 must differ, as
// their distance is the divisor.
float Remap(float value, float from1, float to1, float from2, float to2) {
  return (value - from1) / (to1 - from1) * (to2 - from2) + from2;
}

// An empty span answers 0 with index -1, so the index is what tells "nothing found" from a real 0.
float FindClosest(std::span<const float> numbers, float target, int& index) {
  index = -1;
  float best = std::numeric_limits<float>::infinity();
  float closest = 0;
  for (size_t i = 0; i < numbers.size(); ++i) {
    const float distance = std::abs(numbers[i] - target);
    // The strict comparison lets the first of two equally close numbers win: for target 2 in {1,
    // 3} the answer is 1 at index 0. A NaN entry is never chosen.
    if (distance < best) {
      best = distance;
      closest = numbers[i];
      index = int(i);
    }
  }
  return closest;
}

std::string GetNameTruncate(std::string_view name, int maxLetter) {
  // A negative limit counts as 0, which turns any name that is not empty into the dots alone.
  const size_t letters = size_t(std::max(0, maxLetter));
  size_t count = 0;
  for (size_t at = 0; at < name.size(); ++at) {
    // A code point starts at every byte that is not a continuation byte (10xxxxxx).
    if ((static_cast<unsigned char>(name[at]) & 0xC0) == 0x80) continue;
    // Reached at the start of the first letter too many, so the cut never splits a code point and
    // a name of exactly maxLetter letters stays whole. "Hello" with 4 gives "Hell...", so the dots
    // come on top of the limit.
    if (count == letters) return std::string(name.substr(0, at)) + "...";
    ++count;
  }
  return std::string(name);
}

bool CaseInsensitiveContains(std::string_view text, std::string_view value,
                             StringComparison stringComparison) {
  switch (stringComparison) {
    // The case-sensitive kinds share one bytewise search, whatever culture they name. An empty
    // value is found in every text.
    case StringComparison::CurrentCulture:
    case StringComparison::InvariantCulture:
    case StringComparison::Ordinal:
      return text.find(value) != std::string_view::npos;
    case StringComparison::CurrentCultureIgnoreCase:
      return engine::ToLower(text).find(engine::ToLower(value)) != std::string::npos;
    case StringComparison::InvariantCultureIgnoreCase:
    case StringComparison::OrdinalIgnoreCase: {
      const engine::Culture invariant = engine::Culture::Invariant();
      return engine::ToLower(text, invariant).find(engine::ToLower(value, invariant)) != std::string::npos;
    }
  }
  // Reached only by a value outside the listed kinds.
  return false;
}

engine::DateTime ToDateTime(int64_t timestamp) {
  // The timestamp counts in UTC, so one value shows different clock times in different zones.
  return engine::DateTime::FromUnixSeconds(timestamp).ToLocalTime();
}

engine::Color ToGrayscale(const engine::Color& color) {
  // The weights sum to 1, so white stays white and a grey keeps its level; pure green becomes
  // 0.59.
  const float grey = 0.3f * color.r + 0.59f * color.g + 0.11f * color.b;
  return {grey, grey, grey, color.a};
}

// Scales only the value in the hue, saturation and value model, so the tint stays. With brightness
// 2, (0.5, 0.25, 0.25) has saturation 0.5 and its value goes from 0.5 to 1, which gives (1, 0.5,
// 0.5).
engine::Color ChangeBrightness(const engine::Color& color, float brightness) {
  // To hue (0..1), saturation and value.
  const float maximum = std::max({color.r, color.g, color.b});
  const float minimum = std::min({color.r, color.g, color.b});
  const float delta = maximum - minimum;
  float hue = 0;
  if (delta > 0) {
    if (maximum == color.r) {
      // Hue is counted here in sixths of the colour circle, from 0 to below 6. Adding 6 before the
      // fmod handles more blue than green: -0.5 becomes 5.5, the sector between magenta and red.
      hue = std::fmod((color.g - color.b) / delta + 6.0f, 6.0f);
    } else if (maximum == color.g) {
      hue = (color.b - color.r) / delta + 2.0f;
    } else {
      hue = (color.r - color.g) / delta + 4.0f;
    }
  }
  // Black has no largest channel to divide by, so its saturation is set to 0.
  const float saturation = maximum > 0 ? delta / maximum : 0;
  const float value = maximum * brightness;

  // And back, without clamping the value to 1.
  const float chroma = value * saturation;
  const float x = chroma * (1 - std::abs(std::fmod(hue, 2.0f) - 1));
  // The part common to all three channels, added back at the end; chroma and x are only what
  // stands above it.
  const float m = value - chroma;
  float r = 0, g = 0, b = 0;
  switch (int(hue) % 6) {
    case 0:
      r = chroma, g = x;
      break;
    case 1:
      r = x, g = chroma;
      break;
    case 2:
      g = chroma, b = x;
      break;
    case 3:
      g = x, b = chroma;
      break;
    case 4:
      r = x, b = chroma;
      break;
    default:
      r = chroma, b = x;
      break;
  }
  // The result is opaque, whatever alpha came in.
  return {r + m, g + m, b + m, 1};
}

bool Approximate(const engine::Color& color, const engine::Color& other, bool ignoreAlpha) {
  return Near(color.r, other.r) && Near(color.g, other.g) && Near(color.b, other.b) &&
         (ignoreAlpha || Near(color.a, other.a));
}

// Exact comparison, unlike Approximate, and alpha never counts.
bool IsEqualTo(const engine::Color& color, const engine::Color& other) {
  return color.r == other.r && color.g == other.g && color.b == other.b;
}

engine::Color ToTransparent(const engine::Color& color) { return WithAlpha(color, 0); }

engine::Color32 ToTransparent(const engine::Color32& color) {
  engine::Color32 transparent = color;
  transparent.a = 0;
  return transparent;
}

void ScaleUp(engine::Transform& transform, float duration, std::function<void()> callback, float delay) {
  ScaleTo(transform, engine::Vector3(1), duration, std::move(callback), delay);
}

void ScaleDown(engine::Transform& transform, float duration, std::function<void()> callback, float delay) {
  ScaleTo(transform, engine::Vector3(0), duration, std::move(callback), delay);
}

engine::Vector3 ScreenPointOnPlane(const Plane& plane, const engine::Camera& camera) {
  const engine::Ray ray = camera.ScreenPointToRay(engine::Input::mousePosition());
  float enter = 0;
  // Raycast writes the distance along the mouse ray into enter, and GetPoint turns that distance
  // into a world position.
  plane.Raycast(ray, enter);
  return ray.GetPoint(enter);
}

void FadeIn(engine::CanvasGroup& canvasGroup, float duration, std::function<void()> callBack,
            bool isIndependentUpdate) {
  FadeTo(canvasGroup, 1, duration, std::move(callBack), isIndependentUpdate);
}

void FadeOut(engine::CanvasGroup& canvasGroup, float duration, std::function<void()> callBack,
             bool isIndependentUpdate) {
  FadeTo(canvasGroup, 0, duration, std::move(callBack), isIndependentUpdate);
}

void DOFontSize(engine::TextGraphic& text, int originalFontSize, int destinationFontSize) {
  engine::Ref<engine::TextGraphic> label(text);
  engine::Sequence sequence = engine::Tweens::NewSequence();
  // The zero-length steps set the start state, destination size and full opacity, before the
  // visible shrink. With 30 and 45 the text jumps to 45, shrinks to 30 in a quarter of a second,
  // and its ghost then grows back to 45.
  sequence.Append(FontSizeTo(text, float(destinationFontSize), 0));
  sequence.Append(engine::DoFade(text, 1, 0));
  sequence.Append(FontSizeTo(text, float(originalFontSize), kPunchSeconds));
  sequence.SetTarget(&text);
  sequence.OnComplete([label, destinationFontSize] {
    if (label) LaunchGhost(*label, float(destinationFontSize));
  });
}

void DOCount(engine::RichText& text, float from, float to, float duration,
             std::function<std::string(float)> formatNumberFunc) {
  // The running number lives on the heap because both lambdas share it and outlast this call.
  auto number = std::make_shared<float>(from);
  engine::Ref<engine::RichText> label(text);
  engine::Tweens::To<float>([number] { return *number; },
                            [number, label, format = std::move(formatNumberFunc)](float value) {
                              *number = value;
                              // Without its label the count still advances; only the text is no
                              // longer written.
                              if (!label) return;
                              label->setText(format ? format(value) : engine::FormatNumber(value, "G"));
                            },
                            to, duration)
      .SetTarget(&text);
}

bool IsPointerOverUIObject() {
  return !engine::EventSystem::RaycastAll(engine::Input::mousePosition()).empty();
}

engine::Vector2 CalculateFocusedScrollPosition(engine::ScrollRect& scrollView, engine::Vector2 focusPoint) {
  engine::Vector2 position = scrollView.normalizedPosition();
  const engine::RectTransform* content = scrollView.content();
  // The content's parent serves as the viewport, so it has to be a RectTransform for a position to
  // be computed.
  const auto* view = content ? dynamic_cast<const engine::RectTransform*>(content->parent()) : nullptr;
  if (!view) return position;  // nothing to scroll
  const engine::Vector2 viewSize = view->rect().size();
  // focusPoint and the content's rect are in unscaled content units; multiplying by the local
  // scale makes them comparable with the viewport's size.
  const engine::Vector2 scale(content->localScale());
  const engine::Vector2 contentSize = content->rect().size() * scale;
  for (int axis = 0; axis < 2; ++axis) {
    const bool scrolls = axis == 0 ? scrollView.horizontal() : scrollView.vertical();
    // An axis that does not scroll, or whose content fits the view, keeps its present position.
    // This also keeps the divisor below above zero.
    if (!scrolls || !(contentSize[axis] > viewSize[axis])) continue;
    // Puts the point in the middle of the view. With content 1000, view 200 and scale 1, point 500
    // gives (500 - 100) / 800 = 0.5, while point 50 gives a negative number that is clamped to 0.
    const float centred =
        (focusPoint[axis] * scale[axis] - viewSize[axis] * 0.5f) / (contentSize[axis] - viewSize[axis]);
    position[axis] = std::clamp(centred, 0.0f, 1.0f);
  }
  return position;
}

engine::Vector2 CalculateFocusedScrollPosition(engine::ScrollRect& scrollView,
                                               const engine::RectTransform& item) {
  const engine::RectTransform* content = scrollView.content();
  if (!content) return scrollView.normalizedPosition();
  // Going through world space lets the item sit at any depth below the content. With a content
  // width of 1000 and a pivot of 0.5, a centre at local x 0 becomes 500 once the pivot's offset is
  // added.
  const engine::Vector3 world = item.TransformPoint(engine::Vector3(item.rect().center(), 0));
  // Measured from the content's lower left corner rather than from its pivot.
  const engine::Vector2 point =
      engine::Vector2(content->InverseTransformPoint(world)) + content->rect().size() * content->pivot();
  return CalculateFocusedScrollPosition(scrollView, point);
}

void FocusAtPoint(engine::ScrollRect& scrollView, engine::Vector2 focusPoint) {
  // The view jumps there at once; no tween is involved.
  scrollView.setNormalizedPosition(CalculateFocusedScrollPosition(scrollView, focusPoint));
}

void FocusOnItem(engine::ScrollRect& scrollView, const engine::RectTransform& item) {
  scrollView.setNormalizedPosition(CalculateFocusedScrollPosition(scrollView, item));
}

void ChangeParticleScalingMode(engine::ParticleSystem& particleSystem,
                               engine::ParticleSystemScalingMode mode) {
  // The search includes the system's own object, so it needs no separate call.
  for (engine::ParticleSystem* system :
       particleSystem.sceneObject().GetComponentsInChildren<engine::ParticleSystem>()) {
    system->setScalingMode(mode);
  }
}

void ApplyRectTransformData(engine::RectTransform& rectTransform, const RectTransformData& data) {
  data.ApplyDataTo(rectTransform);
}

void ResetAllTriggers(engine::Animator& animator) {
  const engine::AnimatorController* controller = animator.runtimeAnimatorController();
  // Without a compiled controller there is no parameter list to walk.
  if (!controller || !controller->compiled()) return;
  for (const engine::AnimatorParameter& parameter : controller->compiled()->parameters) {
    // Parameters of other types keep their values.
    if (parameter.type == engine::AnimatorParameterType::Trigger) animator.ResetTrigger(parameter.name);
  }
}

}  // namespace ExtensionMethods
