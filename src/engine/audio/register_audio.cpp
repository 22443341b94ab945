/*
 * Registers the types that content can name and hooks sound, haptics and HTTP into the world's
 * input, end-of-frame and reset stages.
 */
#include "engine/audio/register_audio.h"

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_device.h"
#include "engine/audio/audio_device_private.h"
#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/audio_voices_private.h"
#include "engine/core/time.h"
#include "engine/core/type_registry.h"
#include "engine/core/world.h"
#include "engine/platform/haptics.h"
#include "engine/platform/http.h"
#include "engine/platform/localization.h"
#include "engine/platform/network.h"
#include "engine/platform/open_url.h"

namespace engine {

void RegisterAudio() {
  TypeRegistry::Enum<AudioRolloffMode>("AudioRolloffMode");
  TypeRegistry::Component<AudioSource>("AudioSource");
  TypeRegistry::Component<AudioListener>("AudioListener");
  TypeRegistry::Asset<AudioMixer>("AudioMixer");
  TypeRegistry::Asset<AudioMixerGroup>("AudioMixerGroup");
  TypeRegistry::Asset<TranslationTable>("TranslationTable");

  // Replies are taken in before the frame's game code; sound and vibration follow what it did.
  World::AddStage(Stage::Input, "http", [] { Http::Poll(); });
  World::AddStage(Stage::EndOfFrame, "audio", [] {
    // Unscaled time keeps sound and vibration at normal speed when game time is slowed or stopped.
    audio_detail::Voices::Update(Time::unscaledDeltaTime());
    Haptics::Update(Time::unscaledDeltaTime());
  });
  World::AddStage(Stage::Reset, "audio", [] {
    // The voices go before the device closes, since Release deletes an OpenAL source only while
    // the device that made it is open.
    audio_detail::Voices::Reset();
    AudioDevice::Close();
    audio_detail::ResetDeviceAttempt();
    // Restores the listener's flags after the voices have cleared their own copy of the pause, so
    // both sides agree again.
    AudioListener::Reset();
    AudioClip::ClearCache();
    Haptics::Reset();
    Http::Reset();
    Network::Reset();
    ClearOpenedUrls();
    Localization::Reset();
  });
}

}  // namespace engine
