#pragma once
// Ready-made tweens of interface values. Each tween's target is the component or rectangle it moves,
// so `Tweens::Kill(&group)` stops it, and it ends with that object.

#include "engine/core/math.h"
#include "engine/tween/tween.h"

namespace engine {

class CanvasGroup;
class Graphic;
class RectTransform;

Tween DoFade(CanvasGroup& group, float endAlpha, float duration);
Tween DoFade(Graphic& graphic, float endAlpha, float duration);
Tween DoColor(Graphic& graphic, const Color& end, float duration);
Tween DoAnchorPos(RectTransform& rect, const Vector2& end, float duration);

}  // namespace engine
