#include "ui/visibility/canvas_group_visibility.h"

#include "engine/canvas/canvas_tweens.h"
#include "engine/tween/tween.h"

namespace TarnwickGames {

void CanvasGroupVisibility::OnCreate() {
  CanvasGroup->setAlpha(ShowByDefault ? 1.0f : 0.0f);
  CanvasGroup->setBlocksRaycasts(ShowByDefault);
  CanvasGroup->setInteractable(ShowByDefault);
}

void CanvasGroupVisibility::Fade(bool show, float duration) {
  engine::CanvasGroup* group = CanvasGroup.get();
  if (!group) return;
  engine::Tweens::Kill(group);
  group->setBlocksRaycasts(show);
  group->setInteractable(show);
  SubscriptionEvent* started = show ? &onStartShow : &onStartHide;
  SubscriptionEvent* ended = show ? &onEndShow : &onEndHide;
  // Bound to the event objects, so that listeners added after this call still hear the fade; linked to
  // this panel, whose events they are.
  engine::DoFade(*group, show ? 1.0f : 0.0f, duration)
      .SetLink(this)
      .OnStart([started] { started->Invoke(); })
      .OnComplete([ended] { ended->Invoke(); })
      .SetUpdate(IsIndependentUpdate);
}

void CanvasGroupVisibility::Show() { Fade(true, AnimationTime); }
void CanvasGroupVisibility::Hide() { Fade(false, AnimationTime); }
void CanvasGroupVisibility::ShowImmediately() { Fade(true, 0); }
void CanvasGroupVisibility::HideImmediately() { Fade(false, 0); }

}  // namespace TarnwickGames
