/*
 * Moves a content rectangle behind a viewport in response to drags, scrollbars and code.
 * UpdateBounds measures both rectangles in the viewport's space, and CalculateOffset turns those
 * bounds into the correction that closes a gap at an edge; dragging, springing and clamping all
 * build on this pair, so the bounds must be fresh before an offset is asked for. Drag handlers
 * place the content directly, while OnLateFrame measures the drag's speed, runs the glide or
 * spring after release, and reports changes to the scrollbars and listeners. Scrollbars feed back
 * through SetNormalizedPosition.
 */
#include "engine/canvas/scroll_rect.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/canvas/slider.h"
#include "engine/core/archive.h"
#include "engine/core/time.h"

namespace engine {
namespace {

/// How far content dragged `overStretching` past its edge moves: less and less the further it goes.
float RubberDelta(float overStretching, float viewSize) {
  // A view without extent would mean a division by zero below.
  if (viewSize <= 0) return 0;
  // The result approaches viewSize as the drag grows and keeps the drag's sign. With a view of
  // 100, a drag of 100 past the edge gives (1 - 1 / 1.55) × 100, about 35.5.
  return (1 - 1 / (std::abs(overStretching) * 0.55f / viewSize + 1)) * viewSize *
         (overStretching < 0 ? -1.0f : 1.0f);
}

/// A critically damped spring towards `target`, as a designer knows it from animation tools.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
  // Keeps omega finite when the elasticity is set to 0.
  smoothTime = std::max(0.0001f, smoothTime);
  const float omega = 2 / smoothTime;
  const float x = omega * dt;
  // A cheap approximation of e^-x. With smoothTime 0.1 and dt 0.05, omega is 20 and x is 1, giving
  // 1 / 2.715, about 0.368.
  const float exp = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
  const float change = current - target;
  const float temp = (velocity + omega * change) * dt;
  velocity = (velocity - omega * temp) * exp;
  float output = target + (change + temp) * exp;
  // One comparison detects passing the target from either side. The value then stops at the target
  // with zero speed instead of swinging around it.
  if ((target - current > 0) == (output > target)) {
    output = target;
    velocity = dt > 0 ? (output - target) / dt : 0;
  }
  return output;
}

}  // namespace

// Settings are stored here; the drag, the velocity and the previous frame's values are runtime
// state and are left out.
void ScrollRect::Serialize(Archive& archive) {
  archive.Field("m_Content", m_Content);
  archive.Field("m_OnValueChanged", onValueChanged);
  archive.Field("m_Viewport", m_Viewport);
  archive.Field("m_Horizontal", m_Horizontal);
  archive.Field("m_Vertical", m_Vertical);
  archive.Field("m_MovementType", m_MovementType);
  archive.Field("m_Elasticity", m_Elasticity);
  archive.Field("m_Inertia", m_Inertia);
  archive.Field("m_DecelerationRate", m_DecelerationRate);
  archive.Field("m_HorizontalScrollbar", m_HorizontalScrollbar);
  archive.Field("m_VerticalScrollbar", m_VerticalScrollbar);
}

RectTransform* ScrollRect::content() const { return m_Content.get(); }
void ScrollRect::setContent(RectTransform* content) { m_Content = Ref<RectTransform>(content); }
Scrollbar* ScrollRect::horizontalScrollbar() const { return m_HorizontalScrollbar.get(); }
Scrollbar* ScrollRect::verticalScrollbar() const { return m_VerticalScrollbar.get(); }

void ScrollRect::setHorizontalScrollbar(Scrollbar* scrollbar) {
  // Dropping the old bar first also means that setting the same bar again does not subscribe
  // twice.
  if (Scrollbar* old = m_HorizontalScrollbar.get())
    old->onValueChanged.Unsubscribe(this, &ScrollRect::OnHorizontalScrollbar);
  m_HorizontalScrollbar = Ref<Scrollbar>(scrollbar);
  // While disabled, the subscription is left to OnEnable, which would otherwise add a second one.
  if (scrollbar && isActiveAndEnabled())
    scrollbar->onValueChanged.Subscribe(this, &ScrollRect::OnHorizontalScrollbar);
}

