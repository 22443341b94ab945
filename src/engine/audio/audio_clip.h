#pragma once
// A sound: PCM samples read from a WAV file under content/sounds/ (cached by path) or made in code.
// Clips are shared: a source, a library and the cache hold the same one, and it goes with its last holder.

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/archive.h"
#include "engine/core/object.h"

namespace engine {

/// A sound file that is missing or cannot be read; the message names the file.
class AudioClipError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class AudioClip : public Object {
 public:
  /// Interleaved 16-bit samples, `channels` (1 or 2) per frame, at `frequency` frames a second.
  AudioClip(std::string name, int channels, int frequency, std::vector<int16_t> samples);
  ~AudioClip() override;

  /// A WAV file (8, 16, 24 or 32-bit PCM, or 32-bit float; mono or stereo), relative to the content
  /// folder ("sounds/ui/tap.wav"). Cached by path. Throws AudioClipError naming the file.
  static std::shared_ptr<AudioClip> Load(const std::string& path);
  /// Reads WAV bytes; `name` names the file in errors.
  static std::shared_ptr<AudioClip> FromWav(std::string_view bytes, const std::string& name);
  static void ClearCache();

  /// The content path it was loaded from; empty for a clip made in code.
  const std::string& path() const { return m_Path; }
  int channels() const { return m_Channels; }
  int frequency() const { return m_Frequency; }
  /// Frames: samples per channel.
  int samples() const { return static_cast<int>(m_Data.size() / size_t(m_Channels)); }
  /// Seconds.
  float length() const { return float(samples()) / float(m_Frequency); }
  const std::vector<int16_t>& data() const { return m_Data; }

  /// The engine's side: the open device's buffer of this clip, uploaded on first use; 0 without one.
  unsigned DeviceBuffer() const;

 private:
  std::string m_Path;
  int m_Channels;
  int m_Frequency;
  std::vector<int16_t> m_Data;
  mutable unsigned m_Buffer = 0;
  mutable uint64_t m_BufferDevice = 0;  // the device generation that made m_Buffer
};

/// A content field holding a clip by path ("sounds/ui/tap.wav").
template <>
struct Serializer<std::shared_ptr<AudioClip>> {
  static void Read(const Node& n, std::shared_ptr<AudioClip>& v, Archive&);
  static Node Write(const std::shared_ptr<AudioClip>& v, Archive&);
};

}  // namespace engine
