/*
 * Moves a container by one number, normalizedTime, from which Place derives the position. The
 * immediate calls set that number outright, while Show and Hide store a target and start Slide,
 * which steps towards it frame by frame. Each of these entries stops the running routine first, so
 * two slides never write the number together.
 */
#include "ui/visibility/rect_transform_tween.h"

#include <algorithm>

#include "engine/core/time.h"

namespace TarnwickGames {

namespace {
/// The sign of a difference, 0 counting as forward.
float Direction(float difference) { return difference >= 0 ? 1.0f : -1.0f; }
}  // namespace

void RectTransformTween::OnCreate() {
  if (showByDefault) {
    ShowImmediately();
  } else {
    HideImmediately();
  }
}

void RectTransformTween::Place(float t) {
  container->setAnchoredPosition(hidePosition * std::clamp(t, 0.0f, 1.0f));
}

void RectTransformTween::ShowImmediately() {
  StopRoutine(animationCr);
  normalizedTime = 0;
  Place(0);
}

void RectTransformTween::HideImmediately() {
  StopRoutine(animationCr);
  normalizedTime = 1;
  Place(1);
}

void RectTransformTween::Show() { SlideTo(0); }
void RectTransformTween::Hide() { SlideTo(1); }

void RectTransformTween::SlideTo(float target) {
  StopRoutine(animationCr);
  targetNormalizedTime = target;
  animationCr = StartRoutine(Slide());
}

engine::Routine RectTransformTween::Slide() {
  // The start event follows the end that the slide leaves, whatever the direction asked for.
  if (normalizedTime == 1) onStartShow.Invoke();
  if (normalizedTime == 0) onStartHide.Invoke();
  const float direction = Direction(targetNormalizedTime - normalizedTime);
  // The sign flips once a step passes the target: from 0 towards 1 in steps of 0.4 the number goes
  // 0.4, 0.8, 1.2, and the next test ends the loop. Place clamps the 1.2.
  while (Direction(targetNormalizedTime - normalizedTime) == direction) {
    YIELD(nullptr);
    normalizedTime += engine::Time::deltaTime() * direction / transitionDuration;
    Place(normalizedTime);
  }
  // Replaces the overshoot with exactly 0 or 1, on which the equality tests below and those of the
  // next slide depend.
  normalizedTime = targetNormalizedTime;
  Place(normalizedTime);
  if (normalizedTime == 1) onEndHide.Invoke();
  if (normalizedTime == 0) onEndShow.Invoke();
}

}  // namespace TarnwickGames
