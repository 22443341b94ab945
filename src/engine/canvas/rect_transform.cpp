/*
 * Turns anchors, pivot, anchored position and size delta into a local position and a rectangle
 * that follow the parent's rectangle. Setters store their values and end in PlaceAndPropagate,
 * which moves the transform, tells the listener about a size change and places the children again.
 * The other way round, OnTransformChanged turns a local position set from outside back into an
 * anchored one. m_Placing tells the two directions apart, and m_PlacedLocal and m_PlacedParent
 * remember the last placement.
 */
#include "engine/canvas/rect_transform.h"

#include <algorithm>

#include "engine/core/archive.h"

namespace engine {
namespace {

// There is one listener: setting another replaces it, and null turns the reports off.
void (*s_RectListener)(RectTransform&) = nullptr;

// Anchors that differ on either axis make the size depend on the parent's.
bool Stretches(const RectTransform& rect) { return rect.anchorMin() != rect.anchorMax(); }

}  // namespace

void RectChanges::SetListener(void (*listener)(RectTransform&)) { s_RectListener = listener; }

void RectTransform::Serialize(Archive& archive) {
  Transform::Serialize(archive);
  archive.Field("m_AnchorMin", m_AnchorMin);
  archive.Field("m_AnchorMax", m_AnchorMax);
  archive.Field("m_Pivot", m_Pivot);
  archive.Field("m_AnchoredPosition", m_AnchoredPosition);
  archive.Field("m_SizeDelta", m_SizeDelta);
  // The anchored values just read decide the local x and y, whatever position the base class read.
  if (archive.IsReading()) PlaceAndPropagate(true);
}

Rect RectTransform::ParentRect() const {
  // Under a parent without a rectangle the size is zero, so anchors add nothing and the anchored
  // position is the local one.
  if (const auto* parentRect = dynamic_cast<const RectTransform*>(parent())) return parentRect->rect();
  return {};
}

Vector2 RectTransform::AnchorReference() const {
  const Rect parentRect = ParentRect();
  // The pivot picks the point between the anchors: 0.2 and 0.6 with pivot 0.5 give 0.4. In a
  // parent reaching from -50 to 50 that is -50 + 100 * 0.4 = -10.
  const Vector2 anchor = m_AnchorMin + (m_AnchorMax - m_AnchorMin) * m_Pivot;
  return parentRect.min() + parentRect.size() * anchor;
}

Rect RectTransform::rect() const {
  // The size delta is added to the span between the anchors: anchors 0 and 1 in a parent 400 wide
  // with a delta of -20 give 380. When the anchors coincide it is the size itself.
  const Vector2 size = ParentRect().size() * (m_AnchorMax - m_AnchorMin) + m_SizeDelta;
  // Local space has its origin at the pivot, so a width of 380 with pivot 0.5 starts at -190.
  return {-m_Pivot.x * size.x, -m_Pivot.y * size.y, size.x, size.y};
}

void RectTransform::PlaceAndPropagate(bool sizeChanged) {
  const Vector2 local = AnchorReference() + m_AnchoredPosition;
  // Recorded before the move, so that later changes are compared with this placement.
  m_PlacedLocal = local;
  m_PlacedParent = parent() ? parent()->handle() : ObjectHandle{};
  if (Vector2(localPosition()) != local) {
    // Keeps OnTransformChanged from taking this move for one made from outside.
    m_Placing = true;
    setLocalPosition({local, localPosition().z});
    m_Placing = false;
  }
  if (!sizeChanged) return;
  if (s_RectListener) s_RectListener(*this);
  // Every child rectangle is placed again, since its reference point may have moved. Only children
  // that stretch change size themselves, so the walk goes deeper just below those.
  for (Transform* child : children()) {
    if (auto* rectChild = dynamic_cast<RectTransform*>(child))
      rectChild->PlaceAndPropagate(Stretches(*rectChild));
  }
}

void RectTransform::OnTransformChanged() {
  if (m_Placing) return;
  const ObjectHandle parentHandle = parent() ? parent()->handle() : ObjectHandle{};
  // Compares x and y only: a change of rotation, scale or depth under the same parent leaves the
  // anchored position alone.
  const bool moved = Vector2(localPosition()) != m_PlacedLocal;
  if (parentHandle != m_PlacedParent) {
    // A new parent: the anchored values hold unless the caller kept the world position.
    if (moved) m_AnchoredPosition = Vector2(localPosition()) - AnchorReference();
    PlaceAndPropagate(true);
  } else if (moved) {
    // Someone set the local or world position directly: that is the new anchored position.
    m_AnchoredPosition = Vector2(localPosition()) - AnchorReference();
    // The transform is already where it should be and the size is the same, so recording the
    // position is enough.
    m_PlacedLocal = Vector2(localPosition());
  }
}

void RectTransform::setAnchorMin(const Vector2& value) {
  m_AnchorMin = value;
  PlaceAndPropagate(true);
}

void RectTransform::setAnchorMax(const Vector2& value) {
  m_AnchorMax = value;
  PlaceAndPropagate(true);
}

void RectTransform::setPivot(const Vector2& value) {
  const Vector2 size = rect().size();
  m_AnchoredPosition += (value - m_Pivot) * size;
  m_Pivot = value;
  PlaceAndPropagate(true);
}

void RectTransform::setAnchoredPosition(const Vector2& value) {
  m_AnchoredPosition = value;
  PlaceAndPropagate(false);
}

void RectTransform::setAnchoredPosition3D(const Vector3& value) {
  m_AnchoredPosition = Vector2(value);
  m_Placing = true;
  setLocalPosition({localPosition().x, localPosition().y, value.z});
  m_Placing = false;
  PlaceAndPropagate(false);
}

void RectTransform::setSizeDelta(const Vector2& value) {
  // An unchanged size must not reach the listener, which could mark layout again for nothing.
  if (value == m_SizeDelta) return;
  m_SizeDelta = value;
  PlaceAndPropagate(true);
}

void RectTransform::setOffsetMin(const Vector2& value) {
  const Vector2 change = value - offsetMin();
  m_SizeDelta -= change;
  // Keeps the opposite edge still: raising the left offset by 10 with pivot 0.5 takes 10 off the
  // width and moves the pivot by 5, so the right edge stays.
  m_AnchoredPosition += change * (Vector2(1) - m_Pivot);
  PlaceAndPropagate(true);
}

void RectTransform::setOffsetMax(const Vector2& value) {
  const Vector2 change = value - offsetMax();
  m_SizeDelta += change;
  // The mirror case, in which the lower left corner stays: growing by 10 with pivot 0.5 moves the
  // pivot by 5.
  m_AnchoredPosition += change * m_Pivot;
  PlaceAndPropagate(true);
}

void RectTransform::SetSizeWithCurrentAnchors(RectAxis axis, float size) {
  const int i = int(axis);
  Vector2 delta = m_SizeDelta;
  // Solves the formula in rect() for the delta: a size of 150 between anchors 0.25 and 0.75 in a
  // parent 400 wide needs 150 - 200 = -50.
  delta[i] = size - ParentRect().size()[i] * (m_AnchorMax[i] - m_AnchorMin[i]);
  setSizeDelta(delta);
}

void RectTransform::SetAlongAxis(int axis, float anchor, float size, float anchoredPosition) {
  // Anchors count too: if they were apart before, the same delta now gives another size. Without
  // any difference only the position is updated, and neither listener nor children are troubled.
  const bool sizeChanged =
      m_AnchorMin[axis] != anchor || m_AnchorMax[axis] != anchor || m_SizeDelta[axis] != size;
  m_AnchorMin[axis] = anchor;
  m_AnchorMax[axis] = anchor;
  m_SizeDelta[axis] = size;
  m_AnchoredPosition[axis] = anchoredPosition;
  PlaceAndPropagate(sizeChanged);
}

std::array<Vector3, 4> RectTransform::GetLocalCorners() const {
  const Rect r = rect();
  // Callers can rely on the order: from the minimum corner up to maximum y, across to maximum x
  // and back down.
  return {Vector3(r.xMin(), r.yMin(), 0), Vector3(r.xMin(), r.yMax(), 0), Vector3(r.xMax(), r.yMax(), 0),
          Vector3(r.xMax(), r.yMin(), 0)};
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
  std::array<Vector3, 4> corners = GetLocalCorners();
  const Matrix4& world = localToWorldMatrix();
  for (Vector3& corner : corners) corner = Vector3(world * Vector4(corner, 1));
  return corners;
}

Rect RectTransform::WorldRect() const {
  const std::array<Vector3, 4> corners = GetWorldCorners();
  // Gives the upright box around the corners, which is larger than a rotated rectangle: a square
  // of 100 turned by 45 degrees gives about 141.
  Vector2 low(corners[0]), high(corners[0]);
  for (const Vector3& corner : corners) {
    low = glm::min(low, Vector2(corner));
    high = glm::max(high, Vector2(corner));
  }
  return Rect::MinMax(low, high);
}

bool RectTransform::ContainsWorldPoint(Vector2 point) const {
  const Matrix4 toLocal = glm::inverse(localToWorldMatrix());
  // The point is on the screen plane: intersect the ray along z with the rectangle's plane.
  const Vector3 origin = Vector3(toLocal * Vector4(point, 0, 1));
  // The last component is 0 because a direction must not be shifted by the translation.
  const Vector3 direction = Vector3(toLocal * Vector4(0, 0, 1, 0));
  Vector2 local(origin);
  // Steps along the ray to local z = 0: from z 4 with a direction z of 2, it goes back by 2
  // directions. A ray almost parallel to the plane would divide by nearly zero, so the origin's x
  // and y are used as they are.
  if (std::abs(direction.z) > 1e-6f) local = Vector2(origin - direction * (origin.z / direction.z));
  return rect().Contains(local);
}

}  // namespace engine
