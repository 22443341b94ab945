/*
 * Keeps one shared list of voices and mirrors each onto an OpenAL source while a device is open.
 * The playhead advanced in Update decides when a sound ends, with or without a device. Follow
 * brings the OpenAL side up to date after a start, a pause or a frame's step, and recreates it
 * when the device has changed. OpenAL does the mixing and panning, but distance and group gains
 * are computed here.
 */
#include <AL/al.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_device.h"
#include "engine/audio/audio_device_private.h"
#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/audio_voices_private.h"
#include "engine/core/transform.h"

namespace engine::audio_detail {
namespace {

constexpr float kMinAlPitch = 0.01f;       // OpenAL refuses a pitch of 0
constexpr float kCloseToListener = 1e-4f;  // metres; nearer than this a sound has no direction
constexpr size_t kExpectedVoices = 64;

struct Voice {
  Ref<AudioSource> source;
  std::shared_ptr<AudioClip> clip;
  float volumeScale = 1;
  bool oneShot = false;
  bool paused = false;  // by the source
  double position = 0;  // seconds into the clip
  // The id means something only while alDevice equals AudioDevice::generation(); another device
  // may use the same number for another source.
  ALuint al = 0;
  uint64_t alDevice = 0;
  bool alStarted = false;  // once OpenAL has played it, a stopped source has ended and is not replayed
};

struct State {
  std::vector<Voice> voices;
  bool listenerPaused = false;
  State() { voices.reserve(kExpectedVoices); }
};

State& S() {
  static State state;
  return state;
}

void Release(Voice& voice) {
  // An id from an earlier device is just forgotten, since deleting it could hit an unrelated
  // source on the open one.
  if (voice.al && voice.alDevice == AudioDevice::generation()) {
    alSourceStop(voice.al);
    alDeleteSources(1, &voice.al);
  }
  voice.al = 0;
  voice.alDevice = 0;
  // Cleared so that a source made later on another device may be started.
  voice.alStarted = false;
}

bool Audible(const Voice& voice) { return !voice.paused && !S().listenerPaused; }

/// The voice's gain and its direction from the listener in OpenAL's right-handed space.
void Mix(const Voice& voice, const AudioSource& source, float& gain, Vector3& direction) {
  gain = source.volume() * voice.volumeScale;
  if (const AudioMixerGroup* group = source.outputAudioMixerGroup().get()) gain *= group->EffectiveGain();
  direction = {0, 0, 0};
  const float blend = source.spatialBlend();
  // A zero direction puts the sound at the listener itself, so a flat or silent voice needs no
  // transform or distance.
  if (blend <= 0 || gain <= 0) return;
  const Vector3 at = source.transform().position();
  // Without a listener the world position serves as the offset from the origin.
  Vector3 local = at;
  if (const AudioListener* listener = AudioListener::current())
    local = listener->transform().InverseTransformPoint(at);
  const float distance = glm::length(local);
  // Blends between full gain and the distance gain: a blend of 0.5 and a distance gain of 0.25
  // give 0.5 + 0.125 = 0.625.
  gain *= (1 - blend) + blend * source.DistanceGain(distance);
  if (distance > kCloseToListener) {
    const Vector3 toward = local / distance;
    // The length of this vector is the blend, not the distance; roll-off is switched off in
    // OpenAL, so the length does not change the gain.
    direction = blend * Vector3(toward.x, toward.y, -toward.z);
  }
}

/// Makes the OpenAL side follow the voice: a source on the open device, its gain, pitch and direction.
void Follow(Voice& voice, const AudioSource& source) {
  const uint64_t device = AudioDevice::generation();
  if (!device) return;
  if (voice.alDevice != device) {
    voice.al = 0;
    voice.alStarted = false;
    const ALuint buffer = voice.clip->DeviceBuffer();
    // alDevice is still unset for this device here and after a failed alGenSources, so the next
    // Follow tries again.
    if (!buffer) return;
    // Clears any earlier error, so that the check below sees only the result of alGenSources.
    alGetError();
    alGenSources(1, &voice.al);
    if (alGetError() != AL_NO_ERROR) {  // out of OpenAL sources: this voice stays silent
      voice.al = 0;
      return;
    }
    voice.alDevice = device;
    alSourcei(voice.al, AL_BUFFER, static_cast<ALint>(buffer));
    // Positions are relative to the listener, so the OpenAL listener need not be moved. The zero
    // roll-off below keeps distance from being applied twice.
    alSourcei(voice.al, AL_SOURCE_RELATIVE, AL_TRUE);
    alSourcef(voice.al, AL_ROLLOFF_FACTOR, 0);
    // A voice that began silently or on an earlier device joins at its playhead instead of its
    // start.
    alSourcef(voice.al, AL_SEC_OFFSET, static_cast<float>(voice.position));
  }
  float gain;
  Vector3 direction;
  Mix(voice, source, gain, direction);
  // Set on each call, so that changing the source's loop setting reaches a sound already playing.
  alSourcei(voice.al, AL_LOOPING, !voice.oneShot && source.loop() ? AL_TRUE : AL_FALSE);
  alSourcef(voice.al, AL_GAIN, gain);
  alSourcef(voice.al, AL_PITCH, std::max(source.pitch(), kMinAlPitch));
  alSource3f(voice.al, AL_POSITION, direction.x, direction.y, direction.z);
  ALint state = AL_INITIAL;
  alGetSourcei(voice.al, AL_SOURCE_STATE, &state);
  // Starts a fresh source or resumes a paused one. A source that has played out stays stopped
  // until Update removes the voice, as its end and the playhead's need not fall in the same frame.
  if (Audible(voice) && state != AL_PLAYING && !(state == AL_STOPPED && voice.alStarted)) {
    alSourcePlay(voice.al);
    voice.alStarted = true;
  } else if (!Audible(voice) && state == AL_PLAYING) {
    alSourcePause(voice.al);
  }
}

template <typename F>
void ForSource(const AudioSource& source, F&& action) {
  // The action must not add or remove voices, which would invalidate this loop.
  for (Voice& voice : S().voices) {
    if (voice.source.handle() == source.handle()) action(voice);
  }
}

void EraseIf(const auto& predicate) {
  auto& voices = S().voices;
  // Walks backwards so that erasing shifts only voices already visited. Release comes first
  // because a Voice does not delete its OpenAL source when destroyed. The predicate may change the
  // voice, as Update's does.
  for (size_t i = voices.size(); i-- > 0;) {
    if (predicate(voices[i])) {
      Release(voices[i]);
      voices.erase(voices.begin() + static_cast<std::ptrdiff_t>(i));
    }
  }
}

}  // namespace

void Voices::Start(AudioSource& source, std::shared_ptr<AudioClip> clip, bool oneShot, float volumeScale) {
  if (!clip) return;
  if (!oneShot) EraseIf([&](const Voice& v) { return !v.oneShot && v.source.handle() == source.handle(); });
  // Must precede Follow, which does nothing without a device. The result is ignored because the
  // voice keeps its time either way.
  EnsureDevice();
  Voice& voice = S().voices.emplace_back();
  voice.source = Ref<AudioSource>(source);
  voice.clip = std::move(clip);
  voice.oneShot = oneShot;
  voice.volumeScale = std::max(0.0f, volumeScale);
  Follow(voice, source);
}

void Voices::Stop(const AudioSource& source) {
  EraseIf([&](const Voice& v) { return v.source.handle() == source.handle(); });
}

void Voices::SetPaused(const AudioSource& source, bool paused) {
  ForSource(source, [&](Voice& voice) {
    voice.paused = paused;
    // Applied at once, so a pause does not wait for the next frame.
    Follow(voice, source);
  });
}

bool Voices::IsPlaying(const AudioSource& source) {
  bool playing = false;
  ForSource(source, [&](const Voice& voice) { playing = playing || !voice.paused; });
  return playing;
}

float Voices::MainTime(const AudioSource& source) {
  float time = 0;
  ForSource(source, [&](const Voice& voice) {
    // Start leaves at most one main voice per source; without one the time is 0.
    if (!voice.oneShot) time = static_cast<float>(voice.position);
  });
  return time;
}

void Voices::Update(float seconds) {
  // Advances and mirrors each voice inside the predicate; returning true ends it.
  EraseIf([&](Voice& voice) {
    const AudioSource* source = voice.source.get();
    if (!source) return true;
    const double length = voice.clip->length();
    // At pitch 2, a frame of 0.1 seconds moves the playhead by 0.2.
    if (Audible(voice)) voice.position += double(seconds) * source->pitch();
    if (voice.position >= length) {
      // An empty clip ends even when looping, which also keeps fmod from dividing by 0. Otherwise
      // a looping 2-second clip at 2.25 wraps to 0.25, keeping the overshoot.
      if (voice.oneShot || !source->loop() || length <= 0) return true;
      voice.position = std::fmod(voice.position, length);
    }
    Follow(voice, *source);
    return false;
  });
}

void Voices::ListenerPaused(bool paused) {
  State& s = S();
  // Set before the loop, because Follow reads it through Audible.
  s.listenerPaused = paused;
  for (Voice& voice : s.voices) {
    if (const AudioSource* source = voice.source.get()) Follow(voice, *source);
  }
}

void Voices::ListenerVolume(float volume) {
  if (AudioDevice::generation()) alListenerf(AL_GAIN, volume);
}

void Voices::DropDevice() {
  // Must run while the closing device still has its generation, or Release would skip the
  // deletion.
  for (Voice& voice : S().voices) Release(voice);
}

void Voices::Reset() {
  State& s = S();
  for (Voice& voice : s.voices) Release(voice);
  s.voices.clear();
  s.listenerPaused = false;
}

}  // namespace engine::audio_detail
