/*
 * Ties the page's pointer input to its visibility: the base class shows or hides the panel first,
 * then the raycasters below it are restored or recorded and switched off.
 */
#include "ui/tabs/docker_tab.h"

#include "engine/core/scene_object.h"

void DockerTab::Show() {
  ComposeCanvasElementVisibilityController::Show();
  RestoreRaycasters();
}

void DockerTab::ShowImmediately() {
  ComposeCanvasElementVisibilityController::ShowImmediately();
  RestoreRaycasters();
}

void DockerTab::Hide() {
  ComposeCanvasElementVisibilityController::Hide();
  SilenceRaycasters();
}

void DockerTab::HideImmediately() {
  ComposeCanvasElementVisibilityController::HideImmediately();
  SilenceRaycasters();
}

void DockerTab::RestoreRaycasters() {
  m_Hidden = false;
  if (raycasterActiveStateDictionary.empty()) return;
  for (engine::GraphicRaycaster* raycaster :
       sceneObject().GetComponentsInChildren<engine::GraphicRaycaster>(true)) {
    auto found = raycasterActiveStateDictionary.find(engine::Ref<engine::GraphicRaycaster>(raycaster));
    // A raycaster added since the hide has no record and keeps its present switch.
    if (found != raycasterActiveStateDictionary.end()) raycaster->setEnabled(found->second);
  }
}

void DockerTab::SilenceRaycasters() {
  // A page hidden again before it is shown keeps the switches its first hide found: those it finds now
  // are its own, all off.
  if (!m_Hidden) raycasterActiveStateDictionary.clear();
  m_Hidden = true;
  for (engine::GraphicRaycaster* raycaster :
       sceneObject().GetComponentsInChildren<engine::GraphicRaycaster>(true)) {
    // An existing record wins. A raycaster that was on at the first hide is stored as true; a
    // second hide reads false, but try_emplace keeps true, so the next show turns it on again.
    raycasterActiveStateDictionary.try_emplace(engine::Ref<engine::GraphicRaycaster>(raycaster),
                                               raycaster->enabled());
    raycaster->setEnabled(false);
  }
}
