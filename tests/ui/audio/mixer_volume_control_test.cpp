// The mixer settings in the preference store and in decibels, and clips shared through assets.
#include "ui/audio/mixer_volume_control.h"

#include <gtest/gtest.h>

#include "engine/core/time.h"
#include "engine/platform/player_prefs.h"
#include "sound_fixture.h"
#include "ui/audio/referential_audio.h"

namespace {

using engine::PlayerPrefs;
using TarnwickGames::MixerVolumeControl;

class MixerVolumeControlTest : public testing_support::SoundTest {};

TEST_F(MixerVolumeControlTest, AFreshInstallHasEverythingOnAtFullVolume) {
  // Full volume is 0 dB, the top of the range; a parameter never goes above it.
  for (const char* name : {"BGM_Volume", "FX_Volume", "IMP_Volume"}) EXPECT_EQ(mixer->GetFloat(name), 0.0f);
  EXPECT_TRUE(volumes->IsBGMEnabled());
  EXPECT_TRUE(volumes->IsFXEnabled());
  EXPECT_FLOAT_EQ(volumes->BGMVol(), 1);
  EXPECT_FLOAT_EQ(volumes->FXVol(), 1);
}

TEST_F(MixerVolumeControlTest, AChannelThatIsOffIsSilentAndKeepsItsStoredVolume) {
  volumes->SetIsBGMEnabled(false);
  EXPECT_EQ(mixer->GetFloat("BGM_Volume"), -80.0f);
  EXPECT_EQ(mixer->GetFloat("FX_Volume"), 0.0f);
  EXPECT_FLOAT_EQ(volumes->BGMVol(), 0);
  // A volume set while the channel is off is neither applied nor stored, so switching back on
  // gives the old full volume, 0 dB.
  volumes->SetBGMVol(0.5f);
  EXPECT_FALSE(PlayerPrefs::HasKey("AudioPreference__BGM_VOL")) << "dropped while off";
  volumes->SetIsBGMEnabled(true);
  EXPECT_EQ(mixer->GetFloat("BGM_Volume"), 0.0f);

  // The same volume set while the channel is on is stored and survives an off and on cycle: 20 *
  // log10(0.5) = -6.02 dB.
  volumes->SetBGMVol(0.5f);
  volumes->SetIsBGMEnabled(false);
  volumes->SetIsBGMEnabled(true);
  EXPECT_NEAR(*mixer->GetFloat("BGM_Volume"), -6.02f, 0.01f);
  EXPECT_EQ(PlayerPrefs::GetInt("AudioPreference__BGM_ON"), 1);
}

TEST_F(MixerVolumeControlTest, TheImpactParameterFollowsTheEffectsVolume) {
  struct Case {
    float volume;
    float decibels;
  };
  // The level is 20 * log10(volume), held between -80 and 0: 0.1 gives -20, and 2 would give about
  // +6 but stops at 0. 0.00001 would give -100 but stops at -80, and 0 and -1, which have no
  // usable logarithm, end there as well.
  for (Case c : {Case{0.1f, -20}, Case{1, 0}, Case{2, 0}, Case{0, -80}, Case{-1, -80}, Case{0.00001f, -80}}) {
    volumes->SetFXVol(c.volume);
    EXPECT_NEAR(*mixer->GetFloat("FX_Volume"), c.decibels, 0.001f) << c.volume;
    EXPECT_NEAR(*mixer->GetFloat("IMP_Volume"), c.decibels, 0.001f) << c.volume;
  }
  // The preference keeps the volume as it was given, here the last case; only the mixer's level is
  // limited.
  EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("AudioPreference__FX_VOL"), 0.00001f);
}

TEST_F(MixerVolumeControlTest, WithoutAMixerTheSettingsStillWork) {
  auto loose = Asset<MixerVolumeControl>("Loose", "playerPrefPrefix: Other_");
  loose->SetIsFXEnabled(false);
  EXPECT_FALSE(loose->IsFXEnabled());
  // The default of 7 tells a stored "off" (0) from a key that was never written.
  EXPECT_EQ(PlayerPrefs::GetInt("Other__FX_ON", 7), 0);
  EXPECT_EQ(mixer->GetFloat("FX_Volume"), 0.0f) << "another asset's mixer is left alone";
  EXPECT_TRUE(Errors().empty());
}

