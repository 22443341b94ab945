#pragma once
// An endless horizontal carousel. Its items sit on an evenly spaced strip that repeats without end: slot
// i (any integer) sits at x = spacing × i - position and shows item i mod n. The player drags it
// sideways; a release lets it glide, slow down and settle with an item exactly in the centre. The
// centre item gets extra room on both sides and a wider rectangle, both fading out as an item moves one
// spacing away. The component places the items itself: their anchored x, x anchors and widths.

#include <functional>
#include <vector>

#include "engine/canvas/canvas.h"
#include "engine/canvas/event_handlers.h"
#include "engine/canvas/rect_transform.h"
#include "engine/core/archive.h"
#include "engine/core/component.h"
#include "engine/core/inspector_event.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"

namespace TarnwickGames {

class CentralSnapScrollView : public engine::Component,
                              public engine::BeginDragHandler,
                              public engine::DragHandler,
                              public engine::EndDragHandler {
 public:
  using Items = std::vector<engine::Ref<engine::RectTransform>>;

  /// Raised when the centre item changes.
  engine::InspectorEvent<> OnIndexChanged;
  /// Called right after OnIndexChanged.
  std::function<void()> IndexPositionChanged;

  void Serialize(engine::Archive& archive) override {
    archive.Field("OnIndexChanged", OnIndexChanged);
    archive.Field("position", position);
    archive.Field("spacing", spacing);
    archive.Field("zeroSpacing", zeroSpacing);
    archive.Field("zeroPaddingIndex", zeroPaddingIndex);
    archive.Field("snapTime", snapTime);
    archive.Field("inertia", inertia);
    archive.Field("autoInit", autoInit);
  }

  /// Takes a new item list and lays it out with the strip at 0.
  void Init(Items items);
  /// Glides the item, which must be laid out, into the centre.
  void ScrollToItem(const engine::RectTransform& viewItem);
  /// Jumps so that the item, which must be laid out, is in the centre.
  void SetPosition(const engine::RectTransform& viewItem);

  /// The index into the item list of the item nearest the centre.
  int CurrentCentralIndex() const { return CurrentCentralIndex_; }
  /// The slot that item occupies.
  int CurrentCentralViewIndex() const { return currentCentralViewIndex; }
  /// While set, drags and ScrollToItem are ignored.
  bool IsBlock() const { return IsBlock_; }
  void SetIsBlock(bool value) { IsBlock_ = value; }
  float Position() const { return position; }
  /// The items in slot order from left to right, as the last layout left them.
  const Items& ViewList() const { return viewList; }

  void OnBeginDrag(engine::PointerEventData& event) override;
  void OnDrag(engine::PointerEventData& event) override;
  void OnEndDrag(engine::PointerEventData& event) override;

  float position = 0;        // canvas units of scroll
  float spacing = 300;       // canvas units between neighbouring slots
  float zeroSpacing = 300;   // extra room on each side of the centre item
  int zeroPaddingIndex = 0;  // working value: the slot nearest the centre
  float snapTime = 0.2f;     // seconds of a snap
  float inertia = 100;       // slowing of the glide, canvas units per frame per second
  bool autoInit = true;      // take the children as items before the first frame

 protected:
  void OnStart() override;

 private:
  void UpdateViewPosition();
  /// Keeps the position on the strip's middle period.
  void Wrap(float stripLength, float period);
  engine::Routine Glide();
  engine::Routine SnapTo(int slot);
  /// The slot the item occupies now; none when it is not laid out.
  std::optional<int> SlotOf(const engine::RectTransform& viewItem) const;
  float ScaleFactor();

  engine::RoutineHandle snapCR;
  engine::Ref<engine::Canvas> _canvas;
  Items childElements;
  int CurrentCentralIndex_ = 0;
  int currentCentralViewIndex = 0;
  float velocity = 0;  // the last drag step, negated, in canvas units
  bool IsBlock_ = false;
  Items displayList;
  Items viewList;
};

}  // namespace TarnwickGames
