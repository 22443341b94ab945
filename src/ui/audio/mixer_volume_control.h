#pragma once
// The player's audio settings (music and effects on or off, their volumes) kept in the preference store
// and written, as decibels, to the mixer's exposed parameters. A channel that is off reads volume 0, so
// its parameters fall to silence, while its stored volume stays for when it comes back on.

#include <string>

#include "engine/audio/audio_mixer.h"
#include "engine/content/data_asset.h"
#include "engine/core/ref.h"

namespace TarnwickGames {

class MixerVolumeControl : public engine::DataAsset {
 public:
  static constexpr const char* kMusicParameter = "BGM_Volume";
  static constexpr const char* kEffectsParameter = "FX_Volume";
  static constexpr const char* kImpactsParameter = "IMP_Volume";  // follows the effects volume

  void Serialize(engine::Archive& archive) override {
    archive.Field("mixer", mixer);
    archive.Field("playerPrefPrefix", playerPrefPrefix);
  }

  bool IsBGMEnabled() const;
  void SetIsBGMEnabled(bool enabled);
  bool IsFXEnabled() const;
  void SetIsFXEnabled(bool enabled);
  /// The stored music volume (0..1) while music is on, else 0.
  float BGMVol() const;
  /// Stored only while music is on; the mixer is updated either way.
  void SetBGMVol(float volume);
  float FXVol() const;
  void SetFXVol(float volume);
  const engine::Ref<engine::AudioMixer>& Mixer() const { return mixer; }

  /// Writes all three parameters from the settings; nothing without a mixer.
  void UpdateMixer();

  engine::Ref<engine::AudioMixer> mixer;
  std::string playerPrefPrefix = "AudioPreference_";

 protected:
  void OnEnable() override { UpdateMixer(); }

 private:
  /// 20 log10 of the volume clamped to 0.0001..1: 0 dB at 1, -80 dB at 0.
  static float LinearToLogVolume(float linearScale);
};

}  // namespace TarnwickGames
