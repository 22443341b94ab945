/*
 * Swaps a tab's icons at once and brings its container to the matching scale, either through a
 * routine or in one step. The icons are optional, but imgContainer must be set.
 */
#include "ui/tabs/main_tab_unit.h"

#include <algorithm>

#include "engine/core/scene_object.h"
#include "engine/core/time.h"

namespace TarnwickGames {

void MainTabUnit::ShowIcons(bool isActive) {
  if (engine::Image* icon = activeIcon.get()) icon->setEnabled(isActive);
  if (engine::Image* icon = inActiveIcon.get()) icon->setEnabled(!isActive);
}

void MainTabUnit::ChangeState(bool isActive, float runTime) {
  if (!sceneObject().activeInHierarchy()) return;
  // Two routines would both write the scale; the new one starts from wherever the stopped one left
  // it.
  StopRoutine(animationCR);
  animationCR = StartRoutine(Animate(isActive, runTime));
}

engine::Routine MainTabUnit::Animate(bool isActive, float runTime) {
  const engine::Vector3 start = imgContainer->localScale();
  const engine::Vector3 end = isActive ? highlightScale : normalScale;
  ShowIcons(isActive);
  float progress = 0;
  while (progress < 1) {
    // A run time of 0 or less ends at once rather than dividing by it.
    progress = runTime > 0 ? progress + engine::Time::deltaTime() / runTime : 1.0f;
    // From 1 to 1.2, progress 0.5 gives 1.1; the clamp stops a long last frame from overshooting
    // 1.2.
    imgContainer->setLocalScale(start + (end - start) * std::clamp(progress, 0.0f, 1.0f));
    YIELD(nullptr);
  }
}

void MainTabUnit::ChangeStateImmediately(bool isActive) {
  ShowIcons(isActive);
  imgContainer->setLocalScale(isActive ? highlightScale : normalScale);
}

}  // namespace TarnwickGames
