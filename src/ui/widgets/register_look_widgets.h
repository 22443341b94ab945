#pragma once

namespace ui {

/// The smoothed follow transform and the layout and look widgets.
void RegisterLookWidgetTypes();

}  // namespace ui
