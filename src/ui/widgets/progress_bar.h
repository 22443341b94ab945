#pragma once
// Progress bars: show one integer or float progress and follow its changes, at once or animated. The
// base binds the progress and decides how long a change animates; the kinds decide what is drawn.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/canvas/image.h"
#include "engine/canvas/rect_transform.h"
#include "engine/core/archive.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/core/type_registry.h"
#include "framework/data/range_progress.h"
#include "framework/data/range_progress_so.h"
#include "ui/widgets/min_max_gradient.h"
#include "ui/widgets/text_adapter.h"

namespace Kestrune::GUI {

namespace progress_bar_detail {
ENGINE_ENUM(RangeValueType, int, None = 0, Int = 1, Float = 2)
ENGINE_ENUM(TextFormat, int, None = 0, Prefix = 1, Value = 2, MaxValue = 4, Postfix = 8)
}  // namespace progress_bar_detail

class ProgressBar : public engine::Component {
 public:
  using RangeValueType = progress_bar_detail::RangeValueType;

  struct ProgressBarConfig {
    ProgressBarConfig() = default;
    ProgressBarConfig(bool showByDefault_, bool modifiedAnimationDuration_, bool inverseAnimationDuration_,
                      bool inverseValue_, float animationDuration_)
        : showByDefault(showByDefault_),
          modifiedAnimationDuration(modifiedAnimationDuration_),
          inverseAnimationDuration(inverseAnimationDuration_),
          inverseValue(inverseValue_),
          animationDuration(animationDuration_) {}
    void Serialize(engine::Archive& archive);

    bool showByDefault = false;
    bool modifiedAnimationDuration = false;  // scale the duration by the position after a change
    bool inverseAnimationDuration = false;   // … by one minus that position
    bool inverseValue = false;               // show max - value
    float animationDuration = 0;             // seconds of scaled time
  };

  void Serialize(engine::Archive& archive) override;

  const ProgressBarConfig& config() const { return m_Config; }
  void setConfig(const ProgressBarConfig& config) { m_Config = config; }
  engine::RectTransform* rectTransform();

  virtual void Init(std::shared_ptr<RangeProgress<int32_t>> progress);
  virtual void Init(std::shared_ptr<RangeProgress<float>> progress);
  /// Draws v at once; v is already inverted when the bar inverts.
  virtual void SetValueImmediately(int32_t value) = 0;
  virtual void SetValueImmediately(float value) = 0;
  /// Draws the change over `animationDuration` seconds; 0 or less draws at once and stops any animation.
  virtual void SetValue(int32_t oldValue, int32_t value, float animationDuration) = 0;
  virtual void SetValue(float oldValue, float value, float animationDuration) = 0;

  /// Calls back with 0, then the elapsed fraction each frame (the last may pass 1), then exactly 1.
  static engine::Routine LerpFactor(float duration, std::function<void(float)> callback);

 protected:
  using IntChanged = Kestrune::Events::ValueDataChanged<int32_t>;
  using FloatChanged = Kestrune::Events::ValueDataChanged<float>;

  void OnCreate() override;
  void OnDestroy() override;
  virtual void OnValueChanged(IntChanged change) = 0;
  virtual void OnValueChanged(FloatChanged change) = 0;

  /// The configured duration, scaled by the progress's position when asked.
  template <typename T>
  float AnimationDuration(const RangeProgress<T>& progress) const;
  /// The image and sliced bars: from what the fill shows now to the new value.
  template <typename T>
  void AnimateFill(const RangeProgress<T>& progress, float fillAmount, T newValue);
  /// Runs the routine in place of the running animation.
  void Animate(engine::Routine routine);
  /// Draws the change from oldValue to value through a routine that `makeRoutine` makes over the
  /// duration; 0 or less draws at once and stops a running animation, which would overwrite it.
  template <typename T>
  void ChangeValue(T oldValue, T value, float duration,
                   engine::Routine (*makeRoutine)(float, std::function<void(float)>));
  void StopAnimation();

  ProgressBarConfig m_Config;
  RangeValueType m_RangeValueType = RangeValueType::None;
  engine::Ref<RangeIntProgressSO> m_RangeIntProgressSO;
  engine::Ref<RangeFloatProgressSO> m_RangeFloatProgressSO;
  std::shared_ptr<RangeProgress<int32_t>> m_MinMaxIntProgress;
  std::shared_ptr<RangeProgress<float>> m_MinMaxFloatProgress;
  engine::Ref<engine::RectTransform> m_RectTransform;
  engine::RoutineHandle m_LerpRoutine;
};

/// Fills an image and colours it by the fill.
class ImageProgressBar : public ProgressBar {
 public:
  void Serialize(engine::Archive& archive) override;
  void SetValueImmediately(int32_t value) override;
  void SetValueImmediately(float value) override;
  void SetValue(int32_t oldValue, int32_t value, float animationDuration) override;
  void SetValue(float oldValue, float value, float animationDuration) override;

 protected:
  void OnValueChanged(IntChanged change) override;
  void OnValueChanged(FloatChanged change) override;
  void Draw(float fillAmount);

  MinMaxGradient m_Color;
  engine::Ref<engine::Image> m_ProgressImage;
};

/// The same on a nine-sliced image that fills.
class SlicedFilledProgressBar : public ImageProgressBar {};

/// Writes prefix, value, "/max" and postfix, as its format flags choose.
class TextProgressBar : public ProgressBar {
 public:
  using TextFormat = progress_bar_detail::TextFormat;

  void Serialize(engine::Archive& archive) override;
  void SetValueImmediately(int32_t value) override;
  void SetValueImmediately(float value) override;
  void SetValue(int32_t oldValue, int32_t value, float animationDuration) override;
  void SetValue(float oldValue, float value, float animationDuration) override;
  bool DrawFieldPrefix() const { return Has(TextFormat::Prefix); }
  bool DrawFieldPostfix() const { return Has(TextFormat::Postfix); }
  const std::string& textValue() const { return m_TextValue; }

 protected:
  void OnCreate() override;
  void OnValueChanged(IntChanged change) override;
  void OnValueChanged(FloatChanged change) override;

 private:
  bool Has(TextFormat flag) const { return (int(m_Format) & int(flag)) != 0; }
  void Write(const std::string& value, const std::string& maxValue);
  template <typename T>
  void CountChange(const RangeProgress<T>& progress, Kestrune::Events::ValueDataChanged<T> change);
  static engine::Routine Counter(float duration, std::function<void(float)> step);

  TextAdapter m_TextAdapter;
  TextFormat m_Format = TextFormat::Value;
  std::string m_Prefix;
  std::string m_Postfix;
  std::string m_TextValue;  // the last text written
};

/// Drives a group of bars together.
class CompoundProgressBar : public ProgressBar {
 public:
  void Serialize(engine::Archive& archive) override;
  void Init(std::shared_ptr<RangeProgress<int32_t>> progress) override;
  void Init(std::shared_ptr<RangeProgress<float>> progress) override;
  void SetValueImmediately(int32_t value) override;
  void SetValueImmediately(float value) override;
  void SetValue(int32_t oldValue, int32_t value, float animationDuration) override;
  void SetValue(float oldValue, float value, float animationDuration) override;

 protected:
  // Each child follows the progress itself.
  void OnValueChanged(IntChanged) override {}
  void OnValueChanged(FloatChanged) override {}

 private:
  template <typename F>
  void ForEachBar(F&& call);

  std::vector<engine::Ref<ProgressBar>> m_ProgressBars;
};

}  // namespace Kestrune::GUI
