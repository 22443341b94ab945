/*
 * Samples the frame rate in an endless routine and draws the latest sample on every interface
 * pass; the two share only `count`, so the label holds still between samples.
 */
#include "framework/core/fps.h"

#include <cmath>
#include <string>

#include "engine/core/immediate_gui.h"
#include "engine/core/time.h"
#include "engine/platform/locale.h"
#include "framework/core/common_coroutine.h"

namespace {

constexpr int kLabelDepth = 2;
constexpr float kSampleInterval = 0.1f;  // seconds of scaled time
constexpr float kLabelX = 5, kLabelY = 40, kLabelWidth = 100, kLabelHeight = 25;

}  // namespace

void Fps::OnStart() { StartRoutine(Sample()); }

engine::Routine Fps::Sample() {
  engine::ImmediateGui::SetDepth(kLabelDepth);
  for (;;) {
    const float frame = engine::Time::unscaledDeltaTime();
    // A frame of 0.02 seconds gives 50; one of zero length gives 0 instead of a division by zero.
    count = frame > 0 ? 1 / frame : 0;
    YIELD(TarnwickGames::CommonCoroutine::GetWaitForSeconds(kSampleInterval));
  }
}

void Fps::OnInterfacePass() {
  // nearbyint rounds halves to the even number in the default rounding mode.
  const auto shown = static_cast<int64_t>(std::nearbyint(count));
  engine::ImmediateGui::DrawLabel(kLabelX, kLabelY, kLabelWidth, kLabelHeight,
                                  "FPS: " + engine::FormatInteger(shown, ""));
}
