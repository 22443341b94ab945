/*
 * Derives the joystick readings on demand from the registered source and keeps no copy of the
 * pointer or the drag. Each reading looks the source up again, so with none registered the
 * positions and drags are zero and Dragging is false. NormalizedDrag gives direction and strength
 * for steering, while GetClampedCurrentMouse gives a place on the screen.
 */
#include "gameplay/input/virtual_joystick_shared_data.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float kShortest = 1e-5f;  // pixels: a drag this short or shorter has no direction

bool Finite(const engine::Vector3& v) {
  return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

}  // namespace

void VirtualJoyStickSharedData::Serialize(engine::Archive& archive) {
  archive.Field("DragSize", DragSize);
  archive.Field("Clamp", Clamp);
  archive.Field("MouseDownFollow", MouseDownFollow);
}

// The cast crosses from the interface to the engine object behind it; a source that is no engine
// object becomes null, which equals forgetting the source.
void VirtualJoyStickSharedData::SetSource(Source* source) {
  m_Source = engine::Ref<engine::Object>(dynamic_cast<engine::Object*>(source));
}

VirtualJoyStickSharedData::Source* VirtualJoyStickSharedData::source() const {
  return dynamic_cast<Source*>(m_Source.get());
}

engine::Vector3 VirtualJoyStickSharedData::MouseDown() const {
  Source* from = source();
  return from ? from->GetMouseDown() : engine::Vector3(0);
}

engine::Vector3 VirtualJoyStickSharedData::CurrentMouse() const {
  Source* from = source();
  return from ? from->GetCurrent() : engine::Vector3(0);
}

bool VirtualJoyStickSharedData::Dragging() const {
  Source* from = source();
  return from && from->GetDragging();
}

engine::Vector3 VirtualJoyStickSharedData::RawDragVector() const {
  return Dragging() ? CurrentMouse() - MouseDown() : engine::Vector3(0);
}

engine::Vector3 VirtualJoyStickSharedData::NormalizedDrag() const {
  const engine::Vector3 drag = RawDragVector();
  const float length = glm::length(drag);
  // A pointer far off any screen gives no number here; it steers nowhere.
  if (!Finite(drag) || !std::isfinite(length) || length <= kShortest || !(DragSize > 0))
    return engine::Vector3(0);
  // At DragSize 200 a drag of 100 gives 0.5; one of 300 gives 1 with Clamp and 1.5 without.
  float amount = length / DragSize;
  if (Clamp) amount = std::clamp(amount, 0.0f, 1.0f);
  return drag / length * amount;
}

engine::Vector3 VirtualJoyStickSharedData::GetClampedCurrentMouse() const {
  const engine::Vector3 current = CurrentMouse();
  if (!Clamp) return current;
  const float length = glm::length(RawDragVector());
  if (!(length > DragSize)) return current;
  const engine::Vector3 down = MouseDown();
  // Press at x 100, pointer at x 400, DragSize 200: 100 + 300 * 200 / 300 puts the knob at x 300.
  return down + (current - down) * DragSize / length;
}
