#pragma once
// A panel that slides its rectangle between the shown place (anchored at 0, 0) and an authored hidden
// offset, linearly on scaled time. A new Show or Hide continues from where the slide stands.

#include "engine/canvas/rect_transform.h"
#include "engine/core/archive.h"
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "ui/visibility/ui_visibility_controller.h"

namespace TarnwickGames {

class RectTransformTween : public engine::Component, public OwnVisibilityEvents {
 public:
  void Serialize(engine::Archive& archive) override {
    archive.Field("transitionDuration", transitionDuration);
    archive.Field("hidePosition", hidePosition);
    archive.Field("showByDefault", showByDefault);
    archive.Field("container", container);
  }

  void Show() override;
  void Hide() override;
  /// Jump to an end; no event.
  void ShowImmediately() override;
  void HideImmediately() override;

  /// 0 fully shown, 1 fully hidden.
  float place() const { return normalizedTime; }

  float transitionDuration = 0.3f;  // seconds for the whole way
  engine::Vector2 hidePosition{0, 0};
  bool showByDefault = false;
  engine::Ref<engine::RectTransform> container;

 protected:
  void OnCreate() override;

 private:
  void SlideTo(float target);
  engine::Routine Slide();
  void Place(float t);

  engine::RoutineHandle animationCr;
  float normalizedTime = 0;
  float targetNormalizedTime = 0;
};

}  // namespace TarnwickGames
