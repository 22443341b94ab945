#pragma once
// A panel that pops: it fades its canvas group and scales its container from nothing to full size, on
// real time so that it also runs while the game is paused, and deactivates the container when hidden.
// Input comes on only once the fade in has finished and goes off at the start of a hide.

#include "engine/canvas/canvas_group.h"
#include "engine/canvas/rect_transform.h"
#include "engine/core/archive.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/tween/ease.h"
#include "ui/visibility/ui_visibility_controller.h"

class ScaleUpVisibility : public engine::Component, public TarnwickGames::OwnVisibilityEvents {
 public:
  void Serialize(engine::Archive& archive) override;

  engine::RectTransform* container() const { return _Container.get(); }
  engine::CanvasGroup* canvasGroup() const { return _CanvasGroup.get(); }

  void Show() override;
  void Hide() override;
  /// Both stop a running animation first; a shown panel is at full size.
  void ShowImmediately() override;
  void HideImmediately() override;

  engine::Ref<engine::RectTransform> _Container;
  engine::Ref<engine::CanvasGroup> _CanvasGroup;
  float _AnimationTime = 0.5f;                    // seconds of real time, fade and scale alike
  engine::Ease easeIn = engine::Ease::OutQuint;   // the show's fade and scale, and the hide's fade
  engine::Ease easeOut = engine::Ease::OutQuint;  // the hide's scale
  bool _ShowByDefault = false;

 protected:
  void OnCreate() override;

 private:
  void KillAnimation();
};
