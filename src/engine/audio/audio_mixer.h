#pragma once
// The mixer: groups of sources (Master, BGM, FX, …) with a volume in decibels each, a group's gain being
// the product of its own and its parents'. Named parameters expose group volumes to code:
// SetFloat("FX_Volume", -20). At kSilenceDb or below a group is silent.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/data_asset.h"
#include "engine/core/archive.h"
#include "engine/core/ref.h"

namespace engine {

/// Decibels at or below which a group is silent rather than merely quiet.
inline constexpr float kSilenceDb = -80.0f;
inline constexpr float kMaxGroupDb = 20.0f;

/// Linear gain of a level in decibels; 0 at kSilenceDb or below.
float DecibelsToGain(float decibels);

class AudioMixerGroup : public DataAsset {
 public:
  void Serialize(Archive& archive) override {
    archive.Field("m_Parent", m_Parent);
    archive.Field("m_Volume", m_Volume);
  }

  /// The current level in decibels, clamped to kSilenceDb..kMaxGroupDb.
  float volume() const { return m_CurrentVolume; }
  void setVolume(float decibels);
  const Ref<AudioMixerGroup>& parent() const { return m_Parent; }
  /// This group's gain times its parents'.
  float EffectiveGain() const;

 protected:
  void OnAfterLoad() override { setVolume(m_Volume); }

 private:
  Ref<AudioMixerGroup> m_Parent;
  float m_Volume = 0;  // dB, authored
  float m_CurrentVolume = 0;
};

class AudioMixer : public DataAsset {
 public:
  /// A name that code sets, and the group whose volume it drives.
  struct ExposedParameter {
    std::string m_Name;
    Ref<AudioMixerGroup> m_Group;
    void Serialize(Archive& archive) {
      archive.Field("m_Name", m_Name);
      archive.Field("m_Group", m_Group);
    }
  };

  void Serialize(Archive& archive) override {
    archive.Field("m_Groups", m_Groups);
    archive.Field("m_ExposedParameters", m_ExposedParameters);
  }

  /// Sets the exposed parameter's group to `decibels`; false when the mixer exposes no such name.
  bool SetFloat(std::string_view name, float decibels);
  /// The exposed parameter's current value, or nothing for an unknown name.
  std::optional<float> GetFloat(std::string_view name) const;

  const std::vector<Ref<AudioMixerGroup>>& groups() const { return m_Groups; }
  /// The group of that name, or an empty reference.
  Ref<AudioMixerGroup> FindGroup(std::string_view name) const;
  void AddGroup(Ref<AudioMixerGroup> group) { m_Groups.push_back(group); }
  void Expose(std::string name, Ref<AudioMixerGroup> group) {
    m_ExposedParameters.push_back({std::move(name), group});
  }

 private:
  const ExposedParameter* Find(std::string_view name) const;

  std::vector<Ref<AudioMixerGroup>> m_Groups;
  std::vector<ExposedParameter> m_ExposedParameters;
};

}  // namespace engine
