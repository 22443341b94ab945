#pragma once
// The device's side for the audio files: the OpenAL context is current while a device is open.

#include <cstdint>

namespace engine::audio_detail {

/// Opens the default device on first need when the system's services are on; true when one is open.
bool EnsureDevice();
/// Deletes a buffer when the device that made it is still the open one.
void DeleteBuffer(unsigned buffer, uint64_t generation);
/// Forgets that opening failed, so that a reset world tries again.
void ResetDeviceAttempt();

}  // namespace engine::audio_detail
