/*
 * Turns an absolute value and its maximum into label text and a slider position. The gradual form
 * feeds the same setter from a float tween, so label and slider move together.
 */
#include "ui/widgets/advanced_slider.h"

#include "engine/core/archive.h"
#include "engine/platform/locale.h"
#include "engine/tween/transform_tweens.h"
#include "framework/helpers/extension_methods.h"

void AdvancedSlider::Serialize(engine::Archive& archive) {
  Slider::Serialize(archive);
  archive.Field("denormalizedValueRichText", denormalizedValueRichText);
  archive.Field("denormalizedValueText", denormalizedValueText);
}

void AdvancedSlider::SetDenormalizedValue(float currentValue, float maxValue) {
  // The value rounds half to even; the maximum is written in a float's own shortest form.
  const std::string text = engine::FormatInteger(::ExtensionMethods::RoundToInt(currentValue), "") + "/" +
                           engine::FormatNumber(maxValue, "");
  if (engine::RichText* rich = denormalizedValueRichText.get()) {
    rich->setText(text);
  } else if (engine::Text* plain = denormalizedValueText.get()) {
    plain->setText(text);
  }
  // Only the text is rounded: 2.5 of 10 reads "2/10" while the slider stands at 0.25.
  setValue(currentValue / maxValue);
}

void AdvancedSlider::GraduallySetDenormalizedValue(float startValue, float targetValue, float maxValue,
                                                   float duration, engine::Ease easeType) {
  // The tween outlives this call, so its callback holds a reference of its own; the link below
  // ties the tween to the slider.
  const engine::Ref<AdvancedSlider> self(this);
  engine::DoFloat(startValue, targetValue, duration,
                  [self, maxValue](float value) { self->SetDenormalizedValue(value, maxValue); })
      .SetEase(easeType)
      .SetLink(this);
}
