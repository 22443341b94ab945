#pragma once

namespace ui {

/// The visibility controllers of panels.
void RegisterVisibilityTypes();

}  // namespace ui
