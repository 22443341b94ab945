#pragma once
// The docker: the tab bar along the bottom of the meta-game screens, with exactly one button selected.
// Selecting a button animates it, hides the page of the one selected before, shows its own page and
// announces the change on the bus: first with the bar's code for any tab, then with the button's own.
// The type of the last selected button is kept for the whole run, so that a scene loaded again opens
// on the same page.

#include <vector>

#include "engine/canvas/selectable.h"
#include "engine/core/archive.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "framework/events/event_code.h"
#include "ui/tabs/docker_button.h"

class DockerController : public engine::Component {
 public:
  void Serialize(engine::Archive& archive) override {
    archive.Field("anyTabButtonClickedEventCode", anyTabButtonClickedEventCode);
  }

  virtual IDockerButton* SelectedDockerButton() const;
  /// Ignores none and the button already selected; otherwise selects it and tells the pages and the bus.
  virtual void SetSelectedDockerButton(IDockerButton* value);
  virtual void OnSelectedButtonChanged(IDockerButton* dockerButton);
  virtual void OnButtonClick(IDockerButton* previousButton, IDockerButton* currentButton);
  /// The first collected button of that type, in hierarchy order; null for none.
  virtual IDockerButton* GetDockerButtonOfType(ButtonType buttonType);
  virtual engine::Button* GetButtonOfType(ButtonType buttonType);
  /// Clicks that type's button, as a tap would.
  virtual void SelectManuallyButtonOfType(ButtonType buttonType);

  /// The type of the last selected button of any bar; Main when the program starts.
  static ButtonType CurrentSelectedButtonType() { return s_CurrentSelectedButtonType; }
  static void ResetStatics() { s_CurrentSelectedButtonType = ButtonType::Main; }

  Kestrune::Events::EventCode anyTabButtonClickedEventCode;

 protected:
  void OnCreate() override;
  void OnStart() override;

 private:
  static IDockerButton* AsButton(const engine::Ref<engine::Component>& ref);

  static inline ButtonType s_CurrentSelectedButtonType = ButtonType::Main;
  engine::Ref<engine::Component> selectedDockerButton;
  std::vector<engine::Ref<engine::Component>> dockerButtons;
};