void ScrollRect::OnEnable() {
  if (Scrollbar* bar = horizontalScrollbar())
    bar->onValueChanged.Subscribe(this, &ScrollRect::OnHorizontalScrollbar);
  if (Scrollbar* bar = verticalScrollbar())
    bar->onValueChanged.Subscribe(this, &ScrollRect::OnVerticalScrollbar);
}

void ScrollRect::OnDisable() {
  if (Scrollbar* bar = horizontalScrollbar())
    bar->onValueChanged.Unsubscribe(this, &ScrollRect::OnHorizontalScrollbar);
  if (Scrollbar* bar = verticalScrollbar())
    bar->onValueChanged.Unsubscribe(this, &ScrollRect::OnVerticalScrollbar);
  // A drag left marked as running would keep OnLateFrame from springing or gliding after the next
  // enable.
  m_Dragging = false;
  m_Velocity = {0, 0};
}

RectTransform& ScrollRect::ViewRect() const {
  if (RectTransform* view = m_Viewport.get()) return *view;
  // Without a viewport the object's own transform must be a RectTransform, as this cast throws
  // std::bad_cast otherwise.
  return dynamic_cast<RectTransform&>(transform());
}

void ScrollRect::UpdateBounds() {
  RectTransform& view = ViewRect();
  m_ViewBounds = view.rect();
  RectTransform* content = m_Content.get();
  if (!content) {
    m_ContentBounds = {};
    return;
  }
  // The content's corners in the viewport's space.
  Vector2 low(std::numeric_limits<float>::max()), high(std::numeric_limits<float>::lowest());
  // Going through world corners takes the content's rotation and scale into account; the result is
  // the axis-aligned box around them.
  for (const Vector3& corner : content->GetWorldCorners()) {
    const Vector2 local(view.InverseTransformPoint(corner));
    low = glm::min(low, local);
    high = glm::max(high, local);
  }
  Rect bounds = Rect::MinMax(low, high);
  // Content smaller than the view behaves as if it filled the view, held at its pivot.
  const Vector2 pivot = content->pivot();
  for (int axis = 0; axis < 2; ++axis) {
    const float excess = m_ViewBounds.size()[axis] - bounds.size()[axis];
    if (excess <= 0) continue;
    // For a view from 0 to 100 and content from 0 to 60 with pivot 0, the excess is 40 and the
    // center moves from 30 to 50, so the bounds become 0 to 100. The edge at the pivot stays put
    // and the other one grows.
    const float center = bounds.center()[axis] - excess * (pivot[axis] - 0.5f);
    const float size = m_ViewBounds.size()[axis];
    if (axis == 0) {
      bounds.x = center - size * 0.5f;
      bounds.width = size;
    } else {
      bounds.y = center - size * 0.5f;
      bounds.height = size;
    }
  }
  m_ContentBounds = bounds;
}

// Returns how far the content must still move to cover the view, supposing it had first moved by
// `delta`. Callers can thus test a position before applying it. Zero means that no correction is
// needed.
Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
  Vector2 offset(0, 0);
  if (m_MovementType == ScrollMovementType::Unrestricted) return offset;
  const Vector2 min = m_ContentBounds.min() + delta, max = m_ContentBounds.max() + delta;
  if (m_Horizontal) {
    const float minOffset = m_ViewBounds.xMin() - min.x, maxOffset = m_ViewBounds.xMax() - max.x;
    // With a view from 0 to 100 and content from 10 to 310, minOffset is -10, which pulls the
    // content back to the left edge. The tolerance keeps rounding errors from counting as gaps.
    if (minOffset < -0.001f) {
      offset.x = minOffset;
    } else if (maxOffset > 0.001f) {
      offset.x = maxOffset;
    }
  }
  if (m_Vertical) {
    const float minOffset = m_ViewBounds.yMin() - min.y, maxOffset = m_ViewBounds.yMax() - max.y;
    if (maxOffset > 0.001f) {
      offset.y = maxOffset;
    } else if (minOffset < -0.001f) {
      offset.y = minOffset;
    }
  }
  return offset;
}

