#pragma once

namespace ui {

/// Registers the interface kit's and feedback services' types, enums and content-callable methods.
void RegisterUi();

}  // namespace ui
