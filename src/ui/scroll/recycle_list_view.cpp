/*
 * Lends a small set of views to whichever data items lie near the viewport and takes them back as
 * the items leave. The work happens in OnFrame: it applies the glide, walks the items from the top
 * to give each its offset and to lend or park views, then limits the position at the end and moves
 * the views. Drags, jumps and changes to the data only alter the state that the next frame reads.
 * Init must come first, because a frame without a live handler does nothing.
 */
#include "ui/scroll/recycle_list_view.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/canvas/layout_rebuilder.h"
#include "engine/content/resources.h"
#include "engine/core/time.h"

namespace TarnwickGames {

// An item without a view keeps its last measured height, so the items below it do not shift when
// its view is parked.
void RecycleListView::ViewItem::UpdateHeight() {
  if (engine::RectTransform* view = rectTf.get()) height = view->rect().height;
}

engine::SceneObject* RecycleListView::ViewItem::GetObjectHolderForRecycle() {
  engine::RectTransform* view = rectTf.get();
  rectTf.reset();
  return view ? &view->sceneObject() : nullptr;
}

// With the list scrolled by 100, an item at localPos 150 gets y = 100 - 150 = -50, which is 50
// below the top edge.
void RecycleListView::ViewItem::UpdatePosition(float viewPos) {
  if (engine::RectTransform* view = rectTf.get()) {
    view->setAnchoredPosition({view->anchoredPosition().x, viewPos - localPos});
  }
}

void RecycleListView::Init(IHandler& handler) {
  recursiveListViewHandler = &handler;
  auto* object = dynamic_cast<engine::Object*>(&handler);
  m_HandlerIsObject = object != nullptr;
  m_HandlerObject = engine::Ref<engine::Object>(object);
}

RecycleListView::IHandler* RecycleListView::Handler() const {
  // A null m_HandlerObject can also mean a plain handler that is no engine object. The flag tells
  // that case from an object that has died.
  if (m_HandlerIsObject && !m_HandlerObject) return nullptr;
  return recursiveListViewHandler;
}

void RecycleListView::AppendData(const std::vector<Datum>& data) {
  items.reserve(items.size() + data.size());
  for (const Datum& datum : data) items.push_back(std::make_shared<ViewItem>(datum));
}

void RecycleListView::InsertAt(int index, Datum data) {
  if (index < 0 || size_t(index) > items.size()) {
    throw std::out_of_range("RecycleListView::InsertAt: index " + std::to_string(index) + " outside 0.." +
                            std::to_string(items.size()));
  }
  items.insert(items.begin() + index, std::make_shared<ViewItem>(std::move(data)));
}

void RecycleListView::ClearData() {
  for (const std::shared_ptr<ViewItem>& item : items) CacheHolder(*item);
  items.clear();
  _position = 0;
}

int RecycleListView::IndexOf(const Datum& data) const {
  for (size_t i = 0; i < items.size(); ++i) {
    if (items[i]->data == data) return int(i);
  }
  return -1;
}

void RecycleListView::ScrollTo(const Datum& data) {
  const int index = IndexOf(data);
  if (index < 0) return;
  targetScroll = items[size_t(index)];
  autoScroll = true;
}

void RecycleListView::SetPositionTO(const Datum& data) {
  const int index = IndexOf(data);
  if (index < 0) return;
  // OnFrame takes the items before this index as lying above the visible ones and shifts the
  // position when they grow on getting a view.
  LastFirstItemInVP_ = index;
  float above = 0;
  // An item that never had a view adds only its gap of 1 here.
  for (int i = 0; i < index; ++i) above += items[size_t(i)]->Height();
  _position = above;
}

std::vector<engine::SceneObject*> RecycleListView::GetAllView() const {
  std::vector<engine::SceneObject*> views;
  for (const std::shared_ptr<ViewItem>& item : items) {
    engine::RectTransform* view = item->View();
    if (!view) continue;
    engine::SceneObject* object = &view->sceneObject();
    if (std::find(views.begin(), views.end(), object) == views.end()) views.push_back(object);
  }
  return views;
}

void RecycleListView::SetBeginDragHandler(engine::BeginDragHandler* handler) {
  // Held as a component reference so that the handler's destruction is noticed. A handler that is
  // no component becomes null, and its events are dropped.
  beginDragHandler = engine::Ref<engine::Component>(dynamic_cast<engine::Component*>(handler));
}
void RecycleListView::SetDragHandler(engine::DragHandler* handler) {
  dragHandler = engine::Ref<engine::Component>(dynamic_cast<engine::Component*>(handler));
}
void RecycleListView::SetEndDragHandler(engine::EndDragHandler* handler) {
  endDragHandler = engine::Ref<engine::Component>(dynamic_cast<engine::Component*>(handler));
}

engine::RectTransform& RecycleListView::SelfRect() {
  if (!_selfRectTf)
    _selfRectTf = engine::Ref<engine::RectTransform>(dynamic_cast<engine::RectTransform*>(&transform()));
  return *_selfRectTf;
}

float RecycleListView::ViewportLength() { return SelfRect().rect().height; }

float RecycleListView::ScaleFactor() {
  if (!_canvas) _canvas = engine::Ref<engine::Canvas>(GetComponentInParent<engine::Canvas>());
  const engine::Canvas* canvas = _canvas.get();
  return canvas ? canvas->scaleFactor() : 1.0f;
}

// Touching an edge counts as in view. With _position 100 and no margins, an item at lPos 50 with h
// 61 has top 50 and bottom -11, so it still reaches into the viewport; with h 49 its bottom is 1
// and it is out.
bool RecycleListView::IsInViewPort(float lPos, float h, float viewportLength) const {
  const float top = _position - lPos;
  const float bottom = top - h;
  return bottom <= topRecycleDelayOffset && top >= -viewportLength - botRecycleDelayOffset;
}

engine::SceneObject& RecycleListView::GetHolder(const Datum& data) {
  const engine::Template* prefab = Handler()->GetPrefab(data);
  if (!prefab) throw std::invalid_argument("RecycleListView: the handler named no template for a datum");
  std::vector<engine::Ref<engine::SceneObject>>& pool = cache[prefab];
  while (!pool.empty()) {
    // The last parked view is the first reused.
    engine::SceneObject* parked = pool.back().get();
    pool.pop_back();
    // A parked object may have been destroyed meanwhile; its entry is dropped and the next one
    // tried.
    if (!parked) continue;
    parked->SetActive(true);
    return *parked;
  }
  return engine::Instantiate(*prefab, &transform());
}

void RecycleListView::CacheHolder(ViewItem& item) {
  if (!item.HasView()) return;
  IHandler* handler = Handler();
  engine::SceneObject* holder = item.GetObjectHolderForRecycle();
  if (!holder || !handler) return;
  holder->SetActive(false);
  // The handler is asked again for the template, so GetPrefab must keep its answer for a datum
  // while that datum has a view. Otherwise the view lands in the wrong pool.
  cache[handler->GetPrefab(item.data)].emplace_back(holder);
}

void RecycleListView::OnFrame() {
  if (items.empty() || !Handler()) return;
  const float viewport = ViewportLength();
  const float dt = engine::Time::deltaTime();

  if (!isDragging && !autoScroll) {
    // The velocity is a step per frame, and only its slowing depends on time: a step of 10 with dt
    // 0.02 becomes 10 - 60 × 0.02 = 8.8. Taking the loss from the magnitude keeps it from
    // reversing the glide.
    const float speed = std::abs(endDragVelocity) - kGlideSlowing * dt;
    if (speed > 0) {
      endDragVelocity = std::copysign(speed, endDragVelocity);
      _position += endDragVelocity;
    } else {
      endDragVelocity = 0;
    }
  }
  if (_position < 0) {
    _position = 0;
    endDragVelocity = 0;
  }

  float lPos = 0;
  int lastSeen = -1, firstInView = -1;
  for (size_t i = 0; i < items.size(); ++i) {
    ViewItem& item = *items[i];
    // Measured anew each frame, so a view that changes its size moves the items after it in this
    // same walk.
    item.UpdateHeight();
    if (IsInViewPort(lPos, item.Height(), viewport)) {
      lastSeen = int(i);
      if (firstInView < 0) firstInView = int(i);
      if (!item.HasView()) {
        const float before = item.Height();
        engine::SceneObject& holder = GetHolder(item.data);
        item.rectTf =
            engine::Ref<engine::RectTransform>(dynamic_cast<engine::RectTransform*>(&holder.transform()));
        Handler()->UpdateView(item.data, holder);
        if (engine::RectTransform* view = item.View()) {
          // The layout must be current before the height is read below, as UpdateView has just
          // changed the content.
          engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*view);
          engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*view);
        }
        item.UpdateHeight();
        // Content above the visible items grows without moving them.
        if (int(i) < LastFirstItemInVP_) _position += item.Height() - before;
      }
      if (i > 0) {
        ViewItem& previous = *items[i - 1];
        // The shift above may have moved the previous item out of view after it was tested.
        if (!IsInViewPort(previous.localPos, previous.Height(), viewport)) CacheHolder(previous);
      }
    }
    item.localPos = lPos;
    if (!IsInViewPort(lPos, item.Height(), viewport)) CacheHolder(item);
    lPos += item.Height();
  }

  // The end is reached when the content's bottom edge rises above the viewport's: with lPos 1000
  // and a viewport of 400, a position of 650 goes back to 600. Content shorter than the viewport
  // stays at 0.
  if (lastSeen == int(items.size()) - 1 && _position - lPos > -viewport) {
    _position = std::max(lPos - viewport, 0.0f);
    endDragVelocity = 0;
    autoScroll = false;
  }
  for (const std::shared_ptr<ViewItem>& item : items) item->UpdatePosition(_position);

  if (autoScroll && targetScroll) {
    if (IsInViewPort(targetScroll->localPos, targetScroll->Height(), viewport)) {
      autoScroll = false;
    } else {
      // This step shows in the next frame, since the views are already placed. With a viewport of
      // 400 and dt 0.02 it is 5 × 400 × 0.02 = 40.
      const float direction = targetScroll->localPos >= _position ? 1.0f : -1.0f;
      _position += direction * kAutoScrollSpeed * viewport * dt;
    }
  }
  if (firstInView >= 0) LastFirstItemInVP_ = firstInView;
}