class ReferentialAudioTest : public testing_support::SoundTest {
 protected:
  /// A speaker whose shared asset holds clip `a` and the given sequence.
  TarnwickGames::ReferentialAudioSource& Make(std::vector<std::shared_ptr<engine::AudioClip>> sequence,
                                              bool playOnAwake = true) {
    // The running number gives each asset a name of its own, so the speaker's "clip:" reference
    // finds the one made in this call.
    auto asset = Asset<TarnwickGames::ReferentialSoundClip>("Shared" + std::to_string(m_Assets.size()), "{}");
    asset->clip = a;
    asset->clips = std::move(sequence);
    m_Assets.push_back(asset);
    // While the scope is open the creation hooks wait, so playOnAwake and the clip reference are
    // in place before the components act on them.
    engine::InstantiationScope scope;
    engine::SceneObject& speaker = engine::SceneObject::Create("Speaker");
    // Each call points source at the newest speaker; a test with two speakers has to keep the
    // returned references.
    source = &speaker.AddComponent<engine::AudioSource>();
    source->setPlayOnAwake(playOnAwake);
    auto& shared = speaker.AddComponent<TarnwickGames::ReferentialAudioSource>();
    engine::ReadFields(shared, engine::ParseYaml("clip: " + asset->name(), "speaker.yaml"), &m_Resolver);
    return shared;
  }

  std::shared_ptr<engine::AudioClip> a = Clip("a", 0.1f, 2), b = Clip("b", 0.1f, 2), c = Clip("c", 0.1f, 2);
  std::vector<std::shared_ptr<TarnwickGames::ReferentialSoundClip>> m_Assets;
  engine::AudioSource* source = nullptr;
};

TEST_F(ReferentialAudioTest, ASequenceStartsEachClipHalfASecondOfGameTimeAfterThePrevious) {
  Make({a, b, c});
  EXPECT_EQ(source->clip(), a);
  EXPECT_TRUE(source->isPlaying());
  // Half a second is 30 frames of 1/60 s: after 29 the first clip is still set, after 31 the
  // second has been playing for a frame or so, well under 0.05 s.
  Frames(29);
  EXPECT_EQ(source->clip(), a);
  Frames(2);
  EXPECT_EQ(source->clip(), b);
  EXPECT_LT(source->time(), 0.05f) << "b starts from its beginning";
  // Sixty frames would cover two gaps if the sequence ran on unscaled time. Once the scale is back
  // at 1, another 30 frames complete the second gap.
  engine::Time::setTimeScale(0);
  Frames(60);
  EXPECT_EQ(source->clip(), b) << "the sequence waits on scaled time";
  engine::Time::setTimeScale(1);
  Frames(30);
  EXPECT_EQ(source->clip(), c);
}

TEST_F(ReferentialAudioTest, ASingleClipPlaysOnlyWhenTheSourcePlaysOnCreation) {
  Make({});
  EXPECT_EQ(source->clip(), a);
  EXPECT_TRUE(source->isPlaying());
  Make({}, /*playOnAwake=*/false);
  EXPECT_EQ(source->clip(), a);
  EXPECT_FALSE(source->isPlaying());
}

TEST_F(ReferentialAudioTest, ANewAssetSwitchesAPlayingSourceAtOnceAndLeavesASilentOneSilent) {
  auto& playing = Make({});
  auto next = Asset<TarnwickGames::ReferentialSoundClip>("Next", "{}");
  next->clip = b;
  // After 20 frames the first clip stands at about 0.33 s, so a time under 0.05 s afterwards shows
  // that the new clip began at its start and did not inherit the position.
  Frames(20);
  playing.SetClip(next.get());
  EXPECT_EQ(playing.Source()->clip(), b);
  EXPECT_TRUE(playing.Source()->isPlaying());
  EXPECT_LT(playing.Source()->time(), 0.05f);

  auto& silent = Make({}, false);
  silent.SetClip(next.get());
  EXPECT_EQ(silent.Source()->clip(), b);
  EXPECT_FALSE(silent.Source()->isPlaying());
  EXPECT_EQ(silent.Clip().get(), next.get());
}

}  // namespace
