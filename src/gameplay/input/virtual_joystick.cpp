/*
 * Turns the pointer position and the primary button into the three values that the shared data
 * reads back through Source once OnCreate has linked the two.
 */
#include "gameplay/input/virtual_joystick.h"

#include <cmath>

#include "engine/core/input.h"

namespace {
constexpr int kPrimaryButton = 0;
}

void VirtualJoyStick::Serialize(engine::Archive& archive) {
  archive.Field("data", data);
  archive.Field("current", current);
  archive.Field("mouseDown", mouseDown);
  archive.Field("dragging", dragging);
}

void VirtualJoyStick::Reset() {
  current = engine::Vector3(0);
  mouseDown = engine::Vector3(0);
  dragging = false;
}

void VirtualJoyStick::OnCreate() {
  if (VirtualJoyStickSharedData* shared = data.get()) shared->SetSource(this);
}

void VirtualJoyStick::OnFrame() {
  const engine::Vector2 pointer = engine::Input::mousePosition();
  // A position that is no number is no place on the screen: the last good one stands.
  if (std::isfinite(pointer.x) && std::isfinite(pointer.y)) current = engine::Vector3(pointer, 0);
  if (engine::Input::GetMouseButtonDown(kPrimaryButton)) {
    dragging = true;
    mouseDown = current;
  }
  // Checked after the press, so a press and release seen in the same frame leaves no drag behind.
  if (engine::Input::GetMouseButtonUp(kPrimaryButton)) dragging = false;
  VirtualJoyStickSharedData* shared = data.get();
  if (shared && shared->MouseDownFollow) {
    const engine::Vector3 away = current - mouseDown;
    const float length = glm::length(away);
    // With DragSize 200, a press at x 0 and the pointer at x 300, the press point moves to x 100,
    // exactly 200 behind.
    if (length > shared->DragSize) mouseDown = current - away / length * shared->DragSize;
  }
}

void VirtualJoyStick::OnDisable() { dragging = false; }
