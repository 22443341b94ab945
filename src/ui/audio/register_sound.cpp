/*
 * Enters the sound enumerations, the stored sound reference, the audio assets and the sound
 * components in the type registry under fixed names.
 */
#include "ui/audio/register_sound.h"

#include "engine/core/type_registry.h"
#include "ui/audio/button_click_sound.h"
#include "ui/audio/mixer_volume_control.h"
#include "ui/audio/referential_audio.h"
#include "ui/audio/sound_ids.h"
#include "ui/audio/sound_library_so.h"
#include "ui/audio/sound_manager.h"

namespace ui {

void RegisterSoundTypes() {
  using engine::TypeRegistry;
  using namespace TarnwickGames;
  using namespace TarnwickGames::Template;
  // SoundKey takes the registered name as the first half of a library key, such as "SFX.Win".
  // Changing this text would make lookups miss the clips stored under the old keys.
  TypeRegistry::Enum<SFX>("SFX");
  TypeRegistry::Enum<GeneralSFX>("GeneralSFX");
  // A value type, since ButtonClickSound holds it directly as a field.
  TypeRegistry::Value<SoundID>("TarnwickGames.Template.SoundID");
  TypeRegistry::Asset<SoundLibrarySO>("TarnwickGames.Template.SoundLibrarySO");
  TypeRegistry::Asset<MixerVolumeControl>("TarnwickGames.MixerVolumeControl");
  TypeRegistry::Asset<ReferentialSoundClip>("TarnwickGames.ReferentialSoundClip");
  TypeRegistry::Component<ReferentialAudioSource>("TarnwickGames.ReferentialAudioSource");
  SoundManager::RegisterType("TarnwickGames.Template.SoundManager");
  TypeRegistry::Component<ButtonClickSound>("TarnwickGames.Template.ButtonClickSound");
  TypeRegistry::Component<SceneSoundLibrary>("TarnwickGames.Template.SceneSoundLibrary");
}

}  // namespace ui
