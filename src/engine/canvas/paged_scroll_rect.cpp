/*
 * Lays the content's active children side by side and shows one by moving the content: page n is
 * in view when the content's anchored x is -n times the view's width. Layout keeps sizes and
 * positions in step with the view and is checked every late frame. A drag moves the content
 * directly, and its end picks a page and lets Settle glide there. m_CurrentPage holds the target,
 * so it changes before the glide has finished.
 */
#include "engine/canvas/paged_scroll_rect.h"

#include <algorithm>
#include <cmath>

#include "engine/canvas/canvas_tweens.h"
#include "engine/core/archive.h"
#include "engine/core/scene_object.h"

namespace engine {

void PagedScrollRect::Serialize(Archive& archive) {
  archive.Field("m_Content", m_Content);
  archive.Field("m_StartingPage", m_StartingPage);
  archive.Field("m_TransitionTime", m_TransitionTime);
  archive.Field("m_SwipeShare", m_SwipeShare);
}

void PagedScrollRect::setContent(RectTransform* content) {
  m_Content = Ref<RectTransform>(content);
  // Forced, because new content may have the same width and page count as the old and would
  // otherwise be left unplaced.
  Layout(true);
}

int PagedScrollRect::pageCount() const {
  const RectTransform* content = m_Content.get();
  if (!content) return 0;
  int count = 0;
  for (size_t i = 0; i < content->childCount(); ++i) {
    // Looks at the child's own switch, so the count stays the same while the whole view is hidden.
    if (content->GetChild(i).sceneObject().activeSelf()) ++count;
  }
  return count;
}

RectTransform& PagedScrollRect::View() const { return dynamic_cast<RectTransform&>(transform()); }

float PagedScrollRect::PageWidth() const { return View().rect().width; }

void PagedScrollRect::Layout(bool force) {
  RectTransform* content = m_Content.get();
  if (!content) return;
  const float width = PageWidth();
  const int pages = pageCount();
  // Keeps the check made every late frame cheap: nothing is written unless the width or the page
  // count differs.
  if (!force && width == m_LaidOutWidth && pages == m_LaidOutPages) return;
  m_LaidOutWidth = width;
  m_LaidOutPages = pages;
  content->setAnchorMin({0, 0});
  content->setAnchorMax({0, 1});
  // With the pivot and both anchors at the left edge, anchored x is the distance between the
  // content's left edge and its parent's.
  content->setPivot({0, 0.5f});
  content->setSizeDelta({width * float(pages), 0});
  int index = 0;
  for (size_t i = 0; i < content->childCount(); ++i) {
    auto* page = dynamic_cast<RectTransform*>(&content->GetChild(i));
    if (!page || !page->sceneObject().activeSelf()) continue;
    page->setAnchorMin({0, 0});
    page->setAnchorMax({0, 1});
    page->setPivot({0.5f, 0.5f});
    page->setSizeDelta({width, 0});
    // The pivot is the page's centre, hence the half: at a width of 300 the pages sit at 150, 450
    // and 750.
    page->setAnchoredPosition({width * (float(index) + 0.5f), 0});
    ++index;
  }
  // When pages go away the current one moves back into range: page 4 becomes 2 when three are
  // left, and 0 when none is.
  m_CurrentPage = std::clamp(m_CurrentPage, 0, std::max(pages - 1, 0));
  // A drag or glide under way keeps hold of the content; otherwise it snaps to its page without a
  // glide.
  if (!m_Dragging && !m_Settling.IsActive()) Settle(0);
}

void PagedScrollRect::Settle(float duration) {
  RectTransform* content = m_Content.get();
  if (!content) return;
  // Two glides at once would both write the position.
  m_Settling.Kill();
  const Vector2 end{-float(m_CurrentPage) * PageWidth(), content->anchoredPosition().y};
  if (duration <= 0) {
    content->setAnchoredPosition(end);
    return;
  }
  m_Settling = DoAnchorPos(*content, end, duration).SetUpdate(true).SetLink(this);
}

void PagedScrollRect::GoToPage(int page) {
  const int pages = pageCount();
  if (pages == 0) return;
  // Brings the layout up to date first, in case pages were added or the view resized since the
  // last late frame.
  Layout();
  m_CurrentPage = std::clamp(page, 0, pages - 1);
  Settle(m_TransitionTime);
}

void PagedScrollRect::NextPage() {
  const int pages = pageCount();
  if (pages == 0) return;
  GoToPage((m_CurrentPage + 1) % pages);
}

void PagedScrollRect::OnStart() {
  // May be out of range; Layout clamps it when there is content.
  m_CurrentPage = m_StartingPage;
  Layout(true);
}

void PagedScrollRect::OnLateFrame() { Layout(); }

// Drag and end events that still arrive afterwards are ignored.
void PagedScrollRect::OnDisable() { m_Dragging = false; }

void PagedScrollRect::OnBeginDrag(PointerEventData& event) {
  RectTransform* content = m_Content.get();
  if (event.button != 0 || !content) return;
  m_Settling.Kill();
  m_Dragging = true;
  // Measured in the view's space, so the content follows the cursor at any canvas scale. The
  // content's own space would move along with the drag.
  m_DragStartCursor = View().InverseTransformPoint(Vector3(event.position, 0)).x;
  m_DragStartContent = content->anchoredPosition().x;
}

void PagedScrollRect::OnDrag(PointerEventData& event) {
  RectTransform* content = m_Content.get();
  if (!m_Dragging || event.button != 0 || !content) return;
  const float cursor = View().InverseTransformPoint(Vector3(event.position, 0)).x;
  // Worked out from the drag's start each time, so rounding errors do not add up.
  content->setAnchoredPosition(
      {m_DragStartContent + cursor - m_DragStartCursor, content->anchoredPosition().y});
}

void PagedScrollRect::OnEndDrag(PointerEventData& event) {
  RectTransform* content = m_Content.get();
  if (!m_Dragging || event.button != 0) return;
  m_Dragging = false;
  const int pages = pageCount();
  const float width = PageWidth();
  if (!content || pages == 0 || width <= 0) return;
  const float moved = content->anchoredPosition().x - m_DragStartContent;
  // The nearest page: at a width of 300, an x of -460 gives 1.53 and so page 2.
  int page = int(std::lround(-content->anchoredPosition().x / width));
  // At a width of 300 and a share of 0.2, 60 units are enough. From page 1 at -300 to -370 the
  // nearest is still page 1, but the swipe makes it 2. A longer drag that is nearest to page 3
  // keeps 3.
  if (std::abs(moved) >= m_SwipeShare * width) {
    // A swipe to the left shows the next page, however short of half a page it went.
    page = moved < 0 ? std::max(page, m_CurrentPage + 1) : std::min(page, m_CurrentPage - 1);
  }
  // A swipe beyond the first or last page settles back on that page.
  m_CurrentPage = std::clamp(page, 0, pages - 1);
  Settle(m_TransitionTime);
}

}  // namespace engine
