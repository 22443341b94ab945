#pragma once
// A paged scroll view over a row or column of equally spaced elements: a while after the player lets
// go, it glides to the element nearest to where it was left, brings that one forward (full opacity,
// focus scale, input on) while the others recede, and reports its index. It works through the scroll
// view's scrollbar, whose value runs from 0 at the first element to 1 at the last.

#include <vector>

#include "engine/canvas/canvas_group.h"
#include "engine/canvas/event_handlers.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/slider.h"
#include "engine/core/archive.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"

namespace Kestrune::GUI {

class SnappableScrollView : public engine::Component, public engine::PointerDownHandler {
 public:
  static constexpr float kUnfocusedAlpha = 0.1f;

  /// The index of the element a snap settled on; -1 when there are none.
  engine::Event<int> OnSnapped;

  void Serialize(engine::Archive& archive) override {
    archive.Field("elements", elements);
    archive.Field("scrollbar", scrollbar);
    archive.Field("snapDuration", snapDuration);
    archive.Field("unfocusScale", unfocusScale);
    archive.Field("focusScale", focusScale);
    archive.Field("snapDelay", snapDelay);
    archive.Field("highlightFocusedItem", highlightFocusedItem);
  }

  const std::vector<engine::Ref<engine::RectTransform>>& Elements() const { return elements; }
  /// Replaces the elements and rebuilds the view as on creation; changing the list in place does not.
  void SetElements(std::vector<engine::Ref<engine::RectTransform>> value);
  /// The index of the element nearest to the scrollbar's value (the earlier of two equally near).
  int CurrentSnapIndex() const;
  const std::vector<float>& SnapValues() const { return snapValues; }

  /// Settles on the nearest element, over `duration` or at once when it is 0 or less, and reports it.
  void Snap(float duration);
  void SmoothSnap() { Snap(snapDuration); }
  /// Glides to an element, its index clamped into range; reports nothing.
  void SnapAt(int snapIndex, float duration);
  /// Enabled again, it snaps at once; disabled, a pending snap is dropped.
  void SetSnapControlEnabled(bool isEnabled);

  void OnPointerDown(engine::PointerEventData& event) override;

  std::vector<engine::Ref<engine::RectTransform>> elements;
  engine::Ref<engine::Scrollbar> scrollbar;
  float snapDuration = 0;  // seconds of the glide after a release
  float unfocusScale = 1;
  float focusScale = 0;
  float snapDelay = 0;  // seconds of game time between a release and the glide
  bool highlightFocusedItem = true;

 protected:
  void OnCreate() override { Build(); }
  void OnFrame() override;

 private:
  void Build();
  /// Moves the scrollbar to `target` over `duration`, then calls `settled` (at once for no duration).
  void GlideTo(float target, float duration, std::function<void()> settled);
  void Highlight(int index, float duration);
  void StopPendingSnap();

  std::vector<float> snapValues;
  std::vector<engine::Ref<engine::CanvasGroup>> elementCanvasGroups;
  float t = 0;  // progress of the running glide; only its tween writes it
  engine::RoutineHandle m_PendingSnap;
};

}  // namespace Kestrune::GUI
