/*
 * Holds the pause flag, the master volume and the list of enabled listeners in one shared state,
 * passing pause and volume changes on to Voices, while components join and leave the list as they
 * are enabled and disabled.
 */
#include "engine/audio/audio_listener.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/audio/audio_voices_private.h"

namespace engine {
namespace {

struct State {
  bool paused = false;
  float volume = 1;
  std::vector<Ref<AudioListener>> enabled;  // in the order they were enabled
};

State& S() {
  static State state;
  return state;
}

}  // namespace

bool AudioListener::pause() { return S().paused; }

void AudioListener::setPause(bool paused) {
  if (S().paused == paused) return;
  S().paused = paused;
  audio_detail::Voices::ListenerPaused(paused);
}

float AudioListener::volume() { return S().volume; }

void AudioListener::setVolume(float volume) {
  // NaN or an infinite volume becomes 0; clamp alone would let NaN through.
  S().volume = std::isfinite(volume) ? std::clamp(volume, 0.0f, 1.0f) : 0.0f;
  audio_detail::Voices::ListenerVolume(S().volume);
}

AudioListener* AudioListener::current() {
  // Enabling order decides: when the first listener is disabled or being destroyed, the next one
  // takes over.
  for (const Ref<AudioListener>& listener : S().enabled) {
    if (AudioListener* found = listener.get(); found && !found->IsDestroying()) return found;
  }
  return nullptr;
}

void AudioListener::Reset() {
  // Written directly, without telling Voices, which keeps its own pause flag and clears it in
  // Voices::Reset.
  S().enabled.clear();
  S().volume = 1;
  S().paused = false;
}

void AudioListener::OnEnable() { S().enabled.emplace_back(this); }

void AudioListener::OnDisable() {
  auto& enabled = S().enabled;
  std::erase_if(enabled,
                [this](const Ref<AudioListener>& listener) { return !listener || listener.get() == this; });
}

}  // namespace engine
