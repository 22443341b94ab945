/*
 * Turns vibration requests into levels for two motors over time. A request passes through Record,
 * which logs it and tells whether it may play; a new pattern then replaces the current one through
 * Begin. Update advances the clock, Drive finds the segment for that time, and SetMotors keeps the
 * levels and passes them to the device if there is one. Everything shares one static state without
 * a lock, so calls must not overlap between threads.
 */
#include "engine/platform/haptics.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/log.h"
#include "engine/platform/system_services.h"

namespace engine {
namespace {

// One stretch of steady vibration; an amplitude of 0 makes it a pause between pulses.
struct Segment {
  float seconds;
  float amplitude;  // 0..1
  float frequency;  // 0..1
};

constexpr size_t kMaxSegments = 5;
struct Pattern {
  std::array<Segment, kMaxSegments> segments{};
  size_t count = 0;
};

// Short, distinct shapes: a tick, a rising double tap, two even knocks, three falling ones, and impacts
// from light to heavy, hard and soft.
const std::array<Pattern, kHapticPresetCount> kPresets = {{
    {{{{0.02f, 0.3f, 0.8f}}}, 1},                                      // Selection
    {{{{0.05f, 0.5f, 0.7f}, {0.05f, 0, 0}, {0.08f, 0.9f, 0.7f}}}, 3},  // Success
    {{{{0.08f, 0.8f, 0.5f}, {0.06f, 0, 0}, {0.08f, 0.6f, 0.5f}}}, 3},  // Warning
    {{{{0.06f, 0.8f, 0.3f}, {0.04f, 0, 0}, {0.06f, 0.8f, 0.3f}, {0.04f, 0, 0}, {0.1f, 1, 0.2f}}},
     5},                           // Failure
    {{{{0.03f, 0.4f, 0.6f}}}, 1},  // LightImpact
    {{{{0.04f, 0.7f, 0.5f}}}, 1},  // MediumImpact
    {{{{0.06f, 1.0f, 0.3f}}}, 1},  // HeavyImpact
    {{{{0.02f, 1.0f, 0.9f}}}, 1},  // RigidImpact
    {{{{0.08f, 0.5f, 0.1f}}}, 1},  // SoftImpact
}};

constexpr float kEmphasisSeconds = 0.03f;
constexpr uint32_t kRumbleMarginMs =
    50;  // a rumble request outlasts its segment a little; the next replaces it

struct State {
  bool initialized = false;
  bool enabled = true;
  bool recorderSupported = true;
  // True while this code holds SDL's joystick subsystem, so that CloseDevice gives back just what
  // OpenDevice took.
  bool sdl = false;
  SDL_Joystick* joystick = nullptr;
  std::vector<HapticRequest> requests;

