/*
 * Runs a fade on the canvas group and a scale on the container side by side, both of the same
 * length. Show and Hide first put both values at the start of their way and then start the two
 * tweens; the scale's completion closes the operation and raises the end event. The immediate
 * forms write the final values directly and raise both events within the call.
 */
#include "ui/visibility/scale_up_visibility.h"

#include "engine/canvas/canvas_tweens.h"
#include "engine/core/scene_object.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tween.h"

namespace {

constexpr bool kRealTime = true;

void SetInput(engine::CanvasGroup& group, bool on) {
  group.setBlocksRaycasts(on);
  group.setInteractable(on);
}

}  // namespace

void ScaleUpVisibility::Serialize(engine::Archive& archive) {
  archive.Field("_Container", _Container);
  archive.Field("_CanvasGroup", _CanvasGroup);
  archive.Field("_AnimationTime", _AnimationTime);
  archive.Field("easeIn", easeIn);
  archive.Field("easeOut", easeOut);
  archive.Field("_ShowByDefault", _ShowByDefault);
}

// Either branch raises its start and end events, so creation itself already raises a pair.
void ScaleUpVisibility::OnCreate() { _ShowByDefault ? ShowImmediately() : HideImmediately(); }

void ScaleUpVisibility::KillAnimation() {
  // The fade is tied to the group and the scale to the container, so stopping the animation takes
  // one kill for each target.
  engine::Tweens::Kill(_CanvasGroup.get());
  engine::Tweens::Kill(_Container.get());
}

void ScaleUpVisibility::Show() {
  onStartShow.Invoke();
  _Container->sceneObject().SetActive(true);
  KillAnimation();
  engine::CanvasGroup& group = *_CanvasGroup;
  // A show that interrupts a hide starts again from alpha 0 and scale 0, not from where the hide
  // stood.
  group.setAlpha(0);
  engine::DoFade(group, 1, _AnimationTime)
      .SetEase(easeIn)
      .SetUpdate(kRealTime)
      .SetLink(this)
      .OnComplete([this] { SetInput(*_CanvasGroup, true); });
  _Container->setLocalScale({0, 0, 0});
  engine::DoScale(*_Container, engine::Vector3(1), _AnimationTime)
      .SetEase(easeIn)
      .SetUpdate(kRealTime)
      .SetLink(this)
      .OnComplete([this] { onEndShow.Invoke(); });
}

void ScaleUpVisibility::Hide() {
  onStartHide.Invoke();
  // Switched off before the fade, so a panel on its way out takes no more clicks.
  SetInput(*_CanvasGroup, false);
  KillAnimation();
  engine::CanvasGroup& group = *_CanvasGroup;
  group.setAlpha(1);
  engine::DoFade(group, 0, _AnimationTime).SetEase(easeIn).SetUpdate(kRealTime).SetLink(this);
  _Container->setLocalScale({1, 1, 1});
  engine::DoScale(*_Container, engine::Vector3(0), _AnimationTime)
      .SetEase(easeOut)
      .SetUpdate(kRealTime)
      .SetLink(this)
      .OnComplete([this] {
        // Waits for the scale to finish, as deactivating earlier would cut the animation short.
        // Listeners of the end event find the container already inactive.
        _Container->sceneObject().SetActive(false);
        onEndHide.Invoke();
      });
}

void ScaleUpVisibility::ShowImmediately() {
  KillAnimation();
  onStartShow.Invoke();
  SetInput(*_CanvasGroup, true);
  _CanvasGroup->setAlpha(1);
  _Container->setLocalScale({1, 1, 1});  // an animated hide leaves it at 0
  _Container->sceneObject().SetActive(true);
  onEndShow.Invoke();
}

void ScaleUpVisibility::HideImmediately() {
  KillAnimation();
  onStartHide.Invoke();
  SetInput(*_CanvasGroup, false);
  // The scale is left as it stands, since both ways of showing set it themselves.
  _CanvasGroup->setAlpha(0);
  _Container->sceneObject().SetActive(false);
  onEndHide.Invoke();
}
