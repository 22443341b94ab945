#pragma once

namespace ui {

/// The popping, zooming and animation-driven panels, the show/hide animations and the screen clamp.
void RegisterVisibilityAnimationTypes();

}  // namespace ui
