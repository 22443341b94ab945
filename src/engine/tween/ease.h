#pragma once
// Easing: how a tween's fraction of time becomes its fraction of change. Every named ease maps 0 to 0
// and 1 to 1; between them, the back and elastic eases overshoot.

#include "engine/core/type_registry.h"

namespace engine {

class AnimationCurve;

/// `Unset` stands for the library's default: out-quad for tweens, linear for sequences.
ENGINE_ENUM(Ease, int, Unset = 0, Linear, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic,
            OutCubic, InOutCubic, InQuart, OutQuart, InOutQuart, InQuint, OutQuint, InOutQuint, InExpo,
            OutExpo, InOutExpo, InCirc, OutCirc, InOutCirc, InElastic, OutElastic, InOutElastic, InBack,
            OutBack, InOutBack, InBounce, OutBounce, InOutBounce)

/// What a tween does at the end of each loop but the last: start over, run backwards, or start over
/// from where it ended (so that each loop adds the change once more).
ENGINE_ENUM(LoopType, int, Restart = 0, Yoyo, Incremental)

inline constexpr Ease kDefaultEase = Ease::OutQuad;
inline constexpr float kDefaultOvershoot = 1.70158f;  // how far the back eases swing past the ends

/// The eased fraction for a time fraction `t` in [0, 1]; `overshoot` shapes the back eases.
float EaseValue(Ease ease, float t, float overshoot = kDefaultOvershoot);
/// A designer's curve as an ease: its keys' time range is stretched over the tween.
float EaseValue(const AnimationCurve& curve, float t);

}  // namespace engine
