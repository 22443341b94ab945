/*
 * Turns a tap into one change of selection. The tap passes through OnSelectedButtonChanged to
 * SetSelectedDockerButton, which drops repeats and records the choice, and on to OnButtonClick,
 * which updates the buttons, their pages and the bus. The start-up choice enters at
 * SetSelectedDockerButton, so it raises the same events as a tap. Lookups by type find nothing
 * until OnCreate has collected the buttons.
 */
#include "ui/tabs/docker_controller.h"

#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "framework/events/game_event_handler.h"
#include "ui/tabs/docker_tab.h"

IDockerButton* DockerController::AsButton(const engine::Ref<engine::Component>& ref) {
  // Casting null yields null, so one test by the caller covers both an empty handle and a
  // component of another type.
  return dynamic_cast<IDockerButton*>(ref.get());
}

void DockerController::OnCreate() {
  for (IDockerButton* found : sceneObject().GetComponentsInChildren<IDockerButton>()) {
    auto* component = dynamic_cast<engine::Component*>(found);
    if (!component) continue;
    const engine::Ref<engine::Component> ref(component);
    dockerButtons.push_back(ref);
    if (engine::Button* button = found->Button()) {
      button->onClick.Subscribe(this, [this, ref] {
        if (IDockerButton* live = AsButton(ref)) OnSelectedButtonChanged(live);
      });
    }
  }
}

void DockerController::OnStart() {
  for (const engine::Ref<engine::Component>& ref : dockerButtons) {
    IDockerButton* button = AsButton(ref);
    if (button && button->ButtonType() == s_CurrentSelectedButtonType) {
      SetSelectedDockerButton(button);
      return;
    }
  }
}

IDockerButton* DockerController::SelectedDockerButton() const { return AsButton(selectedDockerButton); }

void DockerController::SetSelectedDockerButton(IDockerButton* value) {
  auto* component = dynamic_cast<engine::Component*>(value);
  if (!component || component == selectedDockerButton.get()) return;
  // Read before the handle is replaced. Handle and type are both written before OnButtonClick, so
  // a listener that asks for the selection gets the new one, and selecting it again stops at the
  // check above.
  IDockerButton* previous = SelectedDockerButton();
  selectedDockerButton = engine::Ref<engine::Component>(component);
  s_CurrentSelectedButtonType = value->ButtonType();
  OnButtonClick(previous, value);
}

void DockerController::OnSelectedButtonChanged(IDockerButton* dockerButton) {
  SetSelectedDockerButton(dockerButton);
}

// Going from Main to Shop, Shop selects, Main deselects, Main's page hides, Shop's page shows,
// then the two codes go out. previousButton is null on the first selection; currentButton must not
// be null.
void DockerController::OnButtonClick(IDockerButton* previousButton, IDockerButton* currentButton) {
  if (auto* response = dynamic_cast<ISelectionResponse*>(currentButton)) response->Select(false);
  if (previousButton) {
    if (auto* response = dynamic_cast<ISelectionResponse*>(previousButton)) response->Deselect();
    if (DockerTab* page = previousButton->DockerTab()) page->Hide();
  }
  if (DockerTab* page = currentButton->DockerTab()) {
    page->Show();
  } else {
    // A missing page does not undo the selection: the button stays selected and both codes are
    // still raised.
    engine::Log::Warning(
        "DockerController: no page of type " + engine::EnumValue(currentButton->ButtonType()).Name(), this);
  }
  using Kestrune::Events::GameEventHandler;
  using Kestrune::Events::ObjectArray;
  GameEventHandler::Invoke(anyTabButtonClickedEventCode.eventCode(), ObjectArray{});
  GameEventHandler::Invoke(currentButton->EventCode().eventCode(), ObjectArray{});
}

IDockerButton* DockerController::GetDockerButtonOfType(ButtonType buttonType) {
  for (const engine::Ref<engine::Component>& ref : dockerButtons) {
    IDockerButton* button = AsButton(ref);
    if (button && button->ButtonType() == buttonType) return button;
  }
  return nullptr;
}

engine::Button* DockerController::GetButtonOfType(ButtonType buttonType) {
  IDockerButton* button = GetDockerButtonOfType(buttonType);
  return button ? button->Button() : nullptr;
}

void DockerController::SelectManuallyButtonOfType(ButtonType buttonType) {
  if (engine::Button* button = GetButtonOfType(buttonType)) button->onClick.Invoke();
}
