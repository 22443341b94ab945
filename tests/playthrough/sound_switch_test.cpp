// The player turns the sound off on the settings toggle: the mixer's music and effects fall to silence,
// nothing is heard, and the next start is silent from its first frame.
#include <cmath>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/audio/audio_device.h"
#include "engine/audio/audio_mixer.h"
#include "engine/content/content.h"
#include "engine/core/component.h"
#include "engine/core/scene_object.h"
#include "framework/data/pref_variables.h"
#include "playthrough/playthrough.h"

namespace {

constexpr int kRate = 44100;

/// Each frame, mixes the frame's sound on the loopback device and reads the mixer and the switch.
class MixProbe : public engine::Component {
 public:
  struct Frame {
    float loudness;  // RMS of the frame's mix
    float musicDb, effectsDb;
    float musicGain, effectsGain;
    bool soundOn;
  };
  static inline std::vector<Frame> frames;

 protected:
  void OnStart() override {
    m_Mixer = Find<engine::AudioMixer>("sounds/mixer#MainMixer");
    m_Music = Find<engine::AudioMixerGroup>("sounds/mixer#BGM");
    m_Effects = Find<engine::AudioMixerGroup>("sounds/mixer#FX");
    m_Switch = Find<PPrefBoolVariable>("sounds/settings#SoundSwitch");
  }

  void OnFrame() override {
    std::vector<float> mix(size_t(kRate / 60) * 2);
    engine::AudioDevice::Render(mix);
    double sum = 0;
    for (float sample : mix) sum += double(sample) * sample;
    frames.push_back({float(std::sqrt(sum / double(mix.size()))), *m_Mixer->GetFloat("BGM_Volume"),
                      *m_Mixer->GetFloat("FX_Volume"), m_Music->EffectiveGain(), m_Effects->EffectiveGain(),
                      m_Switch->value()});
  }

 private:
  template <typename T>
  static T* Find(const char* path) {
    T* asset = dynamic_cast<T*>(engine::Content::FindAsset(path));
    if (!asset) throw std::runtime_error(std::string("no ") + path);
    return asset;
  }

  engine::AudioMixer* m_Mixer = nullptr;
  engine::AudioMixerGroup* m_Music = nullptr;
  engine::AudioMixerGroup* m_Effects = nullptr;
  PPrefBoolVariable* m_Switch = nullptr;
};

class SoundSwitchTest : public testing_support::PlaythroughTest {
 protected:
  void SetUp() override {
    PlaythroughTest::SetUp();
    MixProbe::frames.clear();
    UseFixture("sound_switch", "SoundSwitch");
    // Before anything plays, so that every sound of the run is mixed where the probe hears it.
    OnStartup(engine::StartupPhase::BeforeSplash,
              [] { ASSERT_TRUE(engine::AudioDevice::OpenLoopback(kRate)); });
    OnStartup(engine::StartupPhase::AfterSceneLoad,
              [] { engine::SceneObject::Create("Probe").AddComponent<MixProbe>(); });
  }
};

TEST_F(SoundSwitchTest, SwitchedOffSoundIsSilentInTheMixAndStaysOffAfterARestart) {
  constexpr float kHeard = 0.01f;   // the music alone is far louder
  constexpr float kSilent = 1e-6f;  // what OpenAL mixes from sources at gain 0
  constexpr size_t kRamp = 2;       // frames over which a gain change may still fade

  Outcome first = RunScript(
      "wait 20\ntap Canvas/Click\nwait 20\ntap Canvas/Sound\nwait 10\n"
      "tap Canvas/Click\nwait 20\ndump\n");
  ASSERT_EQ(first.status, 0) << first.err << first.out;
  ASSERT_EQ(MixProbe::frames.size(), 76u);
  for (size_t i = 1; i < 43; ++i) {
    const MixProbe::Frame& frame = MixProbe::frames[i];
    SCOPED_TRACE(i);
    EXPECT_GT(frame.loudness, kHeard) << "the music plays while the sound is on";
    EXPECT_EQ(frame.musicDb, 0);
    EXPECT_EQ(frame.effectsDb, 0);
    EXPECT_TRUE(frame.soundOn);
  }
  // The toggle's tap releases on frame 44: its change is mixed from the next frame on.
  for (size_t i = 44 + kRamp; i < MixProbe::frames.size(); ++i) {
    const MixProbe::Frame& frame = MixProbe::frames[i];
    SCOPED_TRACE(i);
    EXPECT_LT(frame.loudness, kSilent) << "neither the music nor the click is heard";
    EXPECT_EQ(frame.musicDb, engine::kSilenceDb);
    EXPECT_EQ(frame.effectsDb, engine::kSilenceDb);
    EXPECT_EQ(frame.musicGain, 0);
    EXPECT_EQ(frame.effectsGain, 0);
    EXPECT_FALSE(frame.soundOn);
  }
  const nlohmann::json prefs = nlohmann::json::parse(first.Lines().back())["prefs"];
  EXPECT_EQ(prefs["Settings_Sound"], "0") << prefs.dump();

  // The next start reads the stored switch before the music starts: not one frame is heard.
  MixProbe::frames.clear();
  Outcome second = RunScript("wait 10\ntap Canvas/Click\nwait 20\ndump\n");
  ASSERT_EQ(second.status, 0) << second.err << second.out;
  ASSERT_EQ(MixProbe::frames.size(), 32u);
  for (size_t i = 0; i < MixProbe::frames.size(); ++i) {
    const MixProbe::Frame& frame = MixProbe::frames[i];
    SCOPED_TRACE(i);
    EXPECT_LT(frame.loudness, kSilent);
    EXPECT_EQ(frame.musicDb, engine::kSilenceDb);
    EXPECT_EQ(frame.effectsDb, engine::kSilenceDb);
    EXPECT_EQ(frame.musicGain, 0);
    EXPECT_EQ(frame.effectsGain, 0);
    EXPECT_FALSE(frame.soundOn);
  }
  EXPECT_EQ(nlohmann::json::parse(second.Lines().back())["prefs"]["Settings_Sound"], "0");
}

}  // namespace
