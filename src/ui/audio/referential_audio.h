#pragma once
// Clips shared through data assets: ReferentialSoundClip holds a clip (or a sequence of clips), and
// ReferentialAudioSource plays one on the audio source of its scene object.

#include <memory>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/content/data_asset.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"

namespace TarnwickGames {

class ReferentialSoundClip : public engine::DataAsset {
 public:
  void Serialize(engine::Archive& archive) override {
    archive.Field("clip", clip);
    archive.Field("clips", clips);
  }
  const std::shared_ptr<engine::AudioClip>& Clip() const { return clip; }

  std::shared_ptr<engine::AudioClip> clip;
  std::vector<std::shared_ptr<engine::AudioClip>> clips;  // played one after another when not empty
};

class ReferentialAudioSource : public engine::Component {
 public:
  /// Seconds of scaled game time between the starts of a sequence's clips.
  static constexpr float kSequenceInterval = 0.5f;

  void Serialize(engine::Archive& archive) override { archive.Field("clip", clip); }

  engine::AudioSource* Source() const { return audioSource.get(); }
  const engine::Ref<ReferentialSoundClip>& Clip() const { return clip; }
  /// Puts the asset's clip on the source; a playing source switches to it at once.
  void SetClip(engine::Ref<ReferentialSoundClip> asset);

 protected:
  void OnCreate() override;

 private:
  engine::Routine PlaySequence();

  engine::Ref<engine::AudioSource> audioSource;
  engine::Ref<ReferentialSoundClip> clip;
};

}  // namespace TarnwickGames
