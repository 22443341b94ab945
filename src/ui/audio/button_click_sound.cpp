/*
 * Subscribes to the button on its own object at start, then plays the stored sound through
 * SoundManager on each click.
 */
#include "ui/audio/button_click_sound.h"

#include "engine/canvas/selectable.h"
#include "engine/core/scene_object.h"
#include "ui/audio/sound_manager.h"

namespace TarnwickGames::Template {

void ButtonClickSound::OnStart() {
  if (engine::Button* button = GetComponent<engine::Button>())
    button->onClick.Subscribe(this, &ButtonClickSound::OnClick);
}

void ButtonClickSound::OnClick() {
  std::optional<engine::EnumValue> sound = m_SoundEnum.value();
  // Without a resolved sound the click stays silent.
  if (!sound) return;
  SoundManager::Instance()->PlaySFX(*sound, m_Volumn);
}

}  // namespace TarnwickGames::Template