  Pattern pattern;
  float time = 0;  // seconds into the pattern
  bool playing = false;
  bool constant = false;  // the pattern is a constant one that UpdateConstant changes
  // Changes to a constant pattern, applied by Drive; 1 and 0 leave it as it was requested.
  float level = 1, shift = 0;
  float low = 0, high = 0;  // motor levels sent last
};

State& S() {
  static State state;
  return state;
}

// NaN would pass through clamp, so every non-finite value becomes 0, positive infinity included.
float Unit(float value) { return std::isfinite(value) ? std::clamp(value, 0.0f, 1.0f) : 0.0f; }

// Logs a request and returns whether it may play. A silenced mark set by the caller is kept, and
// SetEnabled is exempt from the switch so that turning it on again does not count as silenced.
bool Record(HapticRequest request) {
  State& s = S();
  if (!s.initialized || (!s.enabled && request.kind != HapticRequest::Kind::SetEnabled))
    request.silenced = true;
  // The oldest entry makes room: the 257th request pushes out the first.
  if (s.requests.size() >= Haptics::kMaxRecorded) s.requests.erase(s.requests.begin());
  s.requests.push_back(request);
  return !request.silenced;
}

void SetMotors(float low, float high, float seconds) {
  State& s = S();
  if (low == s.low && high == s.high) return;
  // The levels are stored before the device check, so lowMotor and highMotor also report them when
  // no device is open.
  s.low = low;
  s.high = high;
  if (!s.joystick) return;
  // Half a second gives 500 + 50 = 550 ms. SDL takes motor levels as 16-bit numbers, so 1.0 is
  // sent as 65535.
  const auto ms = static_cast<uint32_t>(std::max(0.0f, seconds) * 1000) + kRumbleMarginMs;
  SDL_JoystickRumble(s.joystick, static_cast<uint16_t>(low * 0xFFFF), static_cast<uint16_t>(high * 0xFFFF),
                     low > 0 || high > 0 ? ms : 0);
}

/// Sends the pattern's levels at its current time; ends it after its last segment.
void Drive() {
  State& s = S();
  if (!s.playing) return;
  float start = 0;
  // Adds up segment lengths until one ends after the current time. For Success at 0.07 s the first
  // ends at 0.05 and the second at 0.10, so the pause is chosen. A segment of zero length is
  // passed over.
  for (size_t i = 0; i < s.pattern.count; ++i) {
    const Segment& segment = s.pattern.segments[i];
    if (s.time < start + segment.seconds) {
      float amplitude = segment.amplitude, frequency = segment.frequency;
      if (s.constant) {
        amplitude = Unit(amplitude * s.level);
        frequency = Unit(frequency + s.shift);
      }
      // At frequency 0.5 both motors get the full amplitude; away from it one of them fades.
      // Amplitude 0.8 at 0.3 gives low 0.8 × 1 = 0.8 and high 0.8 × 0.6 = 0.48.
      const float low = amplitude * std::min(1.0f, 2 * (1 - frequency));
      const float high = amplitude * std::min(1.0f, 2 * frequency);
      SetMotors(low, high, start + segment.seconds - s.time);
      return;
    }
    start += segment.seconds;
  }
  s.playing = false;
  SetMotors(0, 0, 0);
}

// Replaces whatever plays and clears earlier constant changes. Driving at once starts the motors
// without waiting for the next Update.
void Begin(const Pattern& pattern, bool constant) {
  State& s = S();
  s.pattern = pattern;
  s.time = 0;
  s.playing = true;
  s.constant = constant;
  s.level = 1;
  s.shift = 0;
  Drive();
}

void Halt() {
  S().playing = false;
  SetMotors(0, 0, 0);
}

void OpenDevice() {
  State& s = S();
  // A device already held is kept, so initialising twice does not open it again.
  if (s.joystick || !SystemServices::enabled()) return;
  if (!s.sdl) {
    // On failure the sdl flag stays false, and a later Initialize tries again.
    if (SDL_InitSubSystem(SDL_INIT_JOYSTICK) != 0) return;
    s.sdl = true;
  }
  // Takes the first joystick that can rumble and closes the ones that cannot.
  for (int i = 0; i < SDL_NumJoysticks() && !s.joystick; ++i) {
    SDL_Joystick* joystick = SDL_JoystickOpen(i);
    if (joystick && SDL_JoystickHasRumble(joystick)) {
      s.joystick = joystick;
      Log::Infof("Haptics play on {}",
                 SDL_JoystickName(joystick) ? SDL_JoystickName(joystick) : "a rumble device");
    } else if (joystick) {
      SDL_JoystickClose(joystick);
    }
  }
}

void CloseDevice() {
  State& s = S();
  // The joystick is closed before its subsystem is shut down.
  if (s.joystick) SDL_JoystickClose(s.joystick);
  s.joystick = nullptr;
  if (s.sdl) SDL_QuitSubSystem(SDL_INIT_JOYSTICK);
  s.sdl = false;
}

}  // namespace

void Haptics::Initialize() {
  State& s = S();
  // Set before recording, or Record would mark the Initialize request itself as silenced.
  s.initialized = true;
  Record({HapticRequest::Kind::Initialize});
  OpenDevice();
}

void Haptics::Release() {
  // Recorded while still initialised, for the same reason. Halt must precede CloseDevice so that
  // the stop reaches the motors.
  Record({HapticRequest::Kind::Release});
  Halt();
  CloseDevice();
  S().initialized = false;
}

bool Haptics::IsSupported() {
  const State& s = S();
  if (s.joystick) return true;
  return !SystemServices::enabled() && s.recorderSupported;
}

void Haptics::SetEnabled(bool enabled) {
  HapticRequest request{HapticRequest::Kind::SetEnabled};
  request.enabled = enabled;
  Record(request);
  S().enabled = enabled;
  if (!enabled) Halt();
}

bool Haptics::isEnabled() { return S().enabled; }

void Haptics::PlayPreset(int preset) {
  HapticRequest request{HapticRequest::Kind::Preset};
  request.preset = preset;
  // An invalid number is marked before Record, which then returns false; the request is logged,
  // but the number does not index the preset table.
  request.silenced = preset < 0 || preset >= kHapticPresetCount;
  if (Record(request)) Begin(kPresets[size_t(preset)], false);
}

void Haptics::PlayEmphasis(float amplitude, float frequency) {
  HapticRequest request{HapticRequest::Kind::Emphasis};
  request.amplitude = Unit(amplitude);
  request.frequency = Unit(frequency);
  request.duration = kEmphasisSeconds;
  if (Record(request)) Begin({{{{kEmphasisSeconds, request.amplitude, request.frequency}}}, 1}, false);
}

void Haptics::PlayConstant(float amplitude, float frequency, float seconds) {
  HapticRequest request{HapticRequest::Kind::Constant};
  request.amplitude = Unit(amplitude);
  request.frequency = Unit(frequency);
  // A negative or non-finite length becomes 0, and Begin then ends the pattern at once.
  request.duration = std::isfinite(seconds) ? std::max(0.0f, seconds) : 0.0f;
  if (Record(request)) Begin({{{{request.duration, request.amplitude, request.frequency}}}, 1}, true);
}

void Haptics::UpdateConstant(float level, float frequencyShift) {
  HapticRequest request{HapticRequest::Kind::UpdateConstant};
  request.amplitude = Unit(level);
  request.frequency = std::isfinite(frequencyShift) ? std::clamp(frequencyShift, -1.0f, 1.0f) : 0.0f;
  if (!Record(request)) return;
  State& s = S();
  // Presets, emphasis pulses and finished patterns ignore the change, although it has been logged.
  if (!s.playing || !s.constant) return;
  // The level replaces the previous one and does not build up: two updates with 0.5 leave half the
  // requested amplitude, not a quarter.
  s.level = request.amplitude;
  s.shift = request.frequency;
  Drive();
}

void Haptics::Stop() {
  Record({HapticRequest::Kind::Stop});
  Halt();
}

void Haptics::Update(float seconds) {
  State& s = S();
  if (!s.playing) return;
  // A step longer than a segment skips it, since Drive looks at the new time alone.
  s.time += seconds;
  Drive();
}

float Haptics::lowMotor() { return S().low; }
float Haptics::highMotor() { return S().high; }

std::string Haptics::deviceName() {
  const State& s = S();
  const char* name = s.joystick ? SDL_JoystickName(s.joystick) : nullptr;
  return name ? name : "";
}

const std::vector<HapticRequest>& Haptics::requests() { return S().requests; }
void Haptics::ClearRequests() { S().requests.clear(); }
void Haptics::SetRecorderSupported(bool supported) { S().recorderSupported = supported; }

// Returns to the starting state without logging a request, and empties the log too.
void Haptics::Reset() {
  Halt();
  CloseDevice();
  State& s = S();
  s.initialized = false;
  s.enabled = true;
  s.recorderSupported = true;
  s.requests.clear();
}

}  // namespace engine
