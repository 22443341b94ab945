#include "ui/scroll/central_snap_scroll_view.h"

#include <algorithm>
#include <cmath>

#include "engine/core/time.h"
#include "framework/helpers/transform_helper.h"

namespace TarnwickGames {
namespace {

/// Rounds to the nearest integer, halves to the even neighbour.
int RoundEven(float value) { return int(std::nearbyint(value)); }

}  // namespace

void CentralSnapScrollView::Init(Items items) {
  childElements = std::move(items);
  displayList = childElements;
  viewList = childElements;
  position = 0;
  UpdateViewPosition();
}

void CentralSnapScrollView::OnStart() {
  if (!autoInit) return;
  Items children;
  for (engine::Transform* child : Utils::TransformExt::GetChildren(transform())) {
    children.emplace_back(&dynamic_cast<engine::RectTransform&>(*child));
  }
  Init(std::move(children));
}

void CentralSnapScrollView::Wrap(float stripLength, float period) {
  // By whole periods, so that the strip looks the same after the wrap and a snap under way still ends
  // on its slot; a list too short to have a strip is not wrapped.
  if (stripLength <= 0 || period <= 0) return;
  if (position < -stripLength) position += period * std::ceil((-stripLength - position) / period);
  if (position > stripLength) position -= period * std::ceil((position - stripLength) / period);
}

void CentralSnapScrollView::UpdateViewPosition() {
  if (displayList.empty()) return;
  viewList.clear();
  const int n = int(displayList.size());
  const float length = spacing * float(n - 1);
  const float period = length + spacing;
  Wrap(length, period);

  const float a = position - length / 2;
  const int r = length != 0 ? RoundEven(a / length) : 0;
  const int first = spacing != 0 ? RoundEven((a - float(r)) / spacing) : 0;
  const int offset = std::max(1 - first / n, 0) * n;  // makes first + offset non-negative

  float smallest = 0;
  int centre = first;
  for (int k = 0; k < n; ++k) {
    const int slot = first + k;
    const float x = spacing * float(slot) - position;
    if (k == 0 || std::abs(x) < smallest) {
      smallest = std::abs(x);
      centre = slot;
    }
    const engine::Ref<engine::RectTransform>& item = displayList[size_t((slot + offset) % n)];
    viewList.push_back(item);
    if (engine::RectTransform* rect = item.get()) rect->setAnchoredPosition({x, rect->anchoredPosition().y});
  }
  zeroPaddingIndex = centre;

  for (const engine::Ref<engine::RectTransform>& item : displayList) {
    engine::RectTransform* rect = item.get();
    if (!rect) continue;
    const float x = rect->anchoredPosition().x;
    // Without spacing every item but one at the very centre counts as a full spacing away.
    const float t = spacing != 0 ? std::min(std::abs(x) / spacing, 1.0f) : (x == 0 ? 0.0f : 1.0f);
    rect->setAnchorMin({0.5f, rect->anchorMin().y});
    rect->setAnchorMax({0.5f, rect->anchorMax().y});
    const float side = x >= 0 ? 1.0f : -1.0f;
    rect->setAnchoredPosition({x + side * t * zeroSpacing, rect->anchoredPosition().y});
    rect->setSizeDelta({spacing + 2 * zeroSpacing * (1 - t), rect->sizeDelta().y});
  }

  currentCentralViewIndex = centre;
  const int index = (centre + offset) % n;
  if (index != CurrentCentralIndex_) {
    CurrentCentralIndex_ = index;
    OnIndexChanged.Invoke();
    if (IndexPositionChanged) IndexPositionChanged();
  }
}

float CentralSnapScrollView::ScaleFactor() {
  if (!_canvas) _canvas = engine::Ref<engine::Canvas>(GetComponentInParent<engine::Canvas>());
  const engine::Canvas* canvas = _canvas.get();
  return canvas ? canvas->scaleFactor() : 1.0f;
}

void CentralSnapScrollView::OnBeginDrag(engine::PointerEventData& /*event*/) { StopRoutine(snapCR); }

void CentralSnapScrollView::OnDrag(engine::PointerEventData& event) {
  if (IsBlock_) return;
  const float d = event.delta.x / ScaleFactor();
  velocity = -d;
  position -= d;
  UpdateViewPosition();
}

void CentralSnapScrollView::OnEndDrag(engine::PointerEventData& /*event*/) {
  StopRoutine(snapCR);
  snapCR = StartRoutine(Glide());
}

engine::Routine CentralSnapScrollView::Glide() {
  float v = std::abs(velocity);
  const float sign = velocity >= 0 ? 1.0f : -1.0f;
  while (v > 0) {
    YIELD(nullptr);
    v -= inertia * engine::Time::deltaTime();
    const float old = position;
    // Applied even when v has just dropped below 0, which moves the strip back a little.
    position += v * sign;
    UpdateViewPosition();
    if (position == old) v = 0;
  }
  YIELD(SnapTo(currentCentralViewIndex));
}

engine::Routine CentralSnapScrollView::SnapTo(int slot) {
  const float a = spacing * float(slot) - position;
  const float distance = std::abs(a);
  const float direction = a >= 0 ? 1.0f : -1.0f;
  const float speed = snapTime > 0 ? distance / snapTime : 0.0f;
  float moved = 0;
  while (moved < distance) {
    // A snap time of 0 or less covers the distance in one step.
    const float step =
        snapTime > 0 ? std::min(speed * engine::Time::deltaTime(), distance - moved) : distance;
    position += step * direction;
    moved += step;
    UpdateViewPosition();
    if (moved < distance) YIELD(nullptr);
  }
}

std::optional<int> CentralSnapScrollView::SlotOf(const engine::RectTransform& viewItem) const {
  auto place = [this](const engine::RectTransform* item) -> std::optional<int> {
    for (size_t i = 0; i < viewList.size(); ++i) {
      if (viewList[i].get() == item) return int(i);
    }
    return std::nullopt;
  };
  const std::optional<int> itemPlace = place(&viewItem);
  if (!itemPlace || CurrentCentralIndex_ < 0 || CurrentCentralIndex_ >= int(displayList.size())) {
    return std::nullopt;
  }
  const std::optional<int> centrePlace = place(displayList[size_t(CurrentCentralIndex_)].get());
  if (!centrePlace) return std::nullopt;
  return *itemPlace + currentCentralViewIndex - *centrePlace;
}

void CentralSnapScrollView::ScrollToItem(const engine::RectTransform& viewItem) {
  if (IsBlock_) return;
  const std::optional<int> slot = SlotOf(viewItem);
  if (!slot) return;
  StopRoutine(snapCR);
  snapCR = StartRoutine(SnapTo(*slot));
}

void CentralSnapScrollView::SetPosition(const engine::RectTransform& viewItem) {
  const std::optional<int> slot = SlotOf(viewItem);
  if (!slot) return;
  position = spacing * float(*slot);
  UpdateViewPosition();
}

}  // namespace TarnwickGames