void RecycleListView::OnBeginDrag(engine::PointerEventData& event) {
  engine::Vector2 direction = event.delta;
  const float length = glm::length(direction);
  direction = length > 0.00001f ? direction / length : engine::Vector2(0);
  // Decided once per drag; OnDrag and OnEndDrag follow the flag. A delta of (3, 4) gives y 0.8 and
  // the list takes it, while (4, 1) gives about 0.24 and goes to the other handler, as do drags
  // during an auto-scroll.
  isDragging = std::abs(direction.y) > kOwnDragMinimum && !autoScroll;
  if (isDragging) {
    endDragVelocity = 0;
  } else if (emitDragEvents) {
    if (auto* handler = dynamic_cast<engine::BeginDragHandler*>(beginDragHandler.get()))
      handler->OnBeginDrag(event);
  }
}

void RecycleListView::OnDrag(engine::PointerEventData& event) {
  if (isDragging) {
    const float d = event.delta.y / ScaleFactor();
    _position += d;
    endDragVelocity = d;
  } else if (emitDragEvents) {
    if (auto* handler = dynamic_cast<engine::DragHandler*>(dragHandler.get())) handler->OnDrag(event);
  }
}

void RecycleListView::OnEndDrag(engine::PointerEventData& event) {
  if (!isDragging && emitDragEvents) {
    if (auto* handler = dynamic_cast<engine::EndDragHandler*>(endDragHandler.get()))
      handler->OnEndDrag(event);
  }
  // Cleared last, because the test above needs to know who owned the drag. From here OnFrame lets
  // the last step glide on.
  isDragging = false;
}

}  // namespace TarnwickGames
