// Sound through OpenAL's loopback device: what plays is heard, mixer groups and the listener's pause
// silence it, loops go on, distance lowers it, and without a device everything keeps its time silently.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_device.h"
#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_source.h"
#include "engine/content/content.h"
#include "engine/content/resources.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "support/temp_folder.h"
#include "support/world.h"

namespace {

using namespace engine;

constexpr int kRate = 44100;
// 44100 / 60 is exactly 735 sample frames, so no remainder builds up between game time and mixed
// sound.
constexpr int kFramesPerGameFrame = kRate / 60;
constexpr float kHeard = 0.05f;   // RMS of a clearly audible sound
constexpr float kSilent = 1e-4f;  // RMS of nothing

const std::string kSounds = std::string(DUSKVANE_SOURCE_DIR) + "/content/sounds/";

class AudioTest : public testing_support::WorldTest {
 protected:
  // The loopback device is opened before any source exists. A failed ASSERT here makes GoogleTest
  // skip the test body, so the tests can rely on the device and both clips.
  void SetUp() override {
    WorldTest::SetUp();
    ASSERT_TRUE(AudioDevice::OpenLoopback(kRate));
    beep = AudioClip::Load(kSounds + "beep.wav");
    hum = AudioClip::Load(kSounds + "loop.wav");
    source = &SceneObject::Create("Speaker").AddComponent<AudioSource>();
  }
  // Content is closed before the world goes down, also after tests that never opened it.
  void TearDown() override {
    Content::Close();
    WorldTest::TearDown();
  }

  /// Runs game frames, mixing as much sound as each frame lasts; the RMS of the last frame's sound.
  float Step(int frames) {
    // Two floats for each sample frame, left and right, which makes 1470 values. The same buffer
    // is filled again in each round, so only the last frame is left to measure.
    std::vector<float> mixed(size_t(kFramesPerGameFrame) * 2);
    for (int i = 0; i < frames; ++i) {
      Frames(1);
      AudioDevice::Render(mixed);
    }
    // The sum is kept in double so that adding many small squares loses little precision. Because
    // earlier frames are not measured, a caller that steps 3 frames gives a change two frames to
    // settle first.
    double sum = 0;
    for (float sample : mixed) sum += double(sample) * sample;
    return static_cast<float>(std::sqrt(sum / double(mixed.size())));
  }

  // The source is set up but not started, so a test can still choose its mixer group before
  // calling Play.
  AudioSource& MakeSource(const char* name, std::shared_ptr<AudioClip> clip, bool loop) {
    AudioSource& made = SceneObject::Create(name).AddComponent<AudioSource>();
    made.setClip(std::move(clip));
    made.setLoop(loop);
    return made;
  }

