/*
 * Converts between a pointer's place on a track and a control's value, for both slider and
 * scrollbar. A slider press or a drag on either is mapped into the local space of the track,
 * normally the handle's parent, and the resulting value goes through the setter to Set. Set limits
 * and stores it, moves the visuals through UpdateVisuals and raises onValueChanged last, so
 * listeners find value and visuals in agreement.
 */
#include "engine/canvas/slider.h"

#include <algorithm>
#include <cmath>

#include "engine/canvas/image.h"
#include "engine/canvas/rect_transform.h"
#include "engine/core/archive.h"
#include "engine/core/scene_object.h"

namespace engine {
namespace {

// Both direction enums use the same numbers 0 to 3, which lets these two helpers serve slider and
// scrollbar through an int; reordering either enum would break them.
int AxisOf(int direction) { return direction >= 2 ? 1 : 0; }
bool Reversed(int direction) { return direction == 1 || direction == 3; }

/// The point's place along the axis of `area` as 0 to 1, or nothing when the area is empty.
std::optional<float> PlaceAlong(const RectTransform& area, Vector2 screenPoint, int axis) {
  const Rect rect = area.rect();
  if (rect.size()[axis] <= 0) return std::nullopt;
  const Vector3 local = area.InverseTransformPoint(Vector3(screenPoint, 0));
  // The rect need not start at 0, so its minimum is taken off first: minimum -50, length 200 and
  // local 30 give 80 / 200 = 0.4.
  return std::clamp((local[axis] - rect.min()[axis]) / rect.size()[axis], 0.0f, 1.0f);
}

}  // namespace

void Slider::Serialize(Archive& archive) {
  Selectable::Serialize(archive);
  archive.Field("m_FillRect", m_FillRect);
  archive.Field("m_HandleRect", m_HandleRect);
  archive.Field("m_Direction", m_Direction);
  archive.Field("m_OnValueChanged", onValueChanged);
  archive.Field("m_MinValue", m_MinValue);
  archive.Field("m_MaxValue", m_MaxValue);
  archive.Field("m_WholeNumbers", m_WholeNumbers);
  archive.Field("m_Value", m_Value);
}

RectTransform* Slider::fillRect() const { return m_FillRect.get(); }
RectTransform* Slider::handleRect() const { return m_HandleRect.get(); }
void Slider::setFillRect(RectTransform* rect) {
  m_FillRect = Ref<RectTransform>(rect);
  UpdateVisuals();
}

float Slider::ClampValue(float value) const {
  // The limits may come in either order, but std::clamp needs the lower one first.
  float clamped = std::clamp(value, std::min(m_MinValue, m_MaxValue), std::max(m_MinValue, m_MaxValue));
  if (m_WholeNumbers) clamped = std::round(clamped);
  return clamped;
}

float Slider::value() const { return m_WholeNumbers ? std::round(m_Value) : m_Value; }
void Slider::setValue(float value) { Set(value, true); }
void Slider::SetValueWithoutNotify(float value) { Set(value, false); }

float Slider::normalizedValue() const {
  // Equal limits would divide by zero. Swapped limits still work: 10 to 0 with value 7.5 gives
  // -2.5 / -10 = 0.25.
  if (m_MaxValue == m_MinValue) return 0;
  return std::clamp((value() - m_MinValue) / (m_MaxValue - m_MinValue), 0.0f, 1.0f);
}

void Slider::setNormalizedValue(float value) { setValue(m_MinValue + (m_MaxValue - m_MinValue) * value); }

void Slider::setMinValue(float value) {
  m_MinValue = value;
  Set(m_Value, true);
  // Set returns early when the value itself is unchanged, yet its place between the limits has
  // moved. With value 5 and maximum 10, lowering the minimum from 0 to -10 shifts the handle from
  // 0.5 to 0.75.
  UpdateVisuals();
}

void Slider::setMaxValue(float value) {
  m_MaxValue = value;
  Set(m_Value, true);
  UpdateVisuals();
}

void Slider::setWholeNumbers(bool value) {
  m_WholeNumbers = value;
  Set(m_Value, true);
  UpdateVisuals();
}

void Slider::Set(float value, bool notify) {
  const float clamped = ClampValue(value);
  if (m_Value == clamped) return;
  m_Value = clamped;
  UpdateVisuals();
  if (notify) onValueChanged.Invoke(m_Value);
}

void Slider::OnEnable() {
  Selectable::OnEnable();
  // Written directly and not through Set, so correcting a loaded value raises no event.
  m_Value = ClampValue(m_Value);
  UpdateVisuals();
}

void Slider::UpdateVisuals() {
  const int axis = AxisOf(int(m_Direction));
  const bool reversed = Reversed(int(m_Direction));
  const float t = normalizedValue();
  if (RectTransform* fill = fillRect()) {
    // The fill spans its parent and is cut back at one end of the axis: t = 0.3 gives anchors 0 to
    // 0.3, or 0.7 to 1 when reversed. A filled image keeps the full span, or the value would
    // shrink it twice.
    Vector2 anchorMin(0, 0), anchorMax(1, 1);
    Image* image = fill->sceneObject().GetComponent<Image>();
    if (image && image->type() == ImageType::Filled) {
      image->setFillAmount(t);  // a filled image shows the value itself
    } else if (reversed) {
      anchorMin[axis] = 1 - t;
    } else {
      anchorMax[axis] = t;
    }
    fill->setAnchorMin(anchorMin);
    fill->setAnchorMax(anchorMax);
  }
  if (RectTransform* handle = handleRect()) {
    Vector2 anchorMin = handle->anchorMin(), anchorMax = handle->anchorMax();
    anchorMin[axis] = anchorMax[axis] = reversed ? 1 - t : t;
    handle->setAnchorMin(anchorMin);
    handle->setAnchorMax(anchorMax);
  }
}

void Slider::UpdateDrag(const PointerEventData& event) {
  RectTransform* area = nullptr;
  // The handle's anchors are fractions of its parent, so measuring there puts the handle under the
  // pointer.
  if (RectTransform* handle = handleRect()) area = dynamic_cast<RectTransform*>(handle->parent());
  if (!area)
    if (RectTransform* fill = fillRect()) area = dynamic_cast<RectTransform*>(fill->parent());
  if (!area) return;
  const int axis = AxisOf(int(m_Direction));
  const std::optional<float> place = PlaceAlong(*area, event.position, axis);
  if (place) setNormalizedValue(Reversed(int(m_Direction)) ? 1 - *place : *place);
}

void Slider::OnPointerDown(PointerEventData& event) {
  Selectable::OnPointerDown(event);
  if (event.button == 0 && isActiveAndEnabled() && IsInteractable()) UpdateDrag(event);
}

void Slider::OnDrag(PointerEventData& event) {
  if (event.button == 0 && isActiveAndEnabled() && IsInteractable()) UpdateDrag(event);
}

// --- scrollbar ---

void Scrollbar::Serialize(Archive& archive) {
  Selectable::Serialize(archive);
  archive.Field("m_HandleRect", m_HandleRect);
  archive.Field("m_Direction", m_Direction);
  archive.Field("m_OnValueChanged", onValueChanged);
  archive.Field("m_Value", m_Value);
  archive.Field("m_Size", m_Size);
  archive.Field("m_NumberOfSteps", m_NumberOfSteps);
}

RectTransform* Scrollbar::handleRect() const { return m_HandleRect.get(); }

float Scrollbar::value() const {
  // N steps leave N - 1 gaps: with 5 steps 0.3 reads as round(1.2) / 4 = 0.25. A single step would
  // divide by zero.
  if (m_NumberOfSteps > 1)
    return std::round(m_Value * float(m_NumberOfSteps - 1)) / float(m_NumberOfSteps - 1);
  return m_Value;
}

void Scrollbar::setValue(float value) { Set(value, true); }
void Scrollbar::SetValueWithoutNotify(float value) { Set(value, false); }

void Scrollbar::Set(float value, bool notify) {
  const float clamped = std::clamp(value, 0.0f, 1.0f);
  // Compares the snapped values, so m_Value keeps the exact position while moves within one step
  // neither redraw nor notify.
  const float before = this->value();
  m_Value = clamped;
  if (this->value() == before) return;
  UpdateVisuals();
  if (notify) onValueChanged.Invoke(this->value());
}

void Scrollbar::setSize(float size) {
  m_Size = std::clamp(size, 0.0f, 1.0f);
  UpdateVisuals();
}

void Scrollbar::OnEnable() {
  Selectable::OnEnable();
  UpdateVisuals();
}

void Scrollbar::UpdateVisuals() {
  RectTransform* handle = handleRect();
  if (!handle) return;
  const int axis = AxisOf(int(m_Direction));
  // The handle travels only over the part of the track it does not cover. Size 0.2 and value 0.5
  // give movement 0.4 and anchors 0.4 to 0.6.
  const float movement = value() * (1 - m_Size);
  Vector2 anchorMin(0, 0), anchorMax(1, 1);
  if (Reversed(int(m_Direction))) {
    anchorMin[axis] = 1 - movement - m_Size;
    anchorMax[axis] = 1 - movement;
  } else {
    anchorMin[axis] = movement;
    anchorMax[axis] = movement + m_Size;
  }
  handle->setAnchorMin(anchorMin);
  handle->setAnchorMax(anchorMax);
}

void Scrollbar::OnBeginDrag(PointerEventData& event) {
  m_Offset = {0, 0};
  // Remembering the grip's distance from the handle's centre stops the handle from jumping when
  // the drag starts. After a press outside it the offset stays zero, and OnDrag centres the handle
  // on the pointer.
  if (RectTransform* handle = handleRect(); handle && handle->ContainsWorldPoint(event.pressPosition)) {
    const Vector3 local = handle->InverseTransformPoint(Vector3(event.pressPosition, 0));
    m_Offset = Vector2(local) - handle->rect().center();
  }
}

void Scrollbar::OnDrag(PointerEventData& event) {
  if (event.button != 0 || !isActiveAndEnabled() || !IsInteractable()) return;
  RectTransform* handle = handleRect();
  auto* track = handle ? dynamic_cast<RectTransform*>(handle->parent()) : nullptr;
  if (!track) return;
  const int axis = AxisOf(int(m_Direction));
  const Rect rect = track->rect();
  const Vector3 local = track->InverseTransformPoint(Vector3(event.position, 0));
  const float handleLength = rect.size()[axis] * m_Size;
  const float travel = rect.size()[axis] - handleLength;
  if (travel <= 0) return;
  // Distance from the track's start to the handle's near edge. On a track of 200 with size 0.2 the
  // handle is 40 and the travel 160; a pointer 100 along with no offset gives 80, so place is 0.5.
  const float corner = local[axis] - m_Offset[axis] - handleLength * 0.5f - rect.min()[axis];
  const float place = std::clamp(corner / travel, 0.0f, 1.0f);
  setValue(Reversed(int(m_Direction)) ? 1 - place : place);
}

}  // namespace engine
