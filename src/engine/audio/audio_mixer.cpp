/*
 * Turns decibel levels into linear gains and multiplies them up the chain of parent groups, while
 * exposed parameters reach a group's current level by name.
 */
#include "engine/audio/audio_mixer.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {
constexpr int kMaxGroupDepth = 32;  // a parent cycle in content ends here instead of looping
}

float DecibelsToGain(float decibels) {
  // The negated test also sends NaN to silence. Otherwise -20 dB gives 10^-1 = 0.1, and levels
  // over 20 dB are held at a gain of 10.
  if (!(decibels > kSilenceDb)) return 0.0f;
  return std::pow(10.0f, std::min(decibels, kMaxGroupDb) / 20.0f);
}

void AudioMixerGroup::setVolume(float decibels) {
  m_CurrentVolume = std::isnan(decibels) ? kSilenceDb : std::clamp(decibels, kSilenceDb, kMaxGroupDb);
}

float AudioMixerGroup::EffectiveGain() const {
  float gain = DecibelsToGain(m_CurrentVolume);
  const AudioMixerGroup* group = m_Parent.get();
  // Current levels are read, not authored ones, so SetFloat takes effect. A group at -20 dB under
  // a parent at -20 dB gives 0.1 × 0.1 = 0.01; a silent level ends the walk early.
  for (int depth = 0; group && depth < kMaxGroupDepth && gain > 0; ++depth) {
    gain *= DecibelsToGain(group->m_CurrentVolume);
    group = group->m_Parent.get();
  }
  return gain;
}

const AudioMixer::ExposedParameter* AudioMixer::Find(std::string_view name) const {
  for (const ExposedParameter& parameter : m_ExposedParameters) {
    if (parameter.m_Name == name) return &parameter;
  }
  return nullptr;
}

bool AudioMixer::SetFloat(std::string_view name, float decibels) {
  const ExposedParameter* parameter = Find(name);
  // A name whose group reference is empty counts as unknown. Of duplicate names, Find returns the
  // first.
  if (!parameter || !parameter->m_Group) return false;
  parameter->m_Group->setVolume(decibels);
  return true;
}

std::optional<float> AudioMixer::GetFloat(std::string_view name) const {
  const ExposedParameter* parameter = Find(name);
  if (!parameter || !parameter->m_Group) return std::nullopt;
  return parameter->m_Group->volume();
}

Ref<AudioMixerGroup> AudioMixer::FindGroup(std::string_view name) const {
  for (const Ref<AudioMixerGroup>& group : m_Groups) {
    if (group && group->name() == name) return group;
  }
  return {};
}

}  // namespace engine
