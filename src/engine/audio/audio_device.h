#pragma once
// The sound device. A run with the system's services plays on OpenAL's default device, opened when the
// first sound plays; when it cannot open, and in tests and headless runs, sound is silent and every
// source still keeps its time. Tests open the loopback device, which plays nothing out loud and mixes
// only when asked, so that they can read what would be heard.

#include <cstdint>
#include <span>
#include <string>

namespace engine {

class AudioDevice {
 public:
  /// Opens the loopback device (stereo, 32-bit float at `frequency`), replacing an open device.
  /// False when OpenAL lacks it.
  static bool OpenLoopback(int frequency = 44100);
  /// Mixes the next frames of the loopback device into `stereo` (left, right, left, …); zeros without one.
  static void Render(std::span<float> stereo);
  /// Closes the device; sources keep playing silently, and a later sound opens the default device again
  /// when the system's services are on.
  static void Close();

  static bool isOpen();
  static bool isLoopback();
  /// The device's name, or empty.
  static std::string name();
  /// Counts opened devices, so that a clip knows whether its buffer belongs to the open one; 0 for none.
  static uint64_t generation();
};

}  // namespace engine
