/*
 * Carries a change of an integer or float progress to what a bar shows. Init stores the progress,
 * subscribes to it and draws its current value; later changes reach OnValueChanged, which works
 * out start, target and duration and passes them to SetValue. In image and text bars that leads to
 * ChangeValue, which draws at once or starts a routine whose steps call SetValueImmediately, so
 * both ways share one drawing path. These handlers invert values before SetValue, and the drawing
 * code takes them as given. A compound bar leaves change events to its children and forwards
 * direct calls to them.
 */
#include "ui/widgets/progress_bar.h"

#include <algorithm>

#include "engine/core/scene_object.h"
#include "engine/platform/locale.h"
#include "framework/core/common_coroutine.h"

namespace Kestrune::GUI {

namespace {

/// The value a factor k of the way from s to t; integers are interpolated in floats and truncated.
template <typename T>
T Interpolate(T s, T t, float k) {
  // The last step of an animation may come with a factor above 1; without the clamp the bar would
  // overshoot its target for that step.
  const float f = std::clamp(k, 0.0f, 1.0f);
  if constexpr (std::is_integral_v<T>) {
    // The cast drops the fraction: from 10 to 20 at 0.25 gives 12.5, shown as 12. Counting up, the
    // target appears only at factor 1; counting down from 20 to 10 it appears earlier, as 10.5 at
    // 0.95 already shows 10.
    return static_cast<T>(float(s) + f * float(t - s));
  } else {
    return s + f * (t - s);
  }
}

}  // namespace

template <typename T>
void ProgressBar::ChangeValue(T oldValue, T value, float duration,
                              engine::Routine (*makeRoutine)(float, std::function<void(float)>)) {
  if (duration <= 0) {
    StopAnimation();
    SetValueImmediately(value);
    return;
  }
  // The step function keeps a plain pointer to this bar and copies of both end values, so the
  // routine must not run on after the bar is gone.
  Animate(makeRoutine(
      duration, [this, oldValue, value](float k) { SetValueImmediately(Interpolate(oldValue, value, k)); }));
}

void ProgressBar::ProgressBarConfig::Serialize(engine::Archive& archive) {
  archive.Field("showByDefault", showByDefault);
  archive.Field("modifiedAnimationDuration", modifiedAnimationDuration);
  archive.Field("inverseAnimationDuration", inverseAnimationDuration);
  archive.Field("inverseValue", inverseValue);
  archive.Field("animationDuration", animationDuration);
}

void ProgressBar::Serialize(engine::Archive& archive) {
  archive.Field("m_Config", m_Config);
  archive.Field("m_RangeValueType", m_RangeValueType);
  archive.Field("m_RangeIntProgressSO", m_RangeIntProgressSO);
  archive.Field("m_RangeFloatProgressSO", m_RangeFloatProgressSO);
}

engine::RectTransform* ProgressBar::rectTransform() {
  // Looked up on the first call and then kept. On an object whose transform is not a RectTransform
  // the cast gives null, and the lookup repeats on each call.
  if (!m_RectTransform) m_RectTransform = dynamic_cast<engine::RectTransform*>(&transform());
  return m_RectTransform.get();
}

engine::Routine ProgressBar::LerpFactor(float duration, std::function<void(float)> callback) {
  return TarnwickGames::CommonCoroutine::LerpFactor(duration, std::move(callback));
}

void ProgressBar::OnCreate() {
  // An asset counts only when the value type names its kind. With None, or with the matching asset
  // unset, the bar stays unbound until Init is called from elsewhere.
  if (m_RangeValueType == RangeValueType::Int && m_RangeIntProgressSO) {
    Init(m_RangeIntProgressSO->rangeProgress());
  } else if (m_RangeValueType == RangeValueType::Float && m_RangeFloatProgressSO) {
    Init(m_RangeFloatProgressSO->rangeProgress());
  }
  sceneObject().SetActive(m_Config.showByDefault);
}

void ProgressBar::OnDestroy() {
  // The progress is shared and can outlive the bar, so the bar must take its handler off it. The
  // two kinds are checked separately because each Init sets only its own pointer.
  if (m_MinMaxIntProgress)
    m_MinMaxIntProgress->onValueChanged.Unsubscribe(this, &ProgressBar::OnValueChanged);
  if (m_MinMaxFloatProgress)
    m_MinMaxFloatProgress->onValueChanged.Unsubscribe(this, &ProgressBar::OnValueChanged);
}

// Needs a non-null progress. The pointer is stored before the first draw because the drawing
// overrides read their range from it.
void ProgressBar::Init(std::shared_ptr<RangeProgress<int32_t>> progress) {
  m_MinMaxIntProgress = progress;
  progress->onValueChanged.Subscribe(this, &ProgressBar::OnValueChanged);
  SetValueImmediately(m_Config.inverseValue ? progress->maxValue() - progress->value() : progress->value());
}

void ProgressBar::Init(std::shared_ptr<RangeProgress<float>> progress) {
  m_MinMaxFloatProgress = progress;
  progress->onValueChanged.Subscribe(this, &ProgressBar::OnValueChanged);
  SetValueImmediately(m_Config.inverseValue ? progress->maxValue() - progress->value() : progress->value());
}

template <typename T>
float ProgressBar::AnimationDuration(const RangeProgress<T>& progress) const {
  float duration = m_Config.animationDuration;
  if (m_Config.modifiedAnimationDuration) {
    // With 2 seconds configured and the progress at a quarter of its range, this gives 0.5
    // seconds, or 1.5 when inverted. At the end where the factor is 0 the duration is 0 too, and
    // the change is drawn without animation.
    const float position = progress.inverseLerpValue();
    duration *= m_Config.inverseAnimationDuration ? 1 - position : position;
  }
  return duration;
}

template <typename T>
void ProgressBar::AnimateFill(const RangeProgress<T>& progress, float fillAmount, T newValue) {
  const float duration = AnimationDuration(progress);
  // From what the fill shows now, so that a change during an animation goes on from there.
  const T start = progress.CalcInterpolatedValue(fillAmount);
  // Only the target is inverted, since the start is read from a fill that already shows inverted
  // values. With a maximum of 100, a new value of 30 becomes a target of 70.
  const T target = m_Config.inverseValue ? progress.maxValue() - newValue : newValue;
  SetValue(start, target, duration);
}

void ProgressBar::StopAnimation() {
  StopRoutine(m_LerpRoutine);
  m_LerpRoutine = {};
}

// At most one animation runs per bar: two would write to the same display in turn. The handle is
// kept so that the next change can stop this one.
void ProgressBar::Animate(engine::Routine routine) {
  StopAnimation();
  m_LerpRoutine = StartRoutine(std::move(routine));
}

// --- image bars ---

void ImageProgressBar::Serialize(engine::Archive& archive) {
  ProgressBar::Serialize(archive);
  archive.Field("m_Color", m_Color);
  archive.Field("m_ProgressImage", m_ProgressImage);
}

void ImageProgressBar::Draw(float fillAmount) {
  m_ProgressImage->setFillAmount(fillAmount);
  // The colour comes from the fill the image reports back, not from the argument, so it matches
  // what the image holds.
  m_ProgressImage->setColor(m_Color.Evaluate(m_ProgressImage->fillAmount()));
}

void ImageProgressBar::SetValueImmediately(int32_t value) {
  // Turns the value into its place in the integer progress's range, so an integer progress must be
  // bound before this overload is called; the float overload needs a float one.
  Draw(m_MinMaxIntProgress->CalcInverseLerpValue(value));
}
void ImageProgressBar::SetValueImmediately(float value) {
  Draw(m_MinMaxFloatProgress->CalcInverseLerpValue(value));
}

void ImageProgressBar::OnValueChanged(IntChanged change) {
  AnimateFill(*m_MinMaxIntProgress, m_ProgressImage->fillAmount(), change.newValue);
}
void ImageProgressBar::OnValueChanged(FloatChanged change) {
  AnimateFill(*m_MinMaxFloatProgress, m_ProgressImage->fillAmount(), change.newValue);
}

void ImageProgressBar::SetValue(int32_t oldValue, int32_t value, float animationDuration) {
  ChangeValue(oldValue, value, animationDuration, &LerpFactor);
}

void ImageProgressBar::SetValue(float oldValue, float value, float animationDuration) {
  ChangeValue(oldValue, value, animationDuration, &LerpFactor);
}

// --- text bars ---

void TextProgressBar::Serialize(engine::Archive& archive) {
  ProgressBar::Serialize(archive);
  archive.Field("m_TextAdapter", m_TextAdapter);
  archive.Field("m_Format", m_Format);
  archive.Field("m_Prefix", m_Prefix);
  archive.Field("m_Postfix", m_Postfix);
}

void TextProgressBar::OnCreate() {
  // Must come before the base call, which may bind a progress and write the first text through the
  // adapter.
  m_TextAdapter.Init();
  ProgressBar::OnCreate();
}

// The slash belongs to the maximum, not to the value: with Value and MaxValue set (2 + 4 = 6), 3
// of 10 reads "3/10", and with MaxValue alone "/10".
void TextProgressBar::Write(const std::string& value, const std::string& maxValue) {
  std::string text;
  if (Has(TextFormat::Prefix)) text += m_Prefix;
  if (Has(TextFormat::Value)) text += value;
  if (Has(TextFormat::MaxValue)) text += "/" + maxValue;
  if (Has(TextFormat::Postfix)) text += m_Postfix;
  m_TextValue = text;
  m_TextAdapter.SetText(m_TextValue);
}

void TextProgressBar::SetValueImmediately(int32_t value) {
  // The maximum is read only when the format shows it, so a format without it can be written with
  // no progress bound.
  Write(std::to_string(value),
        Has(TextFormat::MaxValue) ? std::to_string(m_MinMaxIntProgress->maxValue()) : "");
}

void TextProgressBar::SetValueImmediately(float value) {
  constexpr const char* kPattern = "0.00";
  Write(engine::FormatNumber(value, kPattern),
        Has(TextFormat::MaxValue) ? engine::FormatNumber(m_MinMaxFloatProgress->maxValue(), kPattern) : "");
}

template <typename T>
void TextProgressBar::CountChange(const RangeProgress<T>& progress,
                                  Kestrune::Events::ValueDataChanged<T> change) {
  // From the event's old value, not from what the text shows now.
  const bool inverse = m_Config.inverseValue;
  // Both ends are inverted here because both come from the event: with a maximum of 100, a change
  // from 30 to 50 counts from 70 down to 50.
  SetValue(inverse ? progress.maxValue() - change.oldValue : change.oldValue,
           inverse ? progress.maxValue() - change.newValue : change.newValue, AnimationDuration(progress));
}

void TextProgressBar::OnValueChanged(IntChanged change) { CountChange(*m_MinMaxIntProgress, change); }
void TextProgressBar::OnValueChanged(FloatChanged change) { CountChange(*m_MinMaxFloatProgress, change); }

// Wraps LerpFactor in a routine of its own and waits for it, so the text is rewritten at each of
// its steps.
engine::Routine TextProgressBar::Counter(float duration, std::function<void(float)> step) {
  YIELD(LerpFactor(duration, std::move(step)));
}

void TextProgressBar::SetValue(int32_t oldValue, int32_t value, float animationDuration) {
  ChangeValue(oldValue, value, animationDuration, &Counter);
}

void TextProgressBar::SetValue(float oldValue, float value, float animationDuration) {
  ChangeValue(oldValue, value, animationDuration, &Counter);
}

// --- compound bars ---

void CompoundProgressBar::Serialize(engine::Archive& archive) {
  ProgressBar::Serialize(archive);
  archive.Field("m_ProgressBars", m_ProgressBars);
}

template <typename F>
void CompoundProgressBar::ForEachBar(F&& call) {
  for (const engine::Ref<ProgressBar>& bar : m_ProgressBars) {
    // An entry whose bar is unset or gone is skipped, and the rest of the group still gets the
    // call.
    if (ProgressBar* live = bar.get()) call(*live);
  }
}

void CompoundProgressBar::Init(std::shared_ptr<RangeProgress<int32_t>> progress) {
  // Each child binds and subscribes for itself. The group only keeps the progress and does not
  // subscribe, so a change animates each child once, with that child's own settings.
  ForEachBar([&](ProgressBar& bar) { bar.Init(progress); });
  m_MinMaxIntProgress = progress;
  SetValueImmediately(progress->value());
}

void CompoundProgressBar::Init(std::shared_ptr<RangeProgress<float>> progress) {
  ForEachBar([&](ProgressBar& bar) { bar.Init(progress); });
  m_MinMaxFloatProgress = progress;
  SetValueImmediately(progress->value());
}

void CompoundProgressBar::SetValueImmediately(int32_t value) {
  ForEachBar([&](ProgressBar& bar) { bar.SetValueImmediately(value); });
}
void CompoundProgressBar::SetValueImmediately(float value) {
  ForEachBar([&](ProgressBar& bar) { bar.SetValueImmediately(value); });
}

void CompoundProgressBar::SetValue(int32_t oldValue, int32_t value, float animationDuration) {
  if (animationDuration <= 0) {
    SetValueImmediately(value);
    return;
  }
  // The group starts no routine: each child animates by itself and replaces its own running
  // animation.
  ForEachBar([&](ProgressBar& bar) { bar.SetValue(oldValue, value, animationDuration); });
}

void CompoundProgressBar::SetValue(float oldValue, float value, float animationDuration) {
  if (animationDuration <= 0) {
    SetValueImmediately(value);
    return;
  }
  ForEachBar([&](ProgressBar& bar) { bar.SetValue(oldValue, value, animationDuration); });
}

}  // namespace Kestrune::GUI
