/*
 * Resolves sound keys to clips and drives two shared audio sources, one for effects and one for
 * music, plus one looping source per owner object kept in m_LoopSource. A request becomes a string
 * key, is looked up in the general library and then in the scene lists, and a miss ends in a
 * logged warning. Scene components append their libraries to those lists when they start and take
 * them out when destroyed, so what a key finds depends on which scenes are loaded. The mute switch
 * works apart from this, on the mixer settings only.
 */
#include "ui/audio/sound_manager.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "framework/core/common_coroutine.h"
#include "ui/audio/sound_ids.h"

namespace TarnwickGames::Template {

namespace {

// The holder of a loop source is named after its owner, so "Door" gives "Door_AudioSource";
// lookups go through m_LoopSource, not by this name.
constexpr const char* kLoopSourceSuffix = "_AudioSource";
constexpr float kLoop3DMinDistance = 0;  // metres
constexpr float kLoop3DMaxDistance = 1;  // metres

}  // namespace

// Only the wired references are archived; the scene library lists and the loop map are filled at
// run time.
void SoundManager::Serialize(engine::Archive& archive) {
  Singleton::Serialize(archive);
  archive.Field("m_Sound_PPref", m_Sound_PPref);
  archive.Field("m_GeneralSFXLibrarySO", m_GeneralSFXLibrarySO);
  archive.Field("m_GeneralBGMLibrarySO", m_GeneralBGMLibrarySO);
  archive.Field("m_SFXAudioSource", m_SFXAudioSource);
  archive.Field("m_BGMAudioSource", m_BGMAudioSource);
  archive.Field("m_MixerVolumeControl", m_MixerVolumeControl);
}

// The stored switch is applied once by hand because the subscription reports only later changes.
void SoundManager::OnCreate() {
  Singleton::OnCreate();
  ApplySoundSwitch();
  m_Sound_PPref->onValueChanged.Subscribe(this, &SoundManager::OnSoundSwitchChanged);
}

// The variable may already be gone at teardown, hence the null check that OnCreate does without.
void SoundManager::OnDestroy() {
  if (PPrefBoolVariable* soundSwitch = m_Sound_PPref.get())
    soundSwitch->onValueChanged.Unsubscribe(this, &SoundManager::OnSoundSwitchChanged);
}

void SoundManager::OnSoundSwitchChanged(Kestrune::Events::ValueDataChanged<bool>) { ApplySoundSwitch(); }

void SoundManager::ApplySoundSwitch() {
  // The variable's current value, not the notification's: the store is the truth.
  m_MixerVolumeControl->SetIsFXEnabled(m_Sound_PPref->value());
  m_MixerVolumeControl->SetIsBGMEnabled(m_Sound_PPref->value());
}

// The general library must be set, as it is used unchecked, while empty scene entries are skipped.
// A key held by both the general and a scene library gives the general clip. On false, clip is
// left untouched.
bool SoundManager::FindClip(const std::string& key, std::shared_ptr<engine::AudioClip>& clip) const {
  if (m_GeneralSFXLibrarySO->Contains(key)) {
    clip = m_GeneralSFXLibrarySO->Find(key);
    return true;
  }
  for (const engine::Ref<SoundLibrarySO>& library : m_SceneSFXLibrarySO) {
    if (library && library->Contains(key)) {
      clip = library->Find(key);
      return true;
    }
  }
  return false;
}

void SoundManager::PlaySFX(std::shared_ptr<engine::AudioClip> clip) {
  if (clip) m_SFXAudioSource->PlayOneShot(std::move(clip), 1.0f);
}

void SoundManager::PlaySFX(engine::EnumValue SFXEnumKey, float volumn) {
  const std::string key = SoundKey(SFXEnumKey);
  std::shared_ptr<engine::AudioClip> clip;
  if (!FindClip(key, clip)) {
    engine::Log::Warning(key + " not found", this);
    return;
  }
  // A key can be present with no clip behind it; that plays nothing and logs nothing.
  if (clip) m_SFXAudioSource->PlayOneShot(std::move(clip), volumn);
}

void SoundManager::PlayLoopSFX(engine::EnumValue SFXEnumKey, float volumn, bool loop, bool is3DSound,
                               engine::SceneObject* owner) {
  if (!loop) {
    PlaySFX(SFXEnumKey, volumn);
    return;
  }
  // Checked after the one-shot branch, so only loops need a live owner.
  if (!owner || owner->IsDestroying()) return;
  const std::string key = SoundKey(SFXEnumKey);
  std::shared_ptr<engine::AudioClip> clip;
  const bool found = FindClip(key, clip);
  engine::AudioSource* source = LoopSource(*owner);
  if (source) {
    if (!found) {
      engine::Log::Warning(key + " not found", this);
    } else if (clip != source->clip()) {
      source->Stop();
      source->setClip(clip);
      source->setVolume(volumn);
      source->Play();
    } else {
      // The same loop goes on; this also brings back one that was faded out.
      source->setVolume(volumn);
    }
  } else {
    engine::SceneObject& holder =
        engine::SceneObject::Create(owner->name() + kLoopSourceSuffix, owner->scene());
    source = &holder.AddComponent<engine::AudioSource>();
    // Assignment rather than insertion, since the map may still hold an entry for this owner whose
    // source has been destroyed; LoopSource reports that one as null too.
    m_LoopSource[owner] = source;
    holder.transform().SetParent(&owner->transform(), false);
    holder.transform().setLocalPosition({0, 0, 0});
    // A source made for a missing key is still a loop in the effects' group, so that a clip given to it
    // later loops and follows the mute switch.
    source->setLoop(true);
    source->setPlayOnAwake(false);
    source->setVolume(volumn);
    // Taken from the effects source, so the shared source's mixer group decides where loops are
    // routed.
    source->setOutputAudioMixerGroup(m_SFXAudioSource->outputAudioMixerGroup());
    if (found) {
      source->setClip(clip);
      source->Play();
    } else {
      engine::Log::Warning(key + " not found", this);
    }
  }
  // Runs after both branches, so a source that already exists can be given these distances too.
  if (is3DSound) {
    source->setRolloffMode(engine::AudioRolloffMode::Linear);
    source->setMinDistance(kLoop3DMinDistance);
    source->setMaxDistance(kLoop3DMaxDistance);
  }
}

engine::AudioSource* SoundManager::LoopSource(const engine::SceneObject& owner) const {
  // The map key needs a non-const object; the cast serves the lookup alone and the owner isn't
  // changed.
  auto it = m_LoopSource.find(engine::Ref<engine::SceneObject>(const_cast<engine::SceneObject&>(owner)));
  return it == m_LoopSource.end() ? nullptr : it->second.get();
}

void SoundManager::PauseLoopSFX(engine::SceneObject* owner) {
  if (!owner || owner->IsDestroying()) return;
  engine::AudioSource* source = LoopSource(*owner);
  if (!source) return;
  // Captured once, so each step scales the original volume rather than the one already lowered:
  // from 0.8, t = 0.25 sets 0.6 and t = 1 sets 0.
  const float startVolume = source->volume();
  engine::Ref<engine::SceneObject> ownerRef = owner;
  engine::Ref<engine::AudioSource> sourceRef = source;
  StartRoutine(CommonCoroutine::LerpFactor(kLoopFadeTime, [=, this](float t) {
    // The fade spans several frames, in which the owner or source can be destroyed or StopLoopSFX
    // can drop the entry; the remaining steps then do nothing.
    if (!ownerRef || !sourceRef || !m_LoopSource.contains(ownerRef)) return;
    sourceRef->setVolume(startVolume * (1 - t));
  }));
}

void SoundManager::StopLoopSFX(engine::SceneObject* owner) {
  if (!owner || owner->IsDestroying()) return;
  auto it = m_LoopSource.find(owner);
  if (it == m_LoopSource.end()) return;
  if (engine::AudioSource* source = it->second.get()) {
    source->Stop();
    // Destroys the whole holder object made by PlayLoopSFX, not just its audio component.
    engine::Destroy(&source->sceneObject());
  }
  // Done even when the source was already gone, so no stale entry stays behind.
  m_LoopSource.erase(it);
}

void SoundManager::StopCurrentSFX() {
  if (m_SFXAudioSource->isPlaying()) m_SFXAudioSource->Stop();
}

// Unlike FindClip, this accepts an unset general library. A miss leaves the current music playing.
void SoundManager::PlayBGM(engine::EnumValue BGMEnumKey) {
  const std::string key = SoundKey(BGMEnumKey);
  SoundLibrarySO* chosen = nullptr;
  if (m_GeneralBGMLibrarySO && m_GeneralBGMLibrarySO->Contains(key)) {
    chosen = m_GeneralBGMLibrarySO.get();
  } else {
    for (const engine::Ref<SoundLibrarySO>& library : m_SceneBGMLibrarySO) {
      if (library && library->Contains(key)) {
        chosen = library.get();
        break;
      }
    }
  }
  if (!chosen) {
    engine::Log::Warning(BGMEnumKey.Name() + " not found", this);
    return;
  }
  m_BGMAudioSource->setClip(chosen->Find(key));
  m_BGMAudioSource->Play();
}

void SoundManager::StopCurrentBGM() {
  if (m_BGMAudioSource->isPlaying()) m_BGMAudioSource->Stop();
}

void SoundManager::AddSceneSoundLibrary(const SceneSoundLibrary& scene) {
  for (const auto& library : scene.SceneSFXLibrarySO()) m_SceneSFXLibrarySO.push_back(library);
  for (const auto& library : scene.SceneBGMLibrarySO()) m_SceneBGMLibrarySO.push_back(library);
}

void SoundManager::RemoveSceneSoundLibrary(const SceneSoundLibrary& scene) {
  // Matches by reference and removes every match: with A, B, A in the manager and A listed by the
  // scene, only B remains.
  auto removeListed = [](std::vector<engine::Ref<SoundLibrarySO>>& from,
                         const std::vector<engine::Ref<SoundLibrarySO>>& listed) {
    std::erase_if(from, [&](const engine::Ref<SoundLibrarySO>& library) {
      return std::find(listed.begin(), listed.end(), library) != listed.end();
    });
  };
  removeListed(m_SceneSFXLibrarySO, scene.SceneSFXLibrarySO());
  removeListed(m_SceneBGMLibrarySO, scene.SceneBGMLibrarySO());
  // Only the two shared sources are stopped; owner loops are left to StopLoopSFX.
  m_SFXAudioSource->Stop();
  m_BGMAudioSource->Stop();
}

void SceneSoundLibrary::OnStart() {
  if (SoundManager* manager = SoundManager::Instance()) manager->AddSceneSoundLibrary(*this);
}

void SceneSoundLibrary::OnDestroy() {
  // On shutdown the manager may be gone before this component, and then there is nothing to remove
  // from.
  if (SoundManager* manager = SoundManager::Instance()) manager->RemoveSceneSoundLibrary(*this);
}

}  // namespace TarnwickGames::Template
