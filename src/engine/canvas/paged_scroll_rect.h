#pragma once
// PagedScrollRect: a horizontal row of pages, each as wide as the view, that the player swipes through.
// Released, it settles on a page: the next one in the swipe's direction when the swipe went further
// than a share of a page, else the nearest. The pages are the content's active children, which it lays
// side by side; the view is its own rectangle.

#include "engine/canvas/event_handlers.h"
#include "engine/canvas/rect_transform.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/tween/tween.h"

namespace engine {

class PagedScrollRect : public Component, public BeginDragHandler, public DragHandler, public EndDragHandler {
 public:
  void Serialize(Archive& archive) override;

  RectTransform* content() const { return m_Content.get(); }
  void setContent(RectTransform* content);
  int pageCount() const;
  /// The page it shows or settles on; a drag in progress leaves it at the page the drag began on.
  int currentPage() const { return m_CurrentPage; }
  /// True from a drag's beginning to its end.
  bool isDragging() const { return m_Dragging; }
  float transitionTime() const { return m_TransitionTime; }

  /// Glides to a page, clamped into the range; nothing without pages.
  void GoToPage(int page);
  /// The following page, and the first after the last.
  void NextPage();

  void OnBeginDrag(PointerEventData& event) override;
  void OnDrag(PointerEventData& event) override;
  void OnEndDrag(PointerEventData& event) override;

 protected:
  void OnStart() override;
  void OnLateFrame() override;
  void OnDisable() override;

 private:
  RectTransform& View() const;
  float PageWidth() const;
  /// Places the pages and the content when the view's width or the number of pages changed.
  void Layout(bool force = false);
  void Settle(float duration);

  Ref<RectTransform> m_Content;
  int m_StartingPage = 0;
  float m_TransitionTime = 0.25f;  // seconds of real time to settle on a page
  float m_SwipeShare = 0.2f;       // of a page's width: a swipe this long turns a page

  int m_CurrentPage = 0;
  bool m_Dragging = false;
  float m_DragStartCursor = 0;   // view units
  float m_DragStartContent = 0;  // the content's anchored x
  float m_LaidOutWidth = -1;
  int m_LaidOutPages = -1;
  Tween m_Settling;
};

}  // namespace engine
