#pragma once
// RectTransform: the transform of an interface element. Its rectangle is placed relative to the
// parent's rectangle by two anchors (fractions of the parent), a pivot (a fraction of its own size),
// an anchored position (the pivot's offset from the anchors' reference point) and a size delta (what
// the rectangle adds to the distance between its anchors). Units are canvas units; on an overlay
// canvas the world is screen pixels from the bottom left.

#include <array>

#include "engine/core/rect.h"
#include "engine/core/transform.h"

namespace engine {

enum class RectAxis { Horizontal = 0, Vertical = 1 };

class RectTransform : public Transform {
 public:
  RectTransform() { ReportChanges(); }  // a moved rectangle keeps its anchored values in step
  void Serialize(Archive& archive) override;

  const Vector2& anchorMin() const { return m_AnchorMin; }
  void setAnchorMin(const Vector2& value);
  const Vector2& anchorMax() const { return m_AnchorMax; }
  void setAnchorMax(const Vector2& value);
  const Vector2& pivot() const { return m_Pivot; }
  /// Moves the rectangle so that the pivot stays where it is on screen, as a designer expects.
  void setPivot(const Vector2& value);
  const Vector2& anchoredPosition() const { return m_AnchoredPosition; }
  void setAnchoredPosition(const Vector2& value);
  Vector3 anchoredPosition3D() const { return {m_AnchoredPosition, localPosition().z}; }
  void setAnchoredPosition3D(const Vector3& value);
  const Vector2& sizeDelta() const { return m_SizeDelta; }
  void setSizeDelta(const Vector2& value);
  /// The lower left corner relative to the lower left anchor, and the upper right to the upper right.
  Vector2 offsetMin() const { return m_AnchoredPosition - m_SizeDelta * m_Pivot; }
  void setOffsetMin(const Vector2& value);
  Vector2 offsetMax() const { return m_AnchoredPosition + m_SizeDelta * (Vector2(1) - m_Pivot); }
  void setOffsetMax(const Vector2& value);

  /// The rectangle in local space: its minimum corner is at -pivot × size.
  Rect rect() const;
  /// Corners in world space: bottom left, top left, top right, bottom right.
  std::array<Vector3, 4> GetWorldCorners() const;
  std::array<Vector3, 4> GetLocalCorners() const;
  /// The world corners' bounding box in x and y: the on-screen rectangle on an overlay canvas.
  Rect WorldRect() const;
  /// Whether a world point (x, y) falls inside the rectangle, rotation and scale included.
  bool ContainsWorldPoint(Vector2 point) const;

  /// Makes the size along one axis `size`, whatever the anchors, keeping the pivot in place.
  void SetSizeWithCurrentAnchors(RectAxis axis, float size);
  /// What layout groups do: along one axis, anchors at `anchor` (both ends), this size, and this
  /// anchored position.
  void SetAlongAxis(int axis, float anchor, float size, float anchoredPosition);

 protected:
  void OnTransformChanged() override;

 private:
  Vector2 AnchorReference() const;
  Rect ParentRect() const;
  void PlaceAndPropagate(bool sizeChanged);

  Vector2 m_AnchorMin{0.5f, 0.5f};
  Vector2 m_AnchorMax{0.5f, 0.5f};
  Vector2 m_Pivot{0.5f, 0.5f};
  Vector2 m_AnchoredPosition{0, 0};
  Vector2 m_SizeDelta{100, 100};
  Vector2 m_PlacedLocal{0, 0};  // the local position that the placement last wrote
  ObjectHandle m_PlacedParent;  // the parent when the placement was last written
  bool m_Placing = false;
};

/// A rectangle's listeners: layout components and graphics hear of size changes through this.
namespace RectChanges {
/// Called with every rectangle whose size changed; the layout system marks what depends on it.
void SetListener(void (*listener)(RectTransform&));
}  // namespace RectChanges

}  // namespace engine
