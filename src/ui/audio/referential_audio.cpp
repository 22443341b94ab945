/*
 * Puts the clips of a shared asset on the object's audio source, either a single one or a timed
 * sequence run as a routine.
 */
#include "ui/audio/referential_audio.h"

#include "engine/core/scene_object.h"

namespace TarnwickGames {

void ReferentialAudioSource::OnCreate() {
  audioSource = GetComponent<engine::AudioSource>();
  ReferentialSoundClip& asset = *clip;
  if (!asset.clip) return;
  if (!asset.clips.empty()) {
    StartRoutine(PlaySequence());
    return;
  }
  audioSource->setClip(asset.clip);
  if (audioSource->playOnAwake()) audioSource->Play();
}

engine::Routine ReferentialAudioSource::PlaySequence() {
  for (size_t i = 0; i < clip->clips.size(); ++i) {
    audioSource->setClip(clip->clips[i]);
    if (audioSource->playOnAwake()) audioSource->Play();
    // Counts from the clip's start, not its end: three clips start at about 0, 0.5 and 1 second.
    YIELD(engine::WaitForSeconds(kSequenceInterval));
  }
}

void ReferentialAudioSource::SetClip(engine::Ref<ReferentialSoundClip> asset) {
  clip = asset;
  audioSource->setClip(clip->clip);
  // An idle source only receives the clip and stays idle.
  if (audioSource->isPlaying()) {
    audioSource->Stop();
    audioSource->Play();
  }
}

}  // namespace TarnwickGames
