/*
 * Keeps no copy of the settings: getters read the preference store each time. Each setter ends in
 * UpdateMixer, which reads everything back through BGMVol and FXVol, so the on/off switches and
 * the volumes reach the mixer by one path.
 */
#include "ui/audio/mixer_volume_control.h"

#include <algorithm>
#include <cmath>

#include "framework/data/player_pref_persistent.h"

namespace TarnwickGames {

namespace {

using Prefs = PlayerPrefPersistent;

// The prefix ends in "_" and each suffix begins with one: "AudioPreference__BGM_ON".
constexpr const char* kMusicOn = "_BGM_ON";
constexpr const char* kEffectsOn = "_FX_ON";
constexpr const char* kMusicVolume = "_BGM_VOL";
constexpr const char* kEffectsVolume = "_FX_VOL";
constexpr float kMinLinearVolume = 0.0001f;  // -80 dB

}  // namespace

// The default is true, so music counts as on until a choice has been stored.
bool MixerVolumeControl::IsBGMEnabled() const {
  return Prefs::Boolean(playerPrefPrefix + kMusicOn, true).Value();
}

void MixerVolumeControl::SetIsBGMEnabled(bool enabled) {
  Prefs::Boolean(playerPrefPrefix + kMusicOn, true).SetValue(enabled);
  UpdateMixer();
}

bool MixerVolumeControl::IsFXEnabled() const {
  return Prefs::Boolean(playerPrefPrefix + kEffectsOn, true).Value();
}

void MixerVolumeControl::SetIsFXEnabled(bool enabled) {
  Prefs::Boolean(playerPrefPrefix + kEffectsOn, true).SetValue(enabled);
  UpdateMixer();
}

float MixerVolumeControl::BGMVol() const {
  return IsBGMEnabled() ? Prefs::Float(playerPrefPrefix + kMusicVolume, 1.0f).Value() : 0.0f;
}

void MixerVolumeControl::SetBGMVol(float volume) {
  // BGMVol reads 0 while music is off, so a caller writing that back would replace a stored 0.7.
  // The check keeps the 0.7 for when music returns.
  if (IsBGMEnabled()) Prefs::Float(playerPrefPrefix + kMusicVolume, 1.0f).SetValue(volume);
  UpdateMixer();
}

float MixerVolumeControl::FXVol() const {
  return IsFXEnabled() ? Prefs::Float(playerPrefPrefix + kEffectsVolume, 1.0f).Value() : 0.0f;
}

void MixerVolumeControl::SetFXVol(float volume) {
  if (IsFXEnabled()) Prefs::Float(playerPrefPrefix + kEffectsVolume, 1.0f).SetValue(volume);
  UpdateMixer();
}

void MixerVolumeControl::UpdateMixer() {
  engine::AudioMixer* target = mixer.get();
  // OnEnable also leads here, and an asset may have no mixer assigned.
  if (!target) return;
  target->SetFloat(kMusicParameter, LinearToLogVolume(BGMVol()));
  target->SetFloat(kEffectsParameter, LinearToLogVolume(FXVol()));
  target->SetFloat(kImpactsParameter, LinearToLogVolume(FXVol()));
}

float MixerVolumeControl::LinearToLogVolume(float linearScale) {
  // The lower clamp is needed because log10 of 0 is minus infinity. A volume of 0.1 gives -20 dB,
  // and values above 1 stay at 0 dB.
  return 20.0f * std::log10(std::clamp(linearScale, kMinLinearVolume, 1.0f));
}

}  // namespace TarnwickGames