  std::shared_ptr<AudioClip> beep, hum;
  // Points at a component of the Speaker object made in SetUp; the fixture does not delete it.
  AudioSource* source = nullptr;
};

TEST_F(AudioTest, APlayingSourceIsHeardUntilItsClipEnds) {
  EXPECT_NEAR(beep->length(), 0.1f, 0.001f);
  source->setClip(beep);
  source->Play();
  EXPECT_TRUE(source->isPlaying());
  EXPECT_GT(Step(2), kHeard);
  // Together with the two frames above this makes 8 frames, or 0.133 s, which is past the 0.1 s
  // clip.
  Step(6);  // 0.13 s in all
  EXPECT_FALSE(source->isPlaying());
  EXPECT_LT(Step(1), kSilent);
  EXPECT_TRUE(Errors().empty());
}

TEST_F(AudioTest, OneShotsPlayOverTheClipAndStopEndsThemAll) {
  source->setClip(hum);
  source->setLoop(true);
  source->Play();
  // The loop alone gives the level to compare with; the one-shot must then raise the RMS by more
  // than a tenth.
  const float alone = Step(3);
  source->PlayOneShot(beep, 1.0f);
  EXPECT_GT(Step(2), alone * 1.1f);
  source->Stop();
  EXPECT_FALSE(source->isPlaying());
  // The frame right after Stop is mixed but not judged; silence is required from the next one.
  Step(1);
  EXPECT_LT(Step(1), kSilent);
}

TEST_F(AudioTest, SilenceOnAGroupMutesItsSourcesAndDecibelsScaleThem) {
  Content::Open(std::string(DUSKVANE_SOURCE_DIR) + "/content");
  auto* mixer = dynamic_cast<AudioMixer*>(Content::FindAsset("sounds/mixer#MainMixer"));
  ASSERT_NE(mixer, nullptr);
  for (const char* name : {"BGM_Volume", "FX_Volume", "IMP_Volume"})
    EXPECT_EQ(mixer->GetFloat(name), 0.0f) << name;
  // An unknown name is refused, and the refused call must not create a parameter, as the next line
  // confirms.
  EXPECT_FALSE(mixer->SetFloat("Nothing_Volume", 0));
  EXPECT_EQ(mixer->GetFloat("Nothing_Volume"), std::nullopt);

  AudioSource& effect = MakeSource("Effect", hum, true);
  effect.setOutputAudioMixerGroup(mixer->FindGroup("FX"));
  effect.Play();
  // This level at 0 dB is the reference for the -20 dB measurement below.
  const float full = Step(3);
  EXPECT_GT(full, kHeard);

  // Decibels turn into amplitude as 10^(dB / 20), so -20 gives 10^-1 = 0.1.
  ASSERT_TRUE(mixer->SetFloat("FX_Volume", -20));
  EXPECT_NEAR(Step(3) / full, 0.1f, 0.01f) << "-20 dB is a tenth of the amplitude";

  mixer->SetFloat("FX_Volume", kSilenceDb);
  EXPECT_LT(Step(3), kSilent);
  EXPECT_TRUE(effect.isPlaying()) << "a muted source still plays";

  AudioSource& music = MakeSource("Music", hum, true);
  music.setOutputAudioMixerGroup(mixer->FindGroup("BGM"));
  music.Play();
  EXPECT_GT(Step(3), kHeard) << "another group plays on";

  // A value under the floor is stored as kSilenceDb, not as given. FX is already silent here, so
  // it is the music in BGM that shows the master acting on its children.
  mixer->FindGroup("Master")->setVolume(-200);
  EXPECT_EQ(mixer->FindGroup("Master")->volume(), kSilenceDb);
  EXPECT_LT(Step(3), kSilent) << "the master silences its children";
}

TEST_F(AudioTest, TheListenersPauseHoldsEverySoundAndResumesWhereItStopped) {
  source->setClip(hum);
  source->setLoop(true);
  source->Play();
  EXPECT_GT(Step(3), kHeard);
  // The pause is a static call, so it reaches sources without a listener object being made in this
  // test.
  AudioListener::setPause(true);
  AudioSource& later = MakeSource("Later", beep, false);
  later.Play();
  Step(2);
  // Read two frames into the pause, so the position has settled before it is compared with the one
  // ten frames later.
  const float held = source->time();
  EXPECT_LT(Step(10), kSilent);
  EXPECT_FLOAT_EQ(source->time(), held);
  EXPECT_TRUE(source->isPlaying());
  // The beep lasts 0.1 s and 12 paused frames are 0.2 s, so it would have ended by now if its time
  // had run on.
  EXPECT_TRUE(later.isPlaying()) << "a sound started during the pause waits for it";

  AudioListener::setPause(false);
  EXPECT_GT(Step(2), kHeard);
  // Only about 5 frames, or 0.083 s, have been played by now. That is short of the 0.25 s loop, so
  // the position has not wrapped and a plain greater-than works.
  EXPECT_GT(source->time(), held);
}

TEST_F(AudioTest, ALoopKeepsPlayingPastItsLength) {
  EXPECT_NEAR(hum->length(), 0.25f, 0.001f);
  source->setClip(hum);
  source->setLoop(true);
  source->Play();
  // 60 frames are one second, four times the length of the loop. The time read below is the
  // position within the clip, so it must stay under the length.
  Step(60);
  EXPECT_TRUE(source->isPlaying());
  EXPECT_GT(Step(1), kHeard);
  EXPECT_LT(source->time(), hum->length());
}

TEST_F(AudioTest, LinearRollOffLowersAFarSourceAndSilencesItBeyondTheMaximum) {
  SceneObject::Create("Ears").AddComponent<AudioListener>();
  source->setClip(hum);
  source->setLoop(true);
  source->setSpatialBlend(1);
  source->setRolloffMode(AudioRolloffMode::Linear);
  source->setMinDistance(1);
  source->setMaxDistance(10);
  // The gain falls in a straight line as 1 - (d - 1) / (10 - 1) and is held at 1 inside the
  // minimum distance. At 5.5 that is 1 - 4.5 / 9 = 0.5.
  EXPECT_FLOAT_EQ(source->DistanceGain(0.5f), 1);
  EXPECT_FLOAT_EQ(source->DistanceGain(5.5f), 0.5f);
  EXPECT_FLOAT_EQ(source->DistanceGain(10), 0);

  source->transform().setPosition({0, 0, 2});
  source->Play();
  const float near = Step(3);
  source->transform().setPosition({0, 0, 8});
  const float far = Step(3);
  EXPECT_GT(near, kHeard);
  // At distance 2 the gain is 8/9 and at distance 8 it is 2/9, so the ratio should be 0.25.
  // Comparing a ratio keeps the clip's own loudness out of the check.
  EXPECT_NEAR(far / near, (1 - 7.0f / 9) / (1 - 1.0f / 9), 0.03f);
  source->transform().setPosition({0, 0, 12});
  EXPECT_LT(Step(3), kSilent);

  // The source stays at distance 12, where it was just silent, so only the blend can bring the
  // sound back.
  source->setSpatialBlend(0);
  EXPECT_GT(Step(3), kHeard) << "a sound that is not placed in the world is heard everywhere";
}

TEST_F(AudioTest, WithoutADeviceSoundsKeepTheirTimeSilently) {
  // SetUp has opened the loopback device, so it is closed again before playing. From here the test
  // uses Frames instead of Step, because there is nothing to render from. 3 frames are 0.05 s,
  // within the 0.1 s beep, and 8 frames are 0.133 s, past its end.
  AudioDevice::Close();
  source->setClip(beep);
  source->Play();
  EXPECT_TRUE(source->isPlaying());
  Frames(3);
  EXPECT_TRUE(source->isPlaying());
  Frames(5);
  EXPECT_FALSE(source->isPlaying());
  EXPECT_TRUE(log.empty()) << "no device means silence, not failure";
}

TEST_F(AudioTest, ASourceFromContentPlaysOnCreationThroughItsGroup) {
  engine::testing::TempFolder folder;
  std::filesystem::create_directories(folder / "sounds");
  // The folder becomes the content root, so the clip and the mixer that the template refers to
  // must be copied into it before it is opened.
  std::filesystem::copy_file(kSounds + "beep.wav", folder / "sounds/beep.wav");
  std::filesystem::copy_file(kSounds + "mixer.yaml", folder / "sounds/mixer.yaml");
  // The temporary stream is closed at the end of this statement, so the template is complete on
  // disk before Content::Open.
  std::ofstream(folder / "siren.yaml") << "template:\n"
                                          "  name: Siren\n"
                                          "  components:\n"
                                          "    - type: AudioSource\n"
                                          "      m_Clip: sounds/beep.wav\n"
                                          "      m_OutputAudioMixerGroup: sounds/mixer#FX\n"
                                          "      m_Volume: 0.5\n"
                                          "      m_RolloffMode: Linear\n";
  Content::Open(folder.path());
  SceneObject& siren = Instantiate(*Content::FindTemplate("siren"));
  auto* made = siren.GetComponent<AudioSource>();
  ASSERT_NE(made, nullptr);
  // The path is relative to the opened content folder. Equal pointers show that the template and a
  // direct load share one clip.
  EXPECT_EQ(made->clip(), AudioClip::Load("sounds/beep.wav")) << "one clip for one path";
  EXPECT_EQ(made->outputAudioMixerGroup()->name(), "FX");
  EXPECT_EQ(made->rolloffMode(), AudioRolloffMode::Linear);
  EXPECT_TRUE(made->isPlaying()) << "play on create is the default";
  EXPECT_GT(Step(2), kHeard);
}

TEST_F(AudioTest, AMissingOrDamagedSoundIsAnErrorThatNamesTheFile) {
  engine::testing::TempFolder folder;
  const std::string missing = (folder / "nothing.wav").string();
  try {
    AudioClip::Load(missing);
    ADD_FAILURE() << "a missing file loaded";
  } catch (const AudioClipError& error) {
    EXPECT_NE(std::string(error.what()).find(missing), std::string::npos) << error.what();
  }

  std::ifstream in(kSounds + "beep.wav", std::ios::binary);
  const std::string good((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::string noFormat = good;
  // The RIFF tag, the size and the WAVE tag take 4 bytes each, so the first chunk's name starts at
  // offset 12. Renaming it leaves the reader without a format chunk.
  noFormat.replace(12, 4, "junk");
  std::string eightChannels = good;
  // Offset 22 is the low byte of the channel count: 12 bytes of header, 8 of chunk name and size,
  // and 2 of format tag come before it.
  eightChannels[22] = 8;
  const std::pair<std::string, std::string> damaged[] = {
      {"", "not a RIFF WAVE"},
      {"RIFF\x10\0\0\0WAVEfmt ", "not a RIFF WAVE"},
      {good.substr(0, good.size() / 2), "cut short"},
      {noFormat, "no format chunk"},
      {eightChannels, "8 channels"},
  };
  for (const auto& [bytes, reason] : damaged) {
    const auto path = folder / "damaged.wav";
    std::ofstream(path, std::ios::binary) << bytes;
    // Each case reuses one path, so the cache is cleared to make Load read the bytes just written.
    AudioClip::ClearCache();
    try {
      AudioClip::Load(path.string());
      ADD_FAILURE() << "loaded a file that should fail with " << reason;
    } catch (const AudioClipError& error) {
      const std::string message = error.what();
      EXPECT_NE(message.find(path.string()), std::string::npos) << message;
      EXPECT_NE(message.find(reason), std::string::npos) << message;
    }
  }
}

TEST_F(AudioTest, WavFilesOfEveryCommonSampleFormatRead) {
  // 8-bit stereo, 24-bit and float mono: two frames each, the first at full scale.
  auto wav = [](uint16_t format, uint16_t channels, uint16_t bits, std::string data) {
    // WAV numbers are little-endian, low byte first: 8000 is 0x1F40 and becomes 40 1F. u32 writes
    // its low half first for the same reason.
    auto u16 = [](uint16_t v) { return std::string{char(v & 0xFF), char(v >> 8)}; };
    auto u32 = [&](uint32_t v) { return u16(uint16_t(v & 0xFFFF)) + u16(uint16_t(v >> 16)); };
    // The byte rate and the block size follow from the format: 24-bit mono has 3 bytes in a frame
    // and 8000 * 3 = 24000 bytes in a second.
    std::string fmt = u16(format) + u16(channels) + u32(8000) + u32(8000u * channels * bits / 8) +
                      u16(uint16_t(channels * bits / 8)) + u16(bits);
    std::string body = "WAVEfmt " + u32(16) + fmt + "data" + u32(uint32_t(data.size())) + data;
    return "RIFF" + u32(uint32_t(body.size())) + body;
  };
  float one = 1.0f;
  std::string floatOne(reinterpret_cast<const char*>(&one), 4);
  // In 8-bit WAV the samples are unsigned, so 0xFF is the positive peak and 0x80 is silence. The
  // 24-bit peak is 0x7FFF00, low byte first. Lengths are passed explicitly because a string made
  // from a bare literal would end at its first zero byte.
  struct Case {
    std::string bytes;
    int channels;
  } cases[] = {
      {wav(1, 2, 8, std::string("\xFF\xFF\x80\x80", 4)), 2},
      {wav(1, 1, 24, std::string("\x00\xFF\x7F\x00\x00\x00", 6)), 1},
      {wav(3, 1, 32, floatOne + std::string(4, '\0')), 1},
  };
  for (const Case& c : cases) {
    auto clip = AudioClip::FromWav(c.bytes, "made.wav");
    EXPECT_EQ(clip->channels(), c.channels);
    // Samples are counted per channel: the stereo case holds four values but counts as two.
    EXPECT_EQ(clip->samples(), 2);
    EXPECT_EQ(clip->frequency(), 8000);
    // Whatever the source format, the data comes out on a 16-bit scale, where full scale is near
    // 32767.
    EXPECT_GT(clip->data()[0], 32000);
    EXPECT_EQ(clip->data().back(), c.channels == 2 ? 0 : 0);
  }
}

}  // namespace
