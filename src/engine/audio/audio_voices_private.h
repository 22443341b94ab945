#pragma once
// What is playing: each sound that a source plays is a voice with its own playhead, kept by frame time so
// that a silent run behaves as one with a device. With a device a voice also has an OpenAL source, whose
// gain, pitch and direction follow the voice every frame. Gains are our own: source volume × one-shot
// scale × mixer groups × distance roll-off; the listener's volume is the device's master gain.

#include <memory>

namespace engine {

class AudioClip;
class AudioSource;

namespace audio_detail {

class Voices {
 public:
  /// Starts a voice of the source; a main voice replaces the source's previous main voice.
  static void Start(AudioSource& source, std::shared_ptr<AudioClip> clip, bool oneShot, float volumeScale);
  static void Stop(const AudioSource& source);
  static void SetPaused(const AudioSource& source, bool paused);
  /// Whether the source has a voice that is not paused by the source.
  static bool IsPlaying(const AudioSource& source);
  static float MainTime(const AudioSource& source);

  /// The frame's step: playheads advance by unscaled time unless the listener is paused; ended voices go.
  static void Update(float seconds);
  static void ListenerPaused(bool paused);
  static void ListenerVolume(float volume);
  /// The device is closing: every OpenAL source goes, the voices stay.
  static void DropDevice();
  static void Reset();
};

}  // namespace audio_detail
}  // namespace engine
