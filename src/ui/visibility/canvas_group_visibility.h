#pragma once
// The standard panel: fades a canvas group's alpha and switches its input at once. The last call wins:
// each one kills the running fade first, so an interrupted fade never raises its end event.

#include "engine/canvas/canvas_group.h"
#include "engine/core/archive.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "ui/visibility/ui_visibility_controller.h"

namespace TarnwickGames {

class CanvasGroupVisibility : public engine::Component, public OwnVisibilityEvents {
 public:
  void Serialize(engine::Archive& archive) override {
    archive.Field("_CanvasGroup", CanvasGroup);
    archive.Field("_AnimationTime", AnimationTime);
    archive.Field("_ShowByDefault", ShowByDefault);
    archive.Field("_IsIndependentUpdate", IsIndependentUpdate);
  }

  void Show() override;
  void Hide() override;
  /// Input switches now; the alpha and both events follow through a fade of length 0.
  void ShowImmediately() override;
  void HideImmediately() override;

  engine::Ref<engine::CanvasGroup> CanvasGroup;
  float AnimationTime = 0.5f;  // seconds
  bool ShowByDefault = false;
  bool IsIndependentUpdate = false;  // fade on unscaled time, through a time scale of 0

 protected:
  void OnCreate() override;

 private:
  void Fade(bool show, float duration);
};

}  // namespace TarnwickGames
