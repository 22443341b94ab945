#pragma once
// A panel that zooms its own object from nothing to full size and back, on game time, so that it stands
// still while the game is paused. Its canvas group gives it alpha and input; without one it ignores
// every call.

#include "engine/canvas/canvas_group.h"
#include "engine/core/archive.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "ui/visibility/ui_visibility_controller.h"

class ZoomingVisibility : public engine::Component, public TarnwickGames::OwnVisibilityEvents {
 public:
  void Serialize(engine::Archive& archive) override;

  void Show() override { Zoom(true, _AnimationTime); }
  void Hide() override { Zoom(false, _AnimationTime); }
  /// As Show and Hide with a duration of 0: the events follow at the next tween update.
  void ShowImmediately() override { Zoom(true, 0); }
  void HideImmediately() override { Zoom(false, 0); }

  engine::Ref<engine::CanvasGroup> _CanvasGroup;
  float _AnimationTime = 0.25f;  // seconds of game time
  bool _ShowByDefault = false;

 protected:
  /// Alpha and input as the default state says; the scale stays as authored.
  void OnCreate() override;

 private:
  void Zoom(bool show, float duration);
};
