/*
 * Runs a panel's zoom as one tween on its local scale and switches its canvas group's alpha and
 * input with it. The four show and hide calls all end in Zoom, and the tween's callbacks raise the
 * start and end events.
 */
#include "ui/visibility/zooming_visibility.h"

#include "engine/core/transform.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tween.h"

void ZoomingVisibility::Serialize(engine::Archive& archive) {
  archive.Field("_CanvasGroup", _CanvasGroup);
  archive.Field("_AnimationTime", _AnimationTime);
  archive.Field("_ShowByDefault", _ShowByDefault);
}

void ZoomingVisibility::OnCreate() {
  engine::CanvasGroup* group = _CanvasGroup.get();
  if (!group) return;
  group->setAlpha(_ShowByDefault ? 1.0f : 0.0f);
  group->setBlocksRaycasts(_ShowByDefault);
  group->setInteractable(_ShowByDefault);
}

void ZoomingVisibility::Zoom(bool show, float duration) {
  engine::CanvasGroup* group = _CanvasGroup.get();
  if (!group) return;
  if (show) group->setAlpha(1);
  group->setBlocksRaycasts(show);
  group->setInteractable(show);
  // An earlier zoom still running would go on writing the same scale.
  engine::Tweens::Kill(&transform());
  // The zoom starts from its fixed end, not from the present scale: a Hide halfway through a Show
  // first jumps to 1.
  transform().setLocalScale(engine::Vector3(show ? 0.0f : 1.0f));
  engine::Tween tween = engine::DoScale(transform(), engine::Vector3(show ? 1.0f : 0.0f), duration);
  tween.SetLink(this);
  if (show) {
    tween.OnStart([this] { onStartShow.Invoke(); }).OnComplete([this] { onEndShow.Invoke(); });
  } else {
    tween.OnStart([this] { onStartHide.Invoke(); }).OnComplete([this] {
      // Alpha falls only here, so that the panel stays visible while it shrinks.
      if (engine::CanvasGroup* faded = _CanvasGroup.get()) faded->setAlpha(0);
      onEndHide.Invoke();
    });
  }
}
