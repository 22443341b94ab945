#pragma once
// ScrollRect: a viewport onto a larger content rectangle that the player drags. Released, the content
// glides on and slows down (inertia); dragged past its edge, it stretches and springs back (elastic)
// or stops there (clamped). Positions are canvas units of the viewport.

#include "engine/canvas/event_handlers.h"
#include "engine/canvas/rect_transform.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/inspector_event.h"
#include "engine/core/type_registry.h"

namespace engine {

class Scrollbar;

ENGINE_ENUM(ScrollMovementType, int, Unrestricted = 0, Elastic = 1, Clamped = 2)

class ScrollRect : public Component,
                   public InitializePotentialDragHandler,
                   public BeginDragHandler,
                   public DragHandler,
                   public EndDragHandler {
 public:
  /// Raised with the normalized position whenever the content moved.
  InspectorEvent<Vector2> onValueChanged;

  void Serialize(Archive& archive) override;

  RectTransform* content() const;
  void setContent(RectTransform* content);
  bool horizontal() const { return m_Horizontal; }
  void setHorizontal(bool value) { m_Horizontal = value; }
  bool vertical() const { return m_Vertical; }
  void setVertical(bool value) { m_Vertical = value; }
  void setMovementType(ScrollMovementType type) { m_MovementType = type; }
  bool inertia() const { return m_Inertia; }
  void setInertia(bool value) { m_Inertia = value; }
  Scrollbar* horizontalScrollbar() const;
  void setHorizontalScrollbar(Scrollbar* scrollbar);
  Scrollbar* verticalScrollbar() const;

  /// Canvas units a second.
  const Vector2& velocity() const { return m_Velocity; }
  /// 0 at the left or bottom end of the content, 1 at the right or top end.
  Vector2 normalizedPosition();
  void setNormalizedPosition(const Vector2& value);

  void OnInitializePotentialDrag(PointerEventData& event) override;
  void OnBeginDrag(PointerEventData& event) override;
  void OnDrag(PointerEventData& event) override;
  void OnEndDrag(PointerEventData& event) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnLateFrame() override;

 private:
  RectTransform& ViewRect() const;
  void UpdateBounds();
  Vector2 CalculateOffset(Vector2 delta) const;
  void SetContentAnchoredPosition(Vector2 position);
  void SetNormalizedPosition(float value, int axis);
  float NormalizedPosition(int axis);
  void UpdateScrollbars(Vector2 offset);
  void UpdatePrevData();
  void OnHorizontalScrollbar(float value) { SetNormalizedPosition(value, 0); }
  void OnVerticalScrollbar(float value) { SetNormalizedPosition(value, 1); }

  Ref<RectTransform> m_Content;
  Ref<RectTransform> m_Viewport;  // its own rectangle when none is set
  bool m_Horizontal = true, m_Vertical = true;
  ScrollMovementType m_MovementType = ScrollMovementType::Elastic;
  float m_Elasticity = 0.1f;  // seconds to spring back
  bool m_Inertia = true;
  float m_DecelerationRate = 0.135f;  // the share of the speed kept after one second
  Ref<Scrollbar> m_HorizontalScrollbar, m_VerticalScrollbar;

  Vector2 m_Velocity{0, 0};
  bool m_Dragging = false;
  Vector2 m_PointerStartLocalCursor{0, 0};
  Vector2 m_ContentStartPosition{0, 0};
  Rect m_ViewBounds, m_ContentBounds, m_PrevViewBounds, m_PrevContentBounds;
  Vector2 m_PrevPosition{0, 0};
  bool m_HasPrev = false;
};

}  // namespace engine
