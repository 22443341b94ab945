#pragma once
// Textures: 2D images from PNG or SVG files (cached by path) or made at run time, texture arrays and
// render textures. Pixels live on the processor side until Apply() hands them to the GPU; a texture
// made at run time is shared and goes with its last holder.

#include <cstdint>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/type_registry.h"

namespace engine {

ENGINE_ENUM(FilterMode, int, Point = 0, Bilinear, Trilinear)
ENGINE_ENUM(TextureWrapMode, int, Repeat = 0, Clamp, Mirror)
ENGINE_ENUM(TextureFormat, int, RGBA32 = 4, Alpha8 = 1, RGB24 = 3, Depth = 100)

/// A texture file that is missing or cannot be read; the message names the file.
class TextureError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct Color32 {
  uint8_t r = 0, g = 0, b = 0, a = 255;
  friend bool operator==(const Color32&, const Color32&) = default;
};

class Texture : public Object {
 public:
  ~Texture() override;
  int width() const { return m_Width; }
  int height() const { return m_Height; }
  FilterMode filterMode() const { return m_Filter; }
  void setFilterMode(FilterMode mode);
  TextureWrapMode wrapMode() const { return m_Wrap; }
  void setWrapMode(TextureWrapMode mode);
  int anisoLevel() const { return m_Aniso; }
  void setAnisoLevel(int level);

  /// Changes whenever what the texture shows may change (pixels, sampling, drawing into it), and is
  /// never the same for two textures: equal versions mean the same picture.
  uint64_t version() const { return m_Version; }

  /// The GPU name, uploading pending pixels first; 0 without a graphics context. Engine use.
  virtual unsigned NativeHandle() = 0;
  virtual bool isArray() const { return false; }

 protected:
  void ApplySampling(unsigned target);
  /// Gives the texture a new version: call on every change to what it shows.
  void Touch();
  int m_Width = 0, m_Height = 0;
  FilterMode m_Filter = FilterMode::Bilinear;
  TextureWrapMode m_Wrap = TextureWrapMode::Repeat;
  int m_Aniso = 1;
  unsigned m_Name = 0;  // GL texture name
  bool m_SamplingDirty = true;
  bool m_MipMaps = false;

 private:
  static uint64_t NextVersion();
  uint64_t m_Version = NextVersion();
};

class Texture2D : public Texture {
 public:
  Texture2D(int width, int height, bool mipChain = false);

  /// A PNG or SVG file, relative to the content folder; SVGs are drawn at their own size. Cached by
  /// path. Throws TextureError naming the file when it is missing or unreadable.
  static std::shared_ptr<Texture2D> Load(const std::string& path);
  /// An SVG (or PNG, scaled) drawn at the given size in pixels; cached by path and size.
  static std::shared_ptr<Texture2D> LoadSized(const std::string& path, int width, int height);
  /// 1x1 textures that stand in for a missing one.
  static std::shared_ptr<Texture2D> white();
  static void ClearCache();

  const std::string& path() const { return m_Path; }
  bool isReadable() const { return true; }
  Color32 GetPixel32(int x, int y) const;
  const std::vector<Color32>& GetPixels32() const { return m_Pixels; }
  std::vector<Color> GetPixels() const;
  void SetPixels32(std::span<const Color32> pixels);
  void SetPixels(std::span<const Color> pixels);
  void Apply(bool updateMipmaps = true);

  unsigned NativeHandle() override;

 private:
  std::string m_Path;
  std::vector<Color32> m_Pixels;  // rows from the bottom
  bool m_Dirty = true;
};

class Texture2DArray : public Texture {
 public:
  Texture2DArray(int width, int height, int depth, TextureFormat format = TextureFormat::RGBA32,
                 bool mipChain = true);
  int depth() const { return m_Depth; }
  TextureFormat format() const { return m_Format; }
  /// Copies colours into one slice; a smaller image fills the slice's bottom-left corner.
  void SetPixels(std::span<const Color> colors, int slice, int sourceWidth = 0);
  void SetPixels32(std::span<const Color32> colors, int slice, int sourceWidth = 0);
  std::vector<Color32> GetPixels32(int slice) const;
  void Apply(bool updateMipmaps = true);
  bool isArray() const override { return true; }
  unsigned NativeHandle() override;

 private:
  int m_Depth = 0;
  TextureFormat m_Format;
  std::vector<Color32> m_Pixels;  // slice after slice
  bool m_Dirty = true;
};

/// A texture that cameras and command lists draw into: colour (RGBA 8 bits) or depth.
class RenderTexture : public Texture {
 public:
  RenderTexture(int width, int height, int depthBits = 24, TextureFormat format = TextureFormat::RGBA32);
  ~RenderTexture() override;

  static std::shared_ptr<RenderTexture> GetTemporary(int width, int height, int depthBits = 24,
                                                     TextureFormat format = TextureFormat::RGBA32);
  static void ReleaseTemporary(const std::shared_ptr<RenderTexture>& texture);

  int depthBits() const { return m_DepthBits; }
  TextureFormat format() const { return m_Format; }
  unsigned NativeHandle() override;
  /// Binds the framebuffer for drawing; false without a graphics context. Engine use.
  bool Bind();
  /// The pixels drawn so far, rows from the bottom (colour textures only).
  std::vector<Color32> ReadPixels();

 private:
  bool Create();
  /// The sampling settings, bound texture first; depth textures are read unfiltered.
  void ApplyOwnSampling();
  int m_DepthBits;
  TextureFormat m_Format;
  unsigned m_Framebuffer = 0, m_DepthBuffer = 0;
};

/// A content field holding a texture by path ("sprites/coin.svg").
template <>
struct Serializer<std::shared_ptr<Texture2D>> {
  static void Read(const Node& n, std::shared_ptr<Texture2D>& v, Archive&);
  static Node Write(const std::shared_ptr<Texture2D>& v, Archive&);
};

}  // namespace engine