void ScrollRect::SetContentAnchoredPosition(Vector2 position) {
  RectTransform* content = m_Content.get();
  if (!content) return;
  // An axis that is switched off keeps its current coordinate, whatever the drag or glide computed
  // for it.
  if (!m_Horizontal) position.x = content->anchoredPosition().x;
  if (!m_Vertical) position.y = content->anchoredPosition().y;
  if (position != content->anchoredPosition()) {
    content->setAnchoredPosition(position);
    UpdateBounds();
  }
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData& event) {
  if (event.button != 0) return;
  // Stops a running glide before OnBeginDrag is reached.
  m_Velocity = {0, 0};
}

void ScrollRect::OnBeginDrag(PointerEventData& event) {
  if (event.button != 0 || !isActiveAndEnabled() || !m_Content) return;
  UpdateBounds();
  // The pointer and content positions are recorded together because OnDrag measures from this
  // fixed start. Adding up steps between events would let stretching and clamping shift the
  // content away from the pointer.
  m_PointerStartLocalCursor = Vector2(ViewRect().InverseTransformPoint(Vector3(event.position, 0)));
  m_ContentStartPosition = m_Content->anchoredPosition();
  m_Dragging = true;
}

void ScrollRect::OnDrag(PointerEventData& event) {
  if (!m_Dragging || event.button != 0 || !isActiveAndEnabled() || !m_Content) return;
  const Vector2 localCursor(ViewRect().InverseTransformPoint(Vector3(event.position, 0)));
  UpdateBounds();
  Vector2 position = m_ContentStartPosition + (localCursor - m_PointerStartLocalCursor);
  const Vector2 offset = CalculateOffset(position - m_Content->anchoredPosition());
  // Puts the content exactly at the edge, which is all that clamped movement needs. Elastic
  // movement then gives part of the stretch back: an offset of -100 in a view 100 wide leaves the
  // content about 35.5 past the edge.
  position += offset;
  if (m_MovementType == ScrollMovementType::Elastic) {
    if (offset.x != 0) position.x -= RubberDelta(offset.x, m_ViewBounds.width);
    if (offset.y != 0) position.y -= RubberDelta(offset.y, m_ViewBounds.height);
  }
  SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData& event) {
  if (event.button != 0) return;
  m_Dragging = false;
}

void ScrollRect::OnLateFrame() {
  RectTransform* content = m_Content.get();
  if (!content) return;
  UpdateBounds();
  const float dt = Time::unscaledDeltaTime();
  Vector2 offset = CalculateOffset({0, 0});
  if (!m_Dragging && (offset != Vector2(0) || m_Velocity != Vector2(0)) && dt > 0) {
    Vector2 position = content->anchoredPosition();
    for (int axis = 0; axis < 2; ++axis) {
      if (m_MovementType == ScrollMovementType::Elastic && offset[axis] != 0) {
        float speed = m_Velocity[axis];
        // The spring's target is the position at which the gap is closed, and the elasticity is
        // its smoothing time.
        position[axis] = SmoothDamp(position[axis], position[axis] + offset[axis], speed, m_Elasticity, dt);
        // Speeds under one unit a second are cut to zero so that the motion ends instead of
        // creeping on.
        if (std::abs(speed) < 1) speed = 0;
        m_Velocity[axis] = speed;
      } else if (m_Inertia) {
        // Raising the rate to dt makes the slowdown independent of the frame rate: at 0.135, a
        // speed of 1000 falls to about 367 after half a second and to 135 after a whole one,
        // however many frames that takes.
        m_Velocity[axis] *= std::pow(m_DecelerationRate, dt);
        if (std::abs(m_Velocity[axis]) < 1) m_Velocity[axis] = 0;
        position[axis] += m_Velocity[axis] * dt;
      } else {
        m_Velocity[axis] = 0;
      }
    }
    if (m_MovementType == ScrollMovementType::Clamped) {
      // The glide may have carried the content past its edge, so the new position is corrected
      // before it is applied.
      offset = CalculateOffset(position - content->anchoredPosition());
      position += offset;
    }
    SetContentAnchoredPosition(position);
  }
  if (m_Dragging && m_Inertia && dt > 0) {
    const Vector2 newVelocity = (content->anchoredPosition() - m_PrevPosition) / dt;
    // Blends towards the measured speed, by 20% at a dt of 0.02, so that one uneven frame does not
    // decide the release speed. The cap at 1 prevents overshooting on frames longer than 0.1
    // seconds.
    m_Velocity += (newVelocity - m_Velocity) * std::min(dt * 10, 1.0f);
  }
  // Listeners also hear of the first frame with content and of changes to either rectangle's
  // bounds, not just of scrolling.
  if (!m_HasPrev || m_ViewBounds != m_PrevViewBounds || m_ContentBounds != m_PrevContentBounds ||
      content->anchoredPosition() != m_PrevPosition) {
    UpdateScrollbars(offset);
    onValueChanged.Invoke(normalizedPosition());
    // Recorded after the listeners ran, so a move that one of them makes through
    // setNormalizedPosition is not reported again.
    UpdatePrevData();
  }
}

