/*
 * Advances a bar by the frame's share of the loading duration, in a routine begun on start, then
 * raises the finish event and hides the panel.
 */
#include "gameplay/screens/loading_ui.h"

#include <algorithm>

#include "engine/canvas/image.h"
#include "engine/core/time.h"
#include "ui/visibility/canvas_group_visibility.h"

void LoadingUI::Serialize(engine::Archive& archive) {
  archive.Field("canvasGroupVisibility", canvasGroupVisibility);
  archive.Field("m_LoadingBar", m_LoadingBar);
  archive.Field("m_LoadingDuration", m_LoadingDuration);
}

void LoadingUI::OnStart() { StartRoutine(FakeLoading()); }

engine::Routine LoadingUI::FakeLoading() {
  float t = 0;
  while (t < 1) {
    // At the default 2 s, a frame of 0.5 s adds 0.25. The last step can pass 1, hence the clamp
    // below.
    t += engine::Time::deltaTime() / m_LoadingDuration;
    m_LoadingBar->setFillAmount(std::min(t, 1.0f));
    YIELD(nullptr);
  }
  if (OnFakeLoadingFinish.HasListeners()) OnFakeLoadingFinish.Raise();
  canvasGroupVisibility->Hide();
}
