#pragma once
// A slider driven by an absolute value and a maximum rather than a 0-to-1 position. It writes
// "value/maximum" into a label and can move to a new value over time.

#include "engine/canvas/slider.h"
#include "engine/canvas/text.h"
#include "engine/core/ref.h"
#include "engine/tween/ease.h"

class AdvancedSlider : public engine::Slider {
 public:
  void Serialize(engine::Archive& archive) override;

  /// Shows the value at once: the text, and the slider at currentValue / maxValue. Callers pass a
  /// positive maximum.
  void SetDenormalizedValue(float currentValue, float maxValue);
  /// Moves the shown value over `duration` seconds with that easing. Earlier moves are not stopped: two
  /// overlapping ones both write until each ends; a move ends with the slider.
  void GraduallySetDenormalizedValue(float startValue, float targetValue, float maxValue, float duration,
                                     engine::Ease easeType);

  engine::Ref<engine::RichText> denormalizedValueRichText;  // preferred for the text
  engine::Ref<engine::Text> denormalizedValueText;          // used when no rich-text label is wired
};
