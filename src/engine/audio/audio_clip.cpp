/*
 * Reads WAV files into 16-bit clips, caches them by path and uploads them to the sound device when
 * first needed. Load finds the file, FromWav walks its chunks and converts each sample, and the
 * constructor checks the result. The device buffer is tagged with the device generation, so a clip
 * outlives a closed device and uploads again to the next one. The serializer stores a clip as its
 * path.
 */
#include "engine/audio/audio_clip.h"

#include <AL/al.h>

#include <cstring>
#include <filesystem>
#include <map>

#include <fmt/format.h>

#include "engine/audio/audio_device.h"
#include "engine/audio/audio_device_private.h"
#include "engine/content/content.h"
#include "engine/platform/files.h"

namespace engine {
namespace {

constexpr size_t kMaxWavBytes = size_t(64) << 20;  // far above any sound of the game
// Format tags of the WAV header. The extensible one means that the real tag stands further on in
// the format chunk.
constexpr uint16_t kFormatPcm = 1, kFormatFloat = 3, kFormatExtensible = 0xFFFE;

std::map<std::string, std::shared_ptr<AudioClip>>& Cache() {
  static std::map<std::string, std::shared_ptr<AudioClip>> cache;
  return cache;
}

// Assembles little-endian bytes one at a time, which works at any alignment: 0x34, 0x12 gives
// 0x1234.
uint16_t U16(const char* p) { return uint16_t(uint8_t(p[0]) | uint8_t(p[1]) << 8); }
uint32_t U32(const char* p) { return uint32_t(U16(p)) | uint32_t(U16(p + 2)) << 16; }

// Reads one sample, which must have all its bytes at p. Wider integers keep only their top two
// bytes, hence the offsets 1 for 24 bits and 2 for 32.
int16_t ToInt16(const char* p, int bits, bool isFloat) {
  if (isFloat) {
    float value;
    std::memcpy(&value, p, 4);
    // Left in place, a NaN would leave the clamp below as 1, a full-scale sample.
    if (!(value == value)) value = 0;  // NaN
    value = std::max(-1.0f, std::min(1.0f, value));
    return static_cast<int16_t>(value * 32767.0f);
  }
  switch (bits) {
    case 8:
      // 8-bit WAV samples are unsigned with silence at 128: 128 gives 0, 0 gives -32768 and 255
      // gives 32512.
      return static_cast<int16_t>((int(uint8_t(p[0])) - 128) << 8);
    case 16:
      return static_cast<int16_t>(U16(p));
    case 24:
      return static_cast<int16_t>(U16(p + 1));
    default:  // 32
      return static_cast<int16_t>(U16(p + 2));
  }
}

}  // namespace

AudioClip::AudioClip(std::string name, int channels, int frequency, std::vector<int16_t> samples)
    : m_Channels(channels), m_Frequency(frequency), m_Data(std::move(samples)) {
  if (channels != 1 && channels != 2) throw AudioClipError(fmt::format("{}: {} channels", name, channels));
  if (frequency <= 0) throw AudioClipError(fmt::format("{}: a frequency of {}", name, frequency));
  // Drops an incomplete last frame: 7 stereo samples become 6.
  m_Data.resize(m_Data.size() - m_Data.size() % size_t(channels));
  setName(std::move(name));
}

// DeleteBuffer skips a buffer whose generation is not the open device's; its number may by now
// belong to another buffer.
AudioClip::~AudioClip() { audio_detail::DeleteBuffer(m_Buffer, m_BufferDevice); }

std::shared_ptr<AudioClip> AudioClip::FromWav(std::string_view bytes, const std::string& name) {
  auto fail = [&](std::string_view reason) -> AudioClipError {
    return AudioClipError(fmt::format("{}: {}", name, reason));
  };
  if (bytes.size() > kMaxWavBytes) throw fail("larger than a sound may be");
  if (bytes.size() < 12 || bytes.substr(0, 4) != "RIFF" || bytes.substr(8, 4) != "WAVE")
    throw fail("not a RIFF WAVE file");
  const char* fmtChunk = nullptr;
  size_t fmtSize = 0;
  std::string_view data;
  bool haveData = false;
  // The loop condition guarantees a full 8-byte chunk header, so the subtraction in the size check
  // cannot wrap below zero. Unknown chunks are skipped, and of repeated ones the last counts.
  for (size_t at = 12; at + 8 <= bytes.size();) {
    std::string_view id = bytes.substr(at, 4);
    size_t size = U32(bytes.data() + at + 4);
    if (size > bytes.size() - at - 8) throw fail(fmt::format("the '{}' chunk is cut short", id));
    if (id == "fmt ") {
      fmtChunk = bytes.data() + at + 8;
      fmtSize = size;
    } else if (id == "data") {
      data = bytes.substr(at + 8, size);
      haveData = true;
    }
    // A chunk of 5 bytes moves on by 8 + 5 + 1 = 14.
    at += 8 + size + (size & 1);  // chunks are padded to an even length
  }
  if (!fmtChunk || fmtSize < 16) throw fail("no format chunk");
  if (!haveData) throw fail("no data chunk");
  uint16_t format = U16(fmtChunk);
  const int channels = U16(fmtChunk + 2);
  // A rate too large for int turns negative here and fails the range check below.
  const int frequency = static_cast<int>(U32(fmtChunk + 4));
  const int bits = U16(fmtChunk + 14);
  // The first two bytes of the sub-format identifier, at offset 24, hold the real tag.
  if (format == kFormatExtensible && fmtSize >= 26) format = U16(fmtChunk + 24);
  const bool isFloat = format == kFormatFloat;
  if (!(format == kFormatPcm && (bits == 8 || bits == 16 || bits == 24 || bits == 32)) &&
      !(isFloat && bits == 32))
    throw fail(fmt::format("unsupported sample format {} of {} bits", format, bits));
  if (channels != 1 && channels != 2) throw fail(fmt::format("{} channels; a sound has 1 or 2", channels));
  if (frequency < 1000 || frequency > 384000) throw fail(fmt::format("a frequency of {} Hz", frequency));
  const size_t width = size_t(bits / 8);
  // Rounds down, so stray bytes at the end are ignored: 7 bytes of 16-bit data give 3 samples.
  const size_t count = data.size() / width;
  std::vector<int16_t> samples(count);
  for (size_t i = 0; i < count; ++i) samples[i] = ToInt16(data.data() + i * width, bits, isFloat);
  std::string stem = std::filesystem::path(name).stem().string();
  return std::make_shared<AudioClip>(stem, channels, frequency, std::move(samples));
}

std::shared_ptr<AudioClip> AudioClip::Load(const std::string& path) {
  auto& cache = Cache();
  if (auto it = cache.find(path); it != cache.end()) return it->second;
  std::filesystem::path file(path);
  if (file.is_relative() && Content::IsOpen()) file = Content::root() / file;
  std::string bytes;
  try {
    bytes = ReadFile(file);
  } catch (const FileError& error) {
    // Rethrown as AudioClipError, the one type that the serializer catches.
    throw AudioClipError(fmt::format("{}: cannot read the sound ({})", path, error.what()));
  }
  std::shared_ptr<AudioClip> clip = FromWav(bytes, path);
  // Only clips loaded here get a path, and Write relies on it.
  clip->m_Path = path;
  cache[path] = clip;
  return clip;
}

void AudioClip::ClearCache() { Cache().clear(); }

unsigned AudioClip::DeviceBuffer() const {
  const uint64_t device = AudioDevice::generation();
  if (!device) return 0;
  if (m_Buffer && m_BufferDevice == device) return m_Buffer;
  ALuint buffer = 0;
  // OpenAL keeps an error until it is read, so an older one is cleared before the checks below.
  alGetError();
  alGenBuffers(1, &buffer);
  if (alGetError() != AL_NO_ERROR) return 0;
  alBufferData(buffer, m_Channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, m_Data.data(),
               static_cast<ALsizei>(m_Data.size() * sizeof(int16_t)), m_Frequency);
  // Nothing is remembered on failure, so the next call tries the upload again.
  if (alGetError() != AL_NO_ERROR) {
    alDeleteBuffers(1, &buffer);
    return 0;
  }
  m_Buffer = buffer;
  m_BufferDevice = device;
  return m_Buffer;
}

void Serializer<std::shared_ptr<AudioClip>>::Read(const Node& n, std::shared_ptr<AudioClip>& v, Archive&) {
  if (n.IsNull() || n.AsString().empty()) {
    v.reset();
    return;
  }
  try {
    v = AudioClip::Load(n.AsString());
  } catch (const AudioClipError& error) {
    n.Fail(error.what());
  }
}

// A clip without a path is written as null and so reads back as no clip.
Node Serializer<std::shared_ptr<AudioClip>>::Write(const std::shared_ptr<AudioClip>& v, Archive&) {
  return v && !v->path().empty() ? Node::Scalar(v->path(), true) : Node::Null();
}

}  // namespace engine
