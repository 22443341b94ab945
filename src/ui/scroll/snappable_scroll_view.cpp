/*
 * Turns the release of the pointer into a delayed glide of the scrollbar towards the nearest
 * element. Build derives one scrollbar value and one canvas group per element, both under the
 * element's index. Snap and SnapAt pick an index, GlideTo moves the bar, and Highlight changes the
 * groups alongside it. A press or a newer release cancels a snap that is still waiting.
 */
#include "ui/scroll/snappable_scroll_view.h"

#include <algorithm>

#include "engine/canvas/canvas_tweens.h"
#include "engine/core/input.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tween.h"
#include "framework/core/common_coroutine.h"
#include "framework/helpers/component_helper.h"
#include "framework/helpers/extension_methods.h"

namespace Kestrune::GUI {

void SnappableScrollView::SetElements(std::vector<engine::Ref<engine::RectTransform>> value) {
  elements = std::move(value);
  Build();
}

void SnappableScrollView::Build() {
  snapValues.clear();
  elementCanvasGroups.clear();
  const size_t n = elements.size();
  for (size_t i = 0; i < n; ++i) {
    // Five elements give 0, 0.25, 0.5, 0.75 and 1. A single one gets 0, which avoids dividing by
    // zero.
    snapValues.push_back(n == 1 ? 0.0f : float(i) / float(n - 1));
    engine::RectTransform* element = elements[i].get();
    // A missing element still gets an entry, so that the indices of the groups match those of the
    // elements.
    elementCanvasGroups.emplace_back(
        element ? &Helpers::ComponentHelper::GetOrAddComponent<engine::CanvasGroup>(element->sceneObject())
                : nullptr);
  }
  Snap(0);
}

int SnappableScrollView::CurrentSnapIndex() const {
  int index = -1;
  const engine::Scrollbar* bar = scrollbar.get();
  ::ExtensionMethods::FindClosest(snapValues, bar ? bar->value() : 0.0f, index);
  return index;
}

void SnappableScrollView::GlideTo(float target, float duration, std::function<void()> settled) {
  engine::Scrollbar* bar = scrollbar.get();
  const float start = bar ? bar->value() : 0.0f;
  t = 0;
  if (duration <= 0) {
    if (bar) bar->setValue(target);
    if (settled) settled();
    return;
  }
  engine::Tween glide =
      engine::Tweens::To<float>([this] { return t; }, [this](float value) { t = value; }, 1.0f, duration)
          .SetTarget(this)
          .OnUpdate([this, start, target] {
            // The scrollbar is looked up at each update because it may be destroyed during the
            // glide. From 0.2 to 0.5, a progress of 0.5 gives 0.2 + 0.5 × 0.3 = 0.35.
            if (engine::Scrollbar* live = scrollbar.get())
              live->setValue(start + std::clamp(t, 0.0f, 1.0f) * (target - start));
          });
  if (settled) glide.OnComplete(std::move(settled));
}

void SnappableScrollView::Snap(float duration) {
  int index = -1;
  const engine::Scrollbar* bar = scrollbar.get();
  const float target = ::ExtensionMethods::FindClosest(snapValues, bar ? bar->value() : 0.0f, index);
  // With no duration the event is raised inside this call, before Highlight runs; otherwise it
  // waits for the end of the glide.
  GlideTo(target, duration, [this, index] { OnSnapped.Raise(index); });
  if (highlightFocusedItem) Highlight(index, duration);
}

void SnappableScrollView::SnapAt(int snapIndex, float duration) {
  const int n = int(elements.size());
  // With five elements, index 7 becomes 4 and the target 4 / 4 = 1. An empty list gives -1, which
  // matches no group in Highlight.
  const int index = n > 0 ? std::clamp(snapIndex, 0, n - 1) : -1;
  const float target = snapValues.size() > 1 ? float(index) / float(snapValues.size() - 1) : 0.0f;
  GlideTo(target, duration, nullptr);
  if (highlightFocusedItem) Highlight(index, duration);
}

void SnappableScrollView::Highlight(int index, float duration) {
  for (size_t i = 0; i < elementCanvasGroups.size(); ++i) {
    engine::CanvasGroup* group = elementCanvasGroups[i].get();
    if (!group) continue;
    const bool focused = int(i) == index;
    const float alpha = focused ? 1.0f : kUnfocusedAlpha;
    const float scale = focused ? focusScale : unfocusScale;
    // Input switches at once, even when opacity and scale take `duration` to follow.
    group->setInteractable(focused);
    if (duration <= 0) {
      group->setAlpha(alpha);
      group->transform().setLocalScale(engine::Vector3(scale));
    } else {
      engine::DoFade(*group, alpha, duration);
      engine::DoScale(group->transform(), engine::Vector3(scale), duration);
    }
  }
}

void SnappableScrollView::StopPendingSnap() {
  StopRoutine(m_PendingSnap);
  m_PendingSnap = {};
}

void SnappableScrollView::OnFrame() {
  if (!engine::Input::GetMouseButtonUp(0)) return;
  // Restarting the wait means two quick releases lead to one snap, counted from the later one.
  StopPendingSnap();
  m_PendingSnap =
      StartRoutine(TarnwickGames::CommonCoroutine::Delay(snapDelay, false, [this] { SmoothSnap(); }));
}

// Without this, a snap still waiting from the last release could pull the content away under a new
// drag.
void SnappableScrollView::OnPointerDown(engine::PointerEventData& /*event*/) { StopPendingSnap(); }

void SnappableScrollView::SetSnapControlEnabled(bool isEnabled) {
  setEnabled(isEnabled);
  if (enabled()) {
    Snap(snapDuration);
  } else {
    StopPendingSnap();
  }
}

}  // namespace Kestrune::GUI
