#pragma once
// The game's one sound service. Effects and music are named by enumeration values ("SFX.Win") and
// looked up in sound libraries: the manager's general ones first, then those that scenes added, in
// order. Each owner object gets at most one looping effect source, made as its child. The player's
// stored sound switch turns both music and effects of the mixer settings on and off.

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/ref.h"
#include "engine/core/scene_object.h"
#include "engine/core/type_registry.h"
#include "framework/core/singleton.h"
#include "framework/data/pref_variables.h"
#include "ui/audio/mixer_volume_control.h"
#include "ui/audio/sound_library_so.h"

namespace TarnwickGames::Template {

class SceneSoundLibrary;

class SoundManager : public Singleton<SoundManager> {
 public:
  /// Seconds over which PauseLoopSFX fades a loop to silence.
  static constexpr float kLoopFadeTime = 0.2f;

  void Serialize(engine::Archive& archive) override;

  /// Plays the clip once on the effects source; nothing for no clip.
  void PlaySFX(std::shared_ptr<engine::AudioClip> clip);
  /// Plays the keyed effect once at `volumn` times the source's volume; an unknown key is logged.
  void PlaySFX(engine::EnumValue SFXEnumKey, float volumn = 1);
  /// With `loop`, starts or updates the owner's looping source; without, the same as PlaySFX.
  void PlayLoopSFX(engine::EnumValue SFXEnumKey, float volumn = 1, bool loop = false, bool is3DSound = false,
                   engine::SceneObject* owner = nullptr);
  /// Fades the owner's loop to volume 0 over kLoopFadeTime; it keeps playing, silently.
  void PauseLoopSFX(engine::SceneObject* owner);
  /// Stops the owner's loop and destroys its source.
  void StopLoopSFX(engine::SceneObject* owner);
  void StopCurrentSFX();
  void PlayBGM(engine::EnumValue BGMEnumKey);
  void StopCurrentBGM();

  void AddSceneSoundLibrary(const SceneSoundLibrary& scene);
  /// Removes every entry of the scene's libraries (also ones another scene added) and stops both sources.
  void RemoveSceneSoundLibrary(const SceneSoundLibrary& scene);

  /// The owner's loop source, or null.
  engine::AudioSource* LoopSource(const engine::SceneObject& owner) const;
  const std::vector<engine::Ref<SoundLibrarySO>>& sceneSFXLibraries() const { return m_SceneSFXLibrarySO; }
  const std::vector<engine::Ref<SoundLibrarySO>>& sceneBGMLibraries() const { return m_SceneBGMLibrarySO; }

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  void OnSoundSwitchChanged(Kestrune::Events::ValueDataChanged<bool> change);
  void ApplySoundSwitch();
  /// The general library first, then the scene libraries in order; false when none holds the key.
  bool FindClip(const std::string& key, std::shared_ptr<engine::AudioClip>& clip) const;

  engine::Ref<PPrefBoolVariable> m_Sound_PPref;
  engine::Ref<SoundLibrarySO> m_GeneralSFXLibrarySO;
  engine::Ref<SoundLibrarySO> m_GeneralBGMLibrarySO;
  engine::Ref<engine::AudioSource> m_SFXAudioSource;
  engine::Ref<engine::AudioSource> m_BGMAudioSource;
  engine::Ref<MixerVolumeControl> m_MixerVolumeControl;
  std::vector<engine::Ref<SoundLibrarySO>> m_SceneSFXLibrarySO;
  std::vector<engine::Ref<SoundLibrarySO>> m_SceneBGMLibrarySO;
  std::unordered_map<engine::Ref<engine::SceneObject>, engine::Ref<engine::AudioSource>> m_LoopSource;
};

/// A scene's own sound libraries, added to the manager before the scene's first frame and removed when
/// this component is destroyed.
class SceneSoundLibrary : public engine::Component {
 public:
  void Serialize(engine::Archive& archive) override {
    archive.Field("m_SceneSFXLibrarySO", m_SceneSFXLibrarySO);
    archive.Field("m_SceneBGMLibrarySO", m_SceneBGMLibrarySO);
  }
  const std::vector<engine::Ref<SoundLibrarySO>>& SceneSFXLibrarySO() const { return m_SceneSFXLibrarySO; }
  const std::vector<engine::Ref<SoundLibrarySO>>& SceneBGMLibrarySO() const { return m_SceneBGMLibrarySO; }

 protected:
  void OnStart() override;
  void OnDestroy() override;

 private:
  std::vector<engine::Ref<SoundLibrarySO>> m_SceneSFXLibrarySO;
  std::vector<engine::Ref<SoundLibrarySO>> m_SceneBGMLibrarySO;
};

}  // namespace TarnwickGames::Template
