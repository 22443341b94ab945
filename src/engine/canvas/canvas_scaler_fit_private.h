#pragma once
// The layout stage's first step: root canvases on the screen take the screen's size.

namespace engine {

/// Fits every root screen canvas to the screen, its scale factor from its scaler. What already fits
/// is left alone, so that an unchanged screen moves nothing.
void FitRootCanvases();

}  // namespace engine
