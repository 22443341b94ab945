#pragma once
// AudioSource: plays clips from its scene object. A main clip (Play, looping or not) and any number of
// one-shots on top (PlayOneShot); all go through the source's volume, its mixer group and, with a
// spatial blend above 0, the roll-off from the listener.

#include <memory>

#include "engine/core/archive.h"
#include "engine/core/component.h"
#include "engine/core/type_registry.h"

namespace engine {

class AudioClip;
class AudioMixerGroup;

/// Linear: full volume up to the minimum distance, silent from the maximum on. Logarithmic: minimum
/// distance over distance, no quieter beyond the maximum.
ENGINE_ENUM(AudioRolloffMode, int, Logarithmic = 0, Linear = 1)

class AudioSource : public Component {
 public:
  AudioSource();
  ~AudioSource() override;

  void Serialize(Archive& archive) override;

  /// Plays the clip from its start, replacing what Play started before; one-shots go on.
  void Play();
  /// Plays a clip once on top of everything else, at `volumeScale` times the source's volume.
  void PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale = 1.0f);
  /// Stops the clip and every one-shot.
  void Stop();
  void Pause();
  /// Whether the clip or a one-shot plays and is not paused. A paused listener does not change it.
  bool isPlaying() const;
  /// Seconds into the main clip.
  float time() const;

  const std::shared_ptr<AudioClip>& clip() const { return m_Clip; }
  void setClip(std::shared_ptr<AudioClip> clip) { m_Clip = std::move(clip); }
  bool loop() const { return m_Loop; }
  void setLoop(bool loop) { m_Loop = loop; }
  bool playOnAwake() const { return m_PlayOnAwake; }
  void setPlayOnAwake(bool play) { m_PlayOnAwake = play; }
  float volume() const { return m_Volume; }
  void setVolume(float volume);  // 0..1
  float pitch() const { return m_Pitch; }
  void setPitch(float pitch);  // 0..3, a speed factor
  /// 0 is heard the same everywhere, 1 fully placed in the world.
  float spatialBlend() const { return m_SpatialBlend; }
  void setSpatialBlend(float blend);
  AudioRolloffMode rolloffMode() const { return m_RolloffMode; }
  void setRolloffMode(AudioRolloffMode mode) { m_RolloffMode = mode; }
  float minDistance() const { return m_MinDistance; }  // metres
  void setMinDistance(float metres);
  float maxDistance() const { return m_MaxDistance; }  // metres
  void setMaxDistance(float metres);
  const Ref<AudioMixerGroup>& outputAudioMixerGroup() const { return m_OutputAudioMixerGroup; }
  void setOutputAudioMixerGroup(Ref<AudioMixerGroup> group) { m_OutputAudioMixerGroup = group; }

  /// The gain of distance alone, for a source `metres` from the listener, before the spatial blend.
  float DistanceGain(float metres) const;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  std::shared_ptr<AudioClip> m_Clip;
  Ref<AudioMixerGroup> m_OutputAudioMixerGroup;
  bool m_PlayOnAwake = true;
  bool m_Loop = false;
  float m_Volume = 1;
  float m_Pitch = 1;
  float m_SpatialBlend = 0;
  AudioRolloffMode m_RolloffMode = AudioRolloffMode::Logarithmic;
  float m_MinDistance = 1;    // metres
  float m_MaxDistance = 500;  // metres
};

}  // namespace engine
