#pragma once

namespace ui {

/// Text adapters, value texts, formatting assets and progress bars.
void RegisterWidgetTypes();

}  // namespace ui