void ScrollRect::UpdatePrevData() {
  m_PrevPosition = m_Content ? m_Content->anchoredPosition() : Vector2(0);
  m_PrevViewBounds = m_ViewBounds;
  m_PrevContentBounds = m_ContentBounds;
  m_HasPrev = true;
}

void ScrollRect::UpdateScrollbars(Vector2 offset) {
  if (Scrollbar* bar = horizontalScrollbar()) {
    // The handle shows the visible share of the content and shrinks while it is overstretched: a
    // view of 100 over content of 400 gives 0.25, but 0.2 with an offset of 20. Empty content
    // gives a full handle.
    bar->setSize(
        m_ContentBounds.width > 0
            ? std::clamp((m_ViewBounds.width - std::abs(offset.x)) / m_ContentBounds.width, 0.0f, 1.0f)
            : 1);
    // Notifying would come back through OnHorizontalScrollbar, which can move the content and
    // clear its velocity.
    bar->SetValueWithoutNotify(NormalizedPosition(0));
  }
  if (Scrollbar* bar = verticalScrollbar()) {
    bar->setSize(
        m_ContentBounds.height > 0
            ? std::clamp((m_ViewBounds.height - std::abs(offset.y)) / m_ContentBounds.height, 0.0f, 1.0f)
            : 1);
    bar->SetValueWithoutNotify(NormalizedPosition(1));
  }
}

float ScrollRect::NormalizedPosition(int axis) {
  UpdateBounds();
  const float content = m_ContentBounds.size()[axis], view = m_ViewBounds.size()[axis];
  // UpdateBounds widens small content to the size of the view, so the division below would be by
  // zero here.
  if (content <= view) return m_ViewBounds.min()[axis] > m_ContentBounds.min()[axis] ? 1.0f : 0.0f;
  // A view from 0 to 100 over content from -75 to 325 gives 75 / 300 = 0.25. Overstretched content
  // gives values outside 0 to 1.
  return (m_ViewBounds.min()[axis] - m_ContentBounds.min()[axis]) / (content - view);
}

// The inverse of NormalizedPosition: for 0.25 in that example, contentMin is 0 - 0.25 × 300 = -75.
// The value is not clamped, and the axis moves even if dragging along it is switched off.
void ScrollRect::SetNormalizedPosition(float value, int axis) {
  RectTransform* content = m_Content.get();
  if (!content) return;
  UpdateBounds();
  const float hidden = m_ContentBounds.size()[axis] - m_ViewBounds.size()[axis];
  const float contentMin = m_ViewBounds.min()[axis] - value * hidden;
  Vector2 position = content->anchoredPosition();
  // The anchored position and the bounds have different origins, so the distance between the
  // wanted and current minimum is added instead of assigning contentMin itself.
  const float moved = position[axis] + contentMin - m_ContentBounds.min()[axis];
  if (std::abs(position[axis] - moved) > 0.01f) {
    position[axis] = moved;
    content->setAnchoredPosition(position);
    // A jump ends the glide on this axis; the other axis keeps its speed.
    m_Velocity[axis] = 0;
    UpdateBounds();
  }
}

Vector2 ScrollRect::normalizedPosition() { return {NormalizedPosition(0), NormalizedPosition(1)}; }
void ScrollRect::setNormalizedPosition(const Vector2& value) {
  SetNormalizedPosition(value.x, 0);
  SetNormalizedPosition(value.y, 1);
}

}  // namespace engine
