/*
 * Routes each button's click to ChangeTab with its index; until Init supplies a callback, no
 * change is accepted.
 */
#include "ui/tabs/tabbar_controller.h"

namespace TarnwickGames {

void TabbarController::OnCreate() {
  for (size_t i = 0; i < tabButtons.size(); ++i) {
    if (engine::Button* button = tabButtons[i].btn.get()) {
      button->onClick.Subscribe(this, [this, index = int(i)] { ChangeTab(index); });
    }
  }
}

void TabbarController::ChangeTab(int newIndex) {
  if (newIndex == currentIndex || !ChangeTabIndex) return;
  if (!ChangeTabIndex(newIndex)) return;
  // Set before the event is raised, so listeners read the new tab from CurrentIndex.
  currentIndex = newIndex;
  for (size_t i = 0; i < tabButtons.size(); ++i) {
    if (engine::Image* bg = tabButtons[i].bg.get()) bg->setEnabled(int(i) == newIndex);
  }
  TabIndexChanged.Invoke();
}

}  // namespace TarnwickGames
