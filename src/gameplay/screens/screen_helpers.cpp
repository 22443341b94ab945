/*
 * Plays sounds through the SoundManager if there is one, finds the current level's controller, and
 * fills labels from their authored text.
 */
#include "gameplay/screens/screen_helpers.h"

#include "engine/canvas/text.h"
#include "engine/core/scene_object.h"
#include "gameplay/levels/custom_level_controller.h"
#include "ui/audio/sound_manager.h"

namespace screens {

void PlaySFX(SFX sound) {
  if (auto* manager = TarnwickGames::Template::SoundManager::Instance()) manager->PlaySFX(sound, 1);
}

CustomLevelController* FindLoadedLevel() {
  // Searches skip objects awaiting destruction, so the previous level is not found.
  return engine::SceneObject::FindObjectOfType<CustomLevelController>();
}

void FillLabel(engine::RichText& label, std::string& blueprint, const std::string& value) {
  // setText() below overwrites the placeholder, so only the kept blueprint lets the label be
  // filled again.
  if (blueprint.empty()) blueprint = label.text();
  std::string text = blueprint;
  static constexpr std::string_view kPlaceholder = "{value}";
  // Searching on from behind the inserted value skips a "{value}" inside it, so the loop ends:
  // "{value}/{value}" with "3" becomes "3/{value}", then "3/3".
  for (size_t at = text.find(kPlaceholder); at != std::string::npos;
       at = text.find(kPlaceholder, at + value.size()))
    text.replace(at, kPlaceholder.size(), value);
  label.setText(text);
}

}  // namespace screens
