#pragma once
// Vibration: preset patterns by number, a single emphasis pulse and a constant pattern whose level and
// frequency can change while it plays. With the system's services on it drives the first rumble device
// that SDL finds; otherwise, and when there is none, requests go to a silent recorder that tests read.
// Amplitude (level) and frequency run from 0 to 1: low frequencies drive the heavy motor, high the light one.

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

/// The presets by number: Selection 0, Success 1, Warning 2, Failure 3, LightImpact 4, MediumImpact 5,
/// HeavyImpact 6, RigidImpact 7, SoftImpact 8. kNoHapticPreset plays nothing.
inline constexpr int kNoHapticPreset = -1;
inline constexpr int kHapticPresetCount = 9;

/// One request as the recorder keeps it.
struct HapticRequest {
  enum class Kind { Initialize, Release, SetEnabled, Preset, Emphasis, Constant, UpdateConstant, Stop };
  Kind kind;
  int preset = kNoHapticPreset;
  float amplitude = 0;
  float frequency = 0;
  float duration = 0;  // seconds
  bool enabled = false;
  /// Nothing vibrated: the switch was off, the haptics were released, or the preset was none.
  bool silenced = false;
};

class Haptics {
 public:
  /// Opens the rumble device when the system's services are on and one is connected.
  static void Initialize();
  /// Stops and lets the device go; plays nothing until initialised again.
  static void Release();
  /// Whether vibration can be played: a rumble device, or the recorder standing in for one.
  static bool IsSupported();

  /// The global switch: while off nothing plays, and turning it off stops what plays.
  static void SetEnabled(bool enabled);
  static bool isEnabled();

  static void PlayPreset(int preset);
  static void PlayEmphasis(float amplitude, float frequency);
  static void PlayConstant(float amplitude, float frequency, float seconds);
  /// Scales the constant pattern's amplitude by `level` and shifts its frequency by `frequencyShift`.
  static void UpdateConstant(float level, float frequencyShift);
  static void Stop();

  /// The frame's step: advances the pattern that plays, by unscaled seconds.
  static void Update(float seconds);
  /// The device's motor levels now, 0..1 (heavy, light); for tests and the recorder.
  static float lowMotor();
  static float highMotor();
  /// The name of the rumble device, or empty when the recorder stands in.
  static std::string deviceName();

  // The recorder: the last requests (at most kMaxRecorded), and whether it reports support.
  static constexpr size_t kMaxRecorded = 256;
  static const std::vector<HapticRequest>& requests();
  static void ClearRequests();
  static void SetRecorderSupported(bool supported);

  static void Reset();
};

}  // namespace engine
