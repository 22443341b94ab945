#include "engine/audio/audio_device.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <alsa/asoundlib.h>

#include <algorithm>
#include <cstdlib>

#include "engine/audio/audio_device_private.h"
#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_voices_private.h"
#include "engine/core/log.h"
#include "engine/platform/system_services.h"

namespace engine {
namespace {

struct DeviceState {
  ALCdevice* device = nullptr;
  ALCcontext* context = nullptr;
  bool loopback = false;
  bool attempted = false;  // opening the default device was tried (and is not tried again)
  uint64_t generation = 0;
  uint64_t opened = 0;  // devices opened so far
  LPALCRENDERSAMPLESSOFT render = nullptr;
};

DeviceState& S() {
  static DeviceState state;
  return state;
}

bool MakeContext(ALCdevice* device, const ALCint* attributes) {
  ALCcontext* context = alcCreateContext(device, attributes);
  if (!context || !alcMakeContextCurrent(context)) {
    if (context) alcDestroyContext(context);
    alcCloseDevice(device);
    return false;
  }
  DeviceState& s = S();
  s.device = device;
  s.context = context;
  s.generation = ++s.opened;
  // Distance is our own gain: OpenAL only pans by direction.
  alDistanceModel(AL_NONE);
  alListenerf(AL_GAIN, AudioListener::volume());
  return true;
}

void IgnoreAlsaMessage(const char*, int, const char*, int, const char*, ...) {}

/// The default device, or null. On a machine without a sound card OpenAL and the ALSA library below it
/// would each print their complaints on standard error; the caller says it in one line instead.
ALCdevice* OpenDefaultDevice() {
  // OpenAL reads its log level on its first use; ALSOFT_LOGLEVEL set by the developer still wins.
  setenv("ALSOFT_LOGLEVEL", "0", 0);
  snd_lib_error_set_handler(&IgnoreAlsaMessage);
  ALCdevice* device = alcOpenDevice(nullptr);
  snd_lib_error_set_handler(nullptr);
  return device;
}

}  // namespace

bool AudioDevice::OpenLoopback(int frequency) {
  Close();
  auto open =
      reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
  auto render = reinterpret_cast<LPALCRENDERSAMPLESSOFT>(alcGetProcAddress(nullptr, "alcRenderSamplesSOFT"));
  if (!alcIsExtensionPresent(nullptr, "ALC_SOFT_loopback") || !open || !render) return false;
  ALCdevice* device = open(nullptr);
  if (!device) return false;
  const ALCint attributes[] = {ALC_FORMAT_CHANNELS_SOFT,
                               ALC_STEREO_SOFT,
                               ALC_FORMAT_TYPE_SOFT,
                               ALC_FLOAT_SOFT,
                               ALC_FREQUENCY,
                               frequency,
                               ALC_HRTF_SOFT,
                               ALC_FALSE,
                               0};
  if (!MakeContext(device, attributes)) return false;
  S().loopback = true;
  S().render = render;
  return true;
}

void AudioDevice::Render(std::span<float> stereo) {
  DeviceState& s = S();
  if (!s.device || !s.loopback) {
    std::fill(stereo.begin(), stereo.end(), 0.0f);
    return;
  }
  s.render(s.device, stereo.data(), static_cast<ALCsizei>(stereo.size() / 2));
}

void AudioDevice::Close() {
  DeviceState& s = S();
  if (!s.device) return;
  audio_detail::Voices::DropDevice();
  alcMakeContextCurrent(nullptr);
  alcDestroyContext(s.context);
  alcCloseDevice(s.device);
  s.device = nullptr;
  s.context = nullptr;
  s.loopback = false;
  s.render = nullptr;
  s.generation = 0;
}

bool AudioDevice::isOpen() { return S().device != nullptr; }
bool AudioDevice::isLoopback() { return S().loopback; }
uint64_t AudioDevice::generation() { return S().generation; }

std::string AudioDevice::name() {
  DeviceState& s = S();
  if (!s.device) return {};
  const ALCchar* text = alcGetString(s.device, ALC_DEVICE_SPECIFIER);
  return text ? text : "";
}

namespace audio_detail {

bool EnsureDevice() {
  DeviceState& s = S();
  if (s.device) return true;
  if (s.attempted || !SystemServices::enabled()) return false;
  s.attempted = true;
  ALCdevice* device = OpenDefaultDevice();
  if (!device || !MakeContext(device, nullptr)) {
    Log::Info("No sound device could be opened; the game plays silently");
    return false;
  }
  Log::Infof("Sound plays on {}", AudioDevice::name());
  return true;
}

void DeleteBuffer(unsigned buffer, uint64_t generation) {
  if (buffer && generation && generation == S().generation) alDeleteBuffers(1, &buffer);
}

void ResetDeviceAttempt() { S().attempted = false; }

}  // namespace audio_detail
}  // namespace engine
