/*
 * Checks and limits what a source is told to do, then hands playback to Voices, which owns the
 * playheads. The component itself stores only settings; Voices reads volume, pitch, loop, blend
 * and distances back from it on each update, so a setter also affects sounds already playing.
 * Disabling or destroying the source ends its voices.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_voices_private.h"
#include "engine/core/log.h"

namespace engine {
namespace {

using audio_detail::Voices;

constexpr float kMaxPitch = 3;

// Replaces NaN and infinities before clamping, because clamp and max do not reliably remove NaN.
float Finite(float value, float fallback) { return std::isfinite(value) ? value : fallback; }

}  // namespace

AudioSource::AudioSource() = default;
AudioSource::~AudioSource() = default;

void AudioSource::Serialize(Archive& archive) {
  archive.Field("m_Clip", m_Clip);
  archive.Field("m_OutputAudioMixerGroup", m_OutputAudioMixerGroup);
  archive.Field("m_PlayOnAwake", m_PlayOnAwake);
  archive.Field("m_Loop", m_Loop);
  archive.Field("m_Volume", m_Volume);
  archive.Field("m_Pitch", m_Pitch);
  archive.Field("m_SpatialBlend", m_SpatialBlend);
  archive.Field("m_RolloffMode", m_RolloffMode);
  archive.Field("m_MinDistance", m_MinDistance);
  archive.Field("m_MaxDistance", m_MaxDistance);
  if (archive.IsReading()) {
    // Authored values go through the same limits as the setters.
    setVolume(m_Volume);
    setPitch(m_Pitch);
    setSpatialBlend(m_SpatialBlend);
    setMinDistance(m_MinDistance);
    setMaxDistance(m_MaxDistance);
  }
}

void AudioSource::Play() {
  if (!isActiveAndEnabled()) {
    Log::Warning("Cannot play a disabled audio source", this);
    return;
  }
  if (!m_Clip) {
    Voices::Stop(*this);
    return;
  }
  // Starts a new voice at position 0, so a paused main clip is replaced rather than resumed.
  Voices::Start(*this, m_Clip, false, 1.0f);
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale) {
  // Tested before the enabled check, so a null clip is ignored without a warning.
  if (!clip) return;
  if (!isActiveAndEnabled()) {
    Log::Warning("Cannot play a disabled audio source", this);
    return;
  }
  // The scale is fixed for the life of the voice, unlike the source's volume. A non-finite scale
  // plays silently, and Voices raises a negative one to 0.
  Voices::Start(*this, std::move(clip), true, Finite(volumeScale, 0));
}

void AudioSource::Stop() { Voices::Stop(*this); }
void AudioSource::Pause() { Voices::SetPaused(*this, true); }
bool AudioSource::isPlaying() const { return Voices::IsPlaying(*this); }
float AudioSource::time() const { return Voices::MainTime(*this); }

void AudioSource::setVolume(float volume) { m_Volume = std::clamp(Finite(volume, 0), 0.0f, 1.0f); }
void AudioSource::setPitch(float pitch) { m_Pitch = std::clamp(Finite(pitch, 1), 0.0f, kMaxPitch); }
void AudioSource::setSpatialBlend(float blend) { m_SpatialBlend = std::clamp(Finite(blend, 0), 0.0f, 1.0f); }
void AudioSource::setMinDistance(float metres) { m_MinDistance = std::max(0.0f, Finite(metres, 1)); }
void AudioSource::setMaxDistance(float metres) { m_MaxDistance = std::max(0.0f, Finite(metres, 500)); }

float AudioSource::DistanceGain(float metres) const {
  if (m_RolloffMode == AudioRolloffMode::Linear) {
    // Testing the minimum first settles a maximum at or below it: the gain steps from 1 to 0 and
    // the division is never reached. With 1 and 500 metres, a distance of 250.5 gives 1 - 249.5 /
    // 499 = 0.5.
    if (metres <= m_MinDistance) return 1;
    if (metres >= m_MaxDistance) return 0;
    return 1 - (metres - m_MinDistance) / (m_MaxDistance - m_MinDistance);
  }
  if (metres <= m_MinDistance) return 1;
  // With a minimum of 1 and a maximum of 500, 4 metres gives 0.25 and anything past 500 stays at
  // 0.002. A maximum below the minimum counts as the minimum, so 10 and 5 give 10 / 10 = 1 at 20
  // metres.
  return m_MinDistance / std::min(metres, std::max(m_MaxDistance, m_MinDistance));
}

void AudioSource::OnEnable() {
  // Runs on every enable, so switching a source off and on again starts its clip from the
  // beginning.
  if (m_PlayOnAwake && m_Clip) Play();
}

void AudioSource::OnDisable() { Voices::Stop(*this); }
void AudioSource::OnDestroy() { Voices::Stop(*this); }

}  // namespace engine
