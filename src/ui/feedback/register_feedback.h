#pragma once

namespace ui {

/// Haptics, translations and (with the interface toolkit) the message popup.
void RegisterFeedbackTypes();

}  // namespace ui
