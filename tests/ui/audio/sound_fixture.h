#pragma once
// A sound manager wired as content wires it: general libraries, an effects and a music source in the
// mixer's groups, the stored sound switch and the mixer settings; and a loopback device to hear it.

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_device.h"
#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_source.h"
#include "engine/content/data_asset.h"
#include "engine/content/yaml.h"
#include "engine/core/scene_object.h"
#include "framework/data/pref_variables.h"
#include "support/name_resolver.h"
#include "support/world.h"
#include "ui/audio/mixer_volume_control.h"
#include "ui/audio/sound_library_so.h"
#include "ui/audio/sound_manager.h"

namespace testing_support {

class SoundTest : public WorldTest {
 protected:
  static constexpr int kRate = 44100;

  void SetUp() override {
    WorldTest::SetUp();
    m_HasDevice = engine::AudioDevice::OpenLoopback(kRate);
    mixer = engine::Assets::Make<engine::AudioMixer>();
    for (const char* name : {"BGM", "FX", "IMP"}) {
      auto group = engine::Assets::Make<engine::AudioMixerGroup>();
      group->setName(name);
      mixer->AddGroup(group.get());
      mixer->Expose(std::string(name) + "_Volume", group.get());
      groups.push_back(group);
    }
    mixer->setName("Mixer");
    m_Resolver.Add(*mixer);
    volumes = Asset<TarnwickGames::MixerVolumeControl>("Volumes", "mixer: Mixer");
    soundSwitch = Asset<PPrefBoolVariable>("SoundSwitch", "m_Key: Sound\nm_InitialValue: true");
    general = Asset<TarnwickGames::Template::SoundLibrarySO>("General", "{}");
    music = Asset<TarnwickGames::Template::SoundLibrarySO>("Music", "{}");
  }
  void TearDown() override {
    engine::AudioDevice::Close();
    WorldTest::TearDown();
  }

  /// An asset read from fields, whose references name objects made before it.
  template <typename T>
  std::shared_ptr<T> Asset(const std::string& name, const std::string& fields) {
    return ReadAsset<T>(m_Resolver, name, fields);
  }

  /// A steady tone at `level`, so that what plays can be told apart by loudness.
  static std::shared_ptr<engine::AudioClip> Clip(const std::string& name, float level, float seconds = 1) {
    std::vector<int16_t> samples(size_t(seconds * kRate));
    for (size_t i = 0; i < samples.size(); ++i)
      samples[i] = int16_t(level * 32767 * std::sin(2 * 3.14159265 * 440 * double(i) / kRate));
    return std::make_shared<engine::AudioClip>(name, 1, kRate, std::move(samples));
  }

  engine::AudioMixerGroup& Group(const char* name) const {
    for (const auto& group : groups)
      if (group->name() == name) return *group;
    throw std::out_of_range(name);
  }

  /// The manager, its sources made first, its fields set before its creation hook.
  TarnwickGames::Template::SoundManager& MakeManager() {
    engine::InstantiationScope scope;
    engine::SceneObject& root = engine::SceneObject::Create("SoundManager");
    effects = &engine::SceneObject::Create("SFX").AddComponent<engine::AudioSource>();
    effects->setPlayOnAwake(false);
    effects->setOutputAudioMixerGroup(&Group("FX"));
    effects->sceneObject().setName("SFX");
    bgm = &engine::SceneObject::Create("BGM").AddComponent<engine::AudioSource>();
    bgm->setPlayOnAwake(false);
    bgm->setOutputAudioMixerGroup(&Group("BGM"));
    m_Resolver.Add(*effects);
    m_Resolver.Add(*bgm);
    auto& manager = root.AddComponent<TarnwickGames::Template::SoundManager>();
    engine::ReadFields(manager,
                       engine::ParseYaml("m_Sound_PPref: SoundSwitch\nm_GeneralSFXLibrarySO: General\n"
                                         "m_GeneralBGMLibrarySO: Music\nm_SFXAudioSource: SFX\n"
                                         "m_BGMAudioSource: BGM\nm_MixerVolumeControl: Volumes",
                                         "manager.yaml"),
                       &m_Resolver);
    return manager;
  }

  /// Runs frames and mixes as much sound as they last; the RMS of the last frame's sound.
  float Heard(int frames = 2) {
    std::vector<float> mixed(size_t(kRate / 60) * 2);
    for (int i = 0; i < frames; ++i) {
      Frames(1);
      engine::AudioDevice::Render(mixed);
    }
    double sum = 0;
    for (float sample : mixed) sum += double(sample) * sample;
    return float(std::sqrt(sum / double(mixed.size())));
  }

  bool m_HasDevice = false;
  std::shared_ptr<engine::AudioMixer> mixer;
  std::vector<std::shared_ptr<engine::AudioMixerGroup>> groups;
  std::shared_ptr<TarnwickGames::MixerVolumeControl> volumes;
  std::shared_ptr<PPrefBoolVariable> soundSwitch;
  std::shared_ptr<TarnwickGames::Template::SoundLibrarySO> general, music;
  engine::AudioSource* effects = nullptr;
  engine::AudioSource* bgm = nullptr;
  NameResolver m_Resolver;
};

}  // namespace testing_support
