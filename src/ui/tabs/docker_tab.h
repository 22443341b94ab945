#pragma once
// One page of the docker. It shows and hides as a composite panel, and takes no input from the moment
// its hide starts: hiding records every pointer raycaster's switch below it and turns it off, and the
// next show restores exactly those switches.

#include <unordered_map>

#include "engine/canvas/canvas.h"
#include "engine/core/ref.h"
#include "ui/tabs/docker_button.h"
#include "ui/visibility/compose_canvas_element_visibility_controller.h"

class DockerTab : public TarnwickGames::ComposeCanvasElementVisibilityController {
 public:
  void Serialize(engine::Archive& archive) override {
    ComposeCanvasElementVisibilityController::Serialize(archive);
    archive.Field("buttonType", buttonType);
  }

  void Show() override;
  void ShowImmediately() override;
  void Hide() override;
  void HideImmediately() override;
  ::ButtonType ButtonType() const { return buttonType; }

  ::ButtonType buttonType = ::ButtonType::LeaderBoard;  // the button that opens this page

 private:
  void RestoreRaycasters();
  void SilenceRaycasters();

  std::unordered_map<engine::Ref<engine::GraphicRaycaster>, bool> raycasterActiveStateDictionary;
  bool m_Hidden = false;  // hidden by this page and not shown since
};
