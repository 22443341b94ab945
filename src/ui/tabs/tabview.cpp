/*
 * Slides one page out while the next slides in, over snappingTime. ChangeTab picks a valid target
 * and starts Slide, which sets currentTab only once both pages have arrived.
 */
#include "ui/tabs/tabview.h"

#include <algorithm>

#include "engine/core/time.h"
#include "framework/core/common_coroutine.h"

namespace TarnwickGames {
namespace {

engine::Vector2 MoveTowards(engine::Vector2 current, engine::Vector2 target, float maxStep) {
  const engine::Vector2 towards = target - current;
  const float distance = glm::length(towards);
  // Returning the target prevents overshoot: 10 units away with steps of 4, the moves are 4, 4 and
  // 2.
  if (distance <= maxStep || distance == 0) return target;
  return current + towards / distance * maxStep;
}

}  // namespace

engine::RectTransform& Tabview::SelfRect() {
  if (!selfRect)
    selfRect = engine::Ref<engine::RectTransform>(dynamic_cast<engine::RectTransform*>(&transform()));
  return *selfRect;
}

void Tabview::ChangeTab(int tab) {
  if (rectTransforms.empty()) return;
  // With three tabs, 7 becomes 2 and -1 becomes 0.
  tab = std::clamp(tab, 0, GetTabCount() - 1);
  if (tab == currentTab) return;
  animaitonIsRunning = true;
  StartRoutine(CommonCoroutine::Wait(Slide(currentTab, tab), [this] { animaitonIsRunning = false; }));
}

engine::Routine Tabview::Slide(int from, int to) {
  const float width = SelfRect().rect().width;
  const float direction = from < to ? 1.0f : -1.0f;
  // Handles, not references: a page may be destroyed while the slide waits.
  const engine::Ref<engine::RectTransform> leaving = rectTransforms.at(size_t(from));
  const engine::Ref<engine::RectTransform> coming = rectTransforms.at(size_t(to));
  coming->SetAsFirstSibling();
  leaving->SetAsLastSibling();
  leaving->setAnchoredPosition({0, leaving->anchoredPosition().y});
  coming->setAnchoredPosition({direction * width, coming->anchoredPosition().y});
  // With a width of 1000, going from 0 to 2 moves the new page from 1000 to 0 and the old one from
  // 0 to -1000; going back mirrors the signs.
  const engine::Vector2 shift{-direction * width, 0};
  const engine::Vector2 leavingEnd = leaving->anchoredPosition() + shift;
  const engine::Vector2 comingEnd = coming->anchoredPosition() + shift;
  YIELD(nullptr);
  float elapsed = 0;
  // A snappingTime of 0 skips the loop, and with it the division, and the pages jump to their
  // ends.
  while (elapsed < snappingTime) {
    const float dt = engine::Time::deltaTime();
    elapsed += dt;
    const float step = width * dt / snappingTime;
    leaving->setAnchoredPosition(MoveTowards(leaving->anchoredPosition(), leavingEnd, step));
    coming->setAnchoredPosition(MoveTowards(coming->anchoredPosition(), comingEnd, step));
    YIELD(nullptr);
  }
  // Sets the exact ends, whatever rounding the steps left.
  leaving->setAnchoredPosition(leavingEnd);
  coming->setAnchoredPosition(comingEnd);
  coming->SetAsLastSibling();
  currentTab = to;
  YIELD(nullptr);
}

}  // namespace TarnwickGames
