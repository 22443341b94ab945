#pragma once
// A vertical list that holds far more data items than it shows: only the items that overlap its
// viewport (widened by two margins) have a view, a copy of an object template; a view that leaves is
// parked in its template's pool and handed to the next item of that template that scrolls in. Heights
// may differ and are known once an item has had a view. The list scrolls by vertical drags, glides on
// after a release and stops at both ends; horizontal drags may be passed on to another handler.
//
// Coordinates are canvas units measured upwards from the list's top edge: an item covers
// Position - localPos down to that minus its Height, and the viewport 0 down to minus its height. A
// view's anchored y is read as its top edge below the list's top, so views are anchored at the top.

#include <map>
#include <memory>
#include <vector>

#include "engine/canvas/canvas.h"
#include "engine/canvas/event_handlers.h"
#include "engine/canvas/rect_transform.h"
#include "engine/core/archive.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {
class Template;
}

namespace TarnwickGames {

class RecycleListView : public engine::Component,
                        public engine::BeginDragHandler,
                        public engine::DragHandler,
                        public engine::EndDragHandler {
 public:
  static constexpr float kItemGap = 1;            // canvas units below every item
  static constexpr float kGlideSlowing = 60;      // canvas units per frame, lost per second of a glide
  static constexpr float kAutoScrollSpeed = 5;    // viewport lengths per second
  static constexpr float kOwnDragMinimum = 0.5f;  // |y| of the drag's direction: within 60° of vertical

  /// A datum is any object of the owner's; the list compares data by identity.
  using Datum = std::shared_ptr<void>;

  /// What the owner decides: which template shows a datum, and how a view shows it.
  class IHandler {
   public:
    virtual ~IHandler() = default;
    /// Data answered with the same template share one pool of views.
    virtual const engine::Template* GetPrefab(const Datum& data) = 0;
    virtual void UpdateView(const Datum& data, engine::SceneObject& holder) = 0;
  };

  /// One datum and, while it is near the viewport, its view.
  class ViewItem {
   public:
    explicit ViewItem(Datum data) : data(std::move(data)) {}
    /// The extent, the gap below it included.
    float Height() const { return height + kItemGap; }
    void UpdateHeight();
    /// Forgets the view and hands back its object; null without one.
    engine::SceneObject* GetObjectHolderForRecycle();
    void UpdatePosition(float viewPos);
    float LocalPos() const { return localPos; }
    void UpdateLocalPos(float value) { localPos = value; }
    bool HasView() const { return bool(rectTf); }
    engine::RectTransform* View() const { return rectTf.get(); }

    Datum data;

   private:
    friend class RecycleListView;
    float height = 0;  // as last measured; 0 until the item first had a view
    engine::Ref<engine::RectTransform> rectTf;
    float localPos = 0;  // from the list's top to the item's top
  };

  void Serialize(engine::Archive& archive) override {
    archive.Field("topRecycleDelayOffset", topRecycleDelayOffset);
    archive.Field("botRecycleDelayOffset", botRecycleDelayOffset);
    archive.Field("emitDragEvents", emitDragEvents);
  }

  /// Needed before data is shown. A handler that is an engine object is used only while it lives.
  void Init(IHandler& handler);
  void AppendData(const std::vector<Datum>& data);
  /// `index` from 0 to ItemCount(); anything else throws std::out_of_range.
  void InsertAt(int index, Datum data);
  /// Parks every view, removes every item and returns to the top.
  void ClearData();
  int ItemCount() const { return int(items.size()); }
  const ViewItem& Item(int index) const { return *items.at(size_t(index)); }

  /// Scrolls towards the first item holding that very datum until it is in view.
  void ScrollTo(const Datum& data);
  /// Jumps so that the first item holding that very datum is at the top.
  void SetPositionTO(const Datum& data);
  /// The objects of the views the items have now.
  std::vector<engine::SceneObject*> GetAllView() const;

  /// How far the content is moved up, in canvas units.
  float Position() const { return _position; }
  void SetPosition(float value) { _position = value; }
  bool IsAutoScrolling() const { return autoScroll; }
  int LastFirstItemInVP() const { return LastFirstItemInVP_; }

  /// Where drags that the list does not take go when emitDragEvents is set; components only.
  void SetBeginDragHandler(engine::BeginDragHandler* handler);
  void SetDragHandler(engine::DragHandler* handler);
  void SetEndDragHandler(engine::EndDragHandler* handler);

  void OnBeginDrag(engine::PointerEventData& event) override;
  void OnDrag(engine::PointerEventData& event) override;
  void OnEndDrag(engine::PointerEventData& event) override;

  float topRecycleDelayOffset = 0;  // canvas units above the viewport in which views are kept
  float botRecycleDelayOffset = 0;  // and below it
  bool emitDragEvents = false;

 protected:
  void OnFrame() override;

 private:
  IHandler* Handler() const;
  engine::RectTransform& SelfRect();
  float ViewportLength();
  float ScaleFactor();
  bool IsInViewPort(float lPos, float h, float viewportLength) const;
  engine::SceneObject& GetHolder(const Datum& data);
  void CacheHolder(ViewItem& item);
  int IndexOf(const Datum& data) const;

  bool autoScroll = false;
  std::shared_ptr<ViewItem> targetScroll;
  bool isDragging = true;
  float endDragVelocity = 0;  // canvas units per frame
  float _position = 0;
  engine::Ref<engine::Component> beginDragHandler, dragHandler, endDragHandler;
  engine::Ref<engine::Canvas> _canvas;
  engine::Ref<engine::RectTransform> _selfRectTf;
  int LastFirstItemInVP_ = 0;
  std::vector<std::shared_ptr<ViewItem>> items;
  std::map<const engine::Template*, std::vector<engine::Ref<engine::SceneObject>>> cache;
  IHandler* recursiveListViewHandler = nullptr;
  bool m_HandlerIsObject = false;
  engine::Ref<engine::Object> m_HandlerObject;  // keeps a handler that is an object from being used dead
};

}  // namespace TarnwickGames
