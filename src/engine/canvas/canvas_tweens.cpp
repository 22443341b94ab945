/*
 * Wraps one property of an interface object in a getter and a setter and hands both to the tween
 * library. The four public functions differ only in that pair and the value type; TweenOf does the
 * rest and sets the owner as target.
 */
#include "engine/canvas/canvas_tweens.h"

#include "engine/canvas/canvas_group.h"
#include "engine/canvas/graphic.h"
#include "engine/canvas/rect_transform.h"

namespace engine {
namespace {

template <typename T, typename O, typename Get, typename Set>
Tween TweenOf(O& owner, Get get, Set set, const T& end, float duration) {
  // The lambdas outlive this call, so they hold a Ref instead of the bare reference.
  const Ref<O> ref(owner);
  return Tweens::To<T>([ref, get] { return get(*ref); }, [ref, set](T value) { set(*ref, value); }, end,
                       duration)
      .SetTarget(&owner);
}

}  // namespace

Tween DoFade(CanvasGroup& group, float endAlpha, float duration) {
  return TweenOf<float>(
      group, [](CanvasGroup& g) { return g.alpha(); }, [](CanvasGroup& g, float a) { g.setAlpha(a); },
      endAlpha, duration);
}

Tween DoFade(Graphic& graphic, float endAlpha, float duration) {
  return TweenOf<float>(
      graphic, [](Graphic& g) { return g.color().a; },
      [](Graphic& g, float a) {
        // The colour is read afresh at each step, so changes made to red, green or blue during the
        // fade survive.
        Color color = g.color();
        color.a = a;
        g.setColor(color);
      },
      endAlpha, duration);
}

Tween DoColor(Graphic& graphic, const Color& end, float duration) {
  return TweenOf<Color>(
      graphic, [](Graphic& g) { return g.color(); }, [](Graphic& g, Color c) { g.setColor(c); }, end,
      duration);
}

Tween DoAnchorPos(RectTransform& rect, const Vector2& end, float duration) {
  return TweenOf<Vector2>(
      rect, [](RectTransform& r) { return r.anchoredPosition(); },
      [](RectTransform& r, Vector2 p) { r.setAnchoredPosition(p); }, end, duration);
}

}  // namespace engine
