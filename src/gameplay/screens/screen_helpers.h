#pragma once
// What the level screens share: playing a game sound, finding the level just loaded, and filling an
// authored "{value}" label.

#include <string>

#include "ui/audio/sound_ids.h"

namespace engine {
class RichText;
}
class CustomLevelController;

namespace screens {

/// Plays the game sound through the sound service; nothing without one.
void PlaySFX(SFX sound);
/// The level controller of the level that was loaded last: the one that is not being destroyed.
CustomLevelController* FindLoadedLevel();
/// Writes the label's authored text (taken into `blueprint` on first use) with "{value}" replaced.
void FillLabel(engine::RichText& label, std::string& blueprint, const std::string& value);

}  // namespace screens
