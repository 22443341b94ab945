/*
 * Recomputes the element's place in every late frame from the local position captured at creation.
 */
#include "ui/visibility/screen_clamped_ui.h"

#include <algorithm>
#include <limits>

#include "engine/canvas/screen.h"
#include "engine/core/transform.h"

void ScreenClampedUI::OnCreate() { localPos = transform().localPosition(); }

void ScreenClampedUI::OnLateFrame() {
  constexpr float kNoLimit = std::numeric_limits<float>::infinity();
  // Starting from the captured place, not from last frame's clamped one, lets the element come
  // back when its parent does.
  transform().setLocalPosition(localPos);
  engine::Vector3 position = transform().position();
  const float width = static_cast<float>(engine::Screen::width());
  const float height = static_cast<float>(engine::Screen::height());
  // An unchosen side gets an infinite limit: with only clampRight set and a width of 1920, x 2000
  // becomes 1920 while x -50 stays.
  position.x = std::clamp(position.x, clampLeft ? 0.0f : -kNoLimit, clampRight ? width : kNoLimit);
  position.y = std::clamp(position.y, clampBottom ? 0.0f : -kNoLimit, clampTop ? height : kNoLimit);
  transform().setPosition(position);
}
