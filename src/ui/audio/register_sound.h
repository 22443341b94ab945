#pragma once

namespace ui {

/// The sound manager, its libraries and sound names, and the mixer settings.
void RegisterSoundTypes();

}  // namespace ui
