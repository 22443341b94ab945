/*
 * Keeps pixels in memory and moves them to the GPU on demand. Setters change the memory copy, mark
 * it dirty and give the texture a new version; NativeHandle() then creates the GL name if needed,
 * uploads dirty pixels and applies changed sampling, in that order, because the sampling calls act
 * on the bound texture. Image files go through ReadImage into a cache shared by all callers, and
 * render textures can be borrowed from a pool that outlives each use. Without a graphics context
 * the dirty marks simply stay set, so textures can be filled before one exists.
 */
#include "engine/render/texture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <map>

#include <fmt/format.h>

#include "engine/content/content.h"
#include "engine/core/archive.h"
#include "engine/render/gl_private.h"

namespace engine {
namespace {

// A function static, so it is built on first use whatever the order in which other statics start
// up. It holds strong references: a cached texture lives at least until ClearCache().
std::map<std::string, std::shared_ptr<Texture2D>>& Cache() {
  static std::map<std::string, std::shared_ptr<Texture2D>> cache;
  return cache;
}

// Absolute paths, and relative ones while no content is open, are used as they stand.
std::filesystem::path Resolve(const std::string& path) {
  std::filesystem::path file(path);
  if (file.is_relative() && Content::IsOpen()) return Content::root() / file;
  return file;
}

// Case-sensitive, and a bare ".svg" does not count.
bool IsSvg(const std::string& path) {
  return path.size() > 4 && std::equal(path.end() - 4, path.end(), ".svg");
}

// Clamps, then rounds to nearest: 0.5 becomes 127.5 + 0.5 = 128, and 1.7 becomes 255.
Color32 ToColor32(const Color& c) {
  auto byte = [](float v) { return uint8_t(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
  return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
}

Color ToColor(Color32 c) { return {c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f}; }

// Reads an image through SDL_image into RGBA rows from the bottom.
std::shared_ptr<Texture2D> ReadImage(const std::string& path, int width, int height) {
  const std::filesystem::path file = Resolve(path);
  if (!std::filesystem::is_regular_file(file)) {
    throw TextureError(fmt::format("{}: the texture file does not exist", file.string()));
  }
  SDL_RWops* stream = SDL_RWFromFile(file.c_str(), "rb");
  if (!stream) throw TextureError(fmt::format("{}: cannot be opened: {}", file.string(), SDL_GetError()));
  SDL_Surface* loaded = nullptr;
  if (IsSvg(path) && width > 0 && height > 0) {
    loaded = IMG_LoadSizedSVG_RW(stream, width, height);
    // The sized SVG loader leaves the stream open, while IMG_Load_RW closes it itself when given
    // 1.
    SDL_RWclose(stream);
  } else {
    loaded = IMG_Load_RW(stream, 1);
  }
  if (!loaded) throw TextureError(fmt::format("{}: not a readable image: {}", file.string(), IMG_GetError()));
  // On little-endian machines this format lies in memory as r, g, b, a, the field order of
  // Color32, which lets whole rows be copied below.
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ABGR8888, 0);
  SDL_FreeSurface(loaded);
  if (!rgba) throw TextureError(fmt::format("{}: cannot be converted: {}", file.string(), SDL_GetError()));
  if (width <= 0 || height <= 0 || !IsSvg(path)) {
    // Non-SVG images at a requested size are scaled by the sampler; their pixels keep the file's size.
    width = rgba->w;
    height = rgba->h;
  }
  auto texture = std::make_shared<Texture2D>(rgba->w, rgba->h);
  std::vector<Color32> pixels(size_t(rgba->w) * rgba->h);
  SDL_LockSurface(rgba);
  for (int y = 0; y < rgba->h; ++y) {
    // SDL stores the top row first, so rows are taken in reverse: in an image 4 high, y 0 reads
    // row 3. The step is the pitch, as SDL may pad its rows.
    const auto* row = static_cast<const uint8_t*>(rgba->pixels) + size_t(rgba->h - 1 - y) * rgba->pitch;
    std::memcpy(&pixels[size_t(y) * rgba->w], row, size_t(rgba->w) * 4);
  }
  SDL_UnlockSurface(rgba);
  SDL_FreeSurface(rgba);
  texture->SetPixels32(pixels);
  texture->setName(file.stem().string());
  // Keeps the opposite edge from bleeding in at the border when filtering; the class default is
  // Repeat.
  texture->setWrapMode(TextureWrapMode::Clamp);
  return texture;
}

// With mipmaps, Bilinear filters within the nearest level, while Trilinear also blends two levels.
GLint GlFilter(FilterMode mode, bool mips) {
  if (mode == FilterMode::Point) return mips ? GL_NEAREST_MIPMAP_NEAREST : GL_NEAREST;
  if (mode == FilterMode::Trilinear) return mips ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR;
  return mips ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR;
}

GLint GlWrap(TextureWrapMode mode) {
  if (mode == TextureWrapMode::Clamp) return GL_CLAMP_TO_EDGE;
  if (mode == TextureWrapMode::Mirror) return GL_MIRRORED_REPEAT;
  return GL_REPEAT;
}

// A pool entry; the pool keeps the texture alive whether or not it is lent out.
struct Temporary {
  std::shared_ptr<RenderTexture> texture;
  bool inUse;
};
std::vector<Temporary>& Temporaries() {
  static std::vector<Temporary> pool;
  return pool;
}

}  // namespace

// --- Texture ---

Texture::~Texture() {
  // Deleting a name needs a context, so nothing is called when it is gone, as may happen at exit.
  if (m_Name && gl::Ready()) glDeleteTextures(1, &m_Name);
}

// One counter serves every texture, so a version is never handed out twice, not even to different
// textures.
uint64_t Texture::NextVersion() {
  static uint64_t last = 0;
  return ++last;
}

void Texture::Touch() { m_Version = NextVersion(); }

void Texture::setFilterMode(FilterMode mode) {
  m_Filter = mode;
  m_SamplingDirty = true;
  Touch();
}
void Texture::setWrapMode(TextureWrapMode mode) {
  m_Wrap = mode;
  m_SamplingDirty = true;
  Touch();
}
void Texture::setAnisoLevel(int level) {
  m_Aniso = std::max(level, 0);
  m_SamplingDirty = true;
  Touch();
}

// Acts on the texture currently bound to `target`, so callers bind first.
void Texture::ApplySampling(unsigned target) {
  if (!m_SamplingDirty) return;
  glTexParameteri(target, GL_TEXTURE_MIN_FILTER, GlFilter(m_Filter, m_MipMaps));
  // Magnification has no mipmap variants, so only the two plain filters are valid here.
  glTexParameteri(target, GL_TEXTURE_MAG_FILTER, m_Filter == FilterMode::Point ? GL_NEAREST : GL_LINEAR);
  glTexParameteri(target, GL_TEXTURE_WRAP_S, GlWrap(m_Wrap));
  glTexParameteri(target, GL_TEXTURE_WRAP_T, GlWrap(m_Wrap));
  m_SamplingDirty = false;
}

// --- Texture2D ---

Texture2D::Texture2D(int width, int height, bool mipChain) {
  m_Width = std::max(width, 1);
  m_Height = std::max(height, 1);
  m_MipMaps = mipChain;
  // Starts opaque white and dirty, so it can be drawn without a call to Apply().
  m_Pixels.assign(size_t(m_Width) * m_Height, Color32{255, 255, 255, 255});
}

std::shared_ptr<Texture2D> Texture2D::Load(const std::string& path) { return LoadSized(path, 0, 0); }

// Equal arguments share one texture: changing its pixels or wrap mode shows everywhere it is used.
// A failed read throws before anything is stored, so the next call tries the file again.
std::shared_ptr<Texture2D> Texture2D::LoadSized(const std::string& path, int width, int height) {
  // "a.svg" at 64x32 is stored as "a.svg@64x32", apart from the same file at its own size.
  const std::string key = width > 0 ? fmt::format("{}@{}x{}", path, width, height) : path;
  auto found = Cache().find(key);
  if (found != Cache().end()) return found->second;
  auto texture = ReadImage(path, width, height);
  // The plain path without the size, so a texture written to content and read back has the file's
  // own size.
  texture->m_Path = path;
  Cache()[key] = texture;
  return texture;
}

// Held outside the cache, so ClearCache() does not drop it. All callers share the one object.
std::shared_ptr<Texture2D> Texture2D::white() {
  static std::shared_ptr<Texture2D> texture = [] {
    auto made = std::make_shared<Texture2D>(1, 1);
    made->setName("white");
    return made;
  }();
  return texture;
}

// Holders keep their textures; only later loads read the files again. Pool entries stay allocated
// but count as free, so a temporary must not be kept across this call: GetTemporary may lend it
// out again.
void Texture2D::ClearCache() {
  Cache().clear();
  for (Temporary& temporary : Temporaries()) temporary.inUse = false;
}

// Coordinates outside are pulled to the edge: (-1, 9) in a 4x4 texture reads (0, 3).
Color32 Texture2D::GetPixel32(int x, int y) const {
  x = std::clamp(x, 0, m_Width - 1);
  y = std::clamp(y, 0, m_Height - 1);
  return m_Pixels[size_t(y) * m_Width + x];
}

std::vector<Color> Texture2D::GetPixels() const {
  std::vector<Color> colors(m_Pixels.size());
  std::transform(m_Pixels.begin(), m_Pixels.end(), colors.begin(), ToColor);
  return colors;
}

void Texture2D::SetPixels32(std::span<const Color32> pixels) {
  // The whole image must be given; a partial one throws and leaves the pixels untouched.
  if (pixels.size() != m_Pixels.size())
    throw std::invalid_argument("the pixel count does not fit the texture");
  std::copy(pixels.begin(), pixels.end(), m_Pixels.begin());
  m_Dirty = true;
  Touch();
}

void Texture2D::SetPixels(std::span<const Color> pixels) {
  if (pixels.size() != m_Pixels.size())
    throw std::invalid_argument("the pixel count does not fit the texture");
  std::transform(pixels.begin(), pixels.end(), m_Pixels.begin(), ToColor32);
  m_Dirty = true;
  Touch();
}

void Texture2D::Apply(bool /*updateMipmaps*/) {
  m_Dirty = true;
  Touch();
}

// Leaves the texture bound on the active unit, which ApplySampling relies on.
unsigned Texture2D::NativeHandle() {
  if (!gl::Ready()) return 0;
  if (!m_Name) glGenTextures(1, &m_Name);
  glBindTexture(GL_TEXTURE_2D, m_Name);
  if (m_Dirty) {
    // Rows are tightly packed. A larger alignment left by other code would skip bytes: at 8, a
    // 3-pixel row of 12 bytes would be read as 16.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, m_Width, m_Height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 m_Pixels.data());
    if (m_MipMaps) glGenerateMipmap(GL_TEXTURE_2D);
    m_Dirty = false;
    m_SamplingDirty = true;
  }
  ApplySampling(GL_TEXTURE_2D);
  return m_Name;
}

// --- Texture2DArray ---

Texture2DArray::Texture2DArray(int width, int height, int depth, TextureFormat format, bool mipChain)
    : m_Depth(std::max(depth, 1)), m_Format(format) {
  m_Width = std::max(width, 1);
  m_Height = std::max(height, 1);
  m_MipMaps = mipChain;
  // Color32{} is opaque black, so slices not yet filled show as that.
  m_Pixels.assign(size_t(m_Width) * m_Height * m_Depth, Color32{});
}

// Copies the overlap of image and slice; whatever sticks out to the right or top is cut, and
// texels not covered keep their old colours. A 2x2 image put into slice 1 of a 4x4 array has base
// 16 and fills texels 16, 17, 20 and 21.
void Texture2DArray::SetPixels32(std::span<const Color32> colors, int slice, int sourceWidth) {
  if (slice < 0 || slice >= m_Depth) throw std::out_of_range("no such slice of the texture array");
  if (sourceWidth <= 0) sourceWidth = m_Width;
  const size_t base = size_t(slice) * m_Width * m_Height;
  // An incomplete last row is ignored: 6 colours at a width of 4 make one row.
  const int rows = int(colors.size() / size_t(sourceWidth));
  for (int y = 0; y < std::min(rows, m_Height); ++y) {
    for (int x = 0; x < std::min(sourceWidth, m_Width); ++x) {
      m_Pixels[base + size_t(y) * m_Width + x] = colors[size_t(y) * sourceWidth + x];
    }
  }
  m_Dirty = true;
  Touch();
}

void Texture2DArray::SetPixels(std::span<const Color> colors, int slice, int sourceWidth) {
  std::vector<Color32> bytes(colors.size());
  std::transform(colors.begin(), colors.end(), bytes.begin(), ToColor32);
  SetPixels32(bytes, slice, sourceWidth);
}

std::vector<Color32> Texture2DArray::GetPixels32(int slice) const {
  if (slice < 0 || slice >= m_Depth) throw std::out_of_range("no such slice of the texture array");
  auto begin = m_Pixels.begin() + ptrdiff_t(slice) * m_Width * m_Height;
  return {begin, begin + ptrdiff_t(m_Width) * m_Height};
}

void Texture2DArray::Apply(bool updateMipmaps) {
  // One way only: once called with false, later calls do not bring mipmaps back.
  m_MipMaps = m_MipMaps && updateMipmaps;
  m_Dirty = true;
  Touch();
}

unsigned Texture2DArray::NativeHandle() {
  if (!gl::Ready()) return 0;
  if (!m_Name) glGenTextures(1, &m_Name);
  glBindTexture(GL_TEXTURE_2D_ARRAY, m_Name);
  if (m_Dirty) {
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage3D(GL_TEXTURE_2D_ARRAY, 0, GL_RGBA8, m_Width, m_Height, m_Depth, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 m_Pixels.data());
    if (m_MipMaps) glGenerateMipmap(GL_TEXTURE_2D_ARRAY);
    m_Dirty = false;
    // The minifying filter depends on m_MipMaps, which Apply may have switched off, so it is set
    // again after an upload; otherwise a mipmap filter would go on reading stale levels.
    m_SamplingDirty = true;
  }
  ApplySampling(GL_TEXTURE_2D_ARRAY);
  return m_Name;
}

// --- RenderTexture ---

RenderTexture::RenderTexture(int width, int height, int depthBits, TextureFormat format)
    : m_DepthBits(depthBits), m_Format(format) {
  m_Width = std::max(width, 1);
  m_Height = std::max(height, 1);
  m_Wrap = TextureWrapMode::Clamp;
}

// Frees only the framebuffer and depth buffer; the base destructor then deletes the texture name.
RenderTexture::~RenderTexture() {
  if (!gl::Ready()) return;
  if (m_Framebuffer) glDeleteFramebuffers(1, &m_Framebuffer);
  if (m_DepthBuffer) glDeleteRenderbuffers(1, &m_DepthBuffer);
}

// Makes the GL objects on first use, so a render texture can be constructed before there is a
// context.
bool RenderTexture::Create() {
  if (m_Framebuffer) return true;
  if (!gl::Ready()) return false;
  glGenTextures(1, &m_Name);
  glBindTexture(GL_TEXTURE_2D, m_Name);
  glGenFramebuffers(1, &m_Framebuffer);
  glBindFramebuffer(GL_FRAMEBUFFER, m_Framebuffer);
  // A depth texture is itself the depth attachment and has no colour; m_DepthBits matters only for
  // colour textures.
  if (m_Format == TextureFormat::Depth) {
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, m_Width, m_Height, 0, GL_DEPTH_COMPONENT,
                 GL_UNSIGNED_INT, nullptr);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, m_Name, 0);
  } else {
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, m_Width, m_Height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, m_Name, 0);
    if (m_DepthBits > 0) {
      glGenRenderbuffers(1, &m_DepthBuffer);
      glBindRenderbuffer(GL_RENDERBUFFER, m_DepthBuffer);
      glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, m_Width, m_Height);
      glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, m_DepthBuffer);
    }
  }
  m_SamplingDirty = true;
  ApplyOwnSampling();
  return glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
}

void RenderTexture::ApplyOwnSampling() {
  // Read before ApplySampling, which clears the flag.
  const bool changed = m_SamplingDirty;
  ApplySampling(GL_TEXTURE_2D);
  // OpenGL ES 3.0 filters no depth texture that is read without comparison: a filtered one would read
  // as incomplete, all zeros, in a shader.
  if (changed && m_Format == TextureFormat::Depth) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  }
}

unsigned RenderTexture::NativeHandle() {
  if (!Create()) return 0;
  glBindTexture(GL_TEXTURE_2D, m_Name);
  ApplyOwnSampling();
  return m_Name;
}

bool RenderTexture::Bind() {
  if (!Create()) return false;
  // A new version on each bind, since the drawing that follows cannot be seen from here.
  Touch();  // drawn into, or about to be
  // Needed even after Create(), which returns early once the framebuffer exists.
  glBindFramebuffer(GL_FRAMEBUFFER, m_Framebuffer);
  glViewport(0, 0, m_Width, m_Height);
  return true;
}

// Goes through Bind(), so it also changes the current framebuffer, the viewport and the version.
// For depth textures or without a context the result is full-sized and opaque black.
std::vector<Color32> RenderTexture::ReadPixels() {
  std::vector<Color32> pixels(size_t(m_Width) * m_Height);
  if (m_Format == TextureFormat::Depth || !Bind()) return pixels;
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, m_Width, m_Height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  return pixels;
}

std::shared_ptr<RenderTexture> RenderTexture::GetTemporary(int width, int height, int depthBits,
                                                           TextureFormat format) {
  // Size, depth bits and format must all match. A reused texture still holds its last drawing, as
  // nothing here clears it.
  for (Temporary& temporary : Temporaries()) {
    const auto& t = *temporary.texture;
    if (!temporary.inUse && t.width() == width && t.height() == height && t.depthBits() == depthBits &&
        t.format() == format) {
      temporary.inUse = true;
      return temporary.texture;
    }
  }
  auto texture = std::make_shared<RenderTexture>(width, height, depthBits, format);
  Temporaries().push_back({texture, true});
  return texture;
}

// Only marks the entry as free. A texture that did not come from the pool matches nothing and is
// left alone.
void RenderTexture::ReleaseTemporary(const std::shared_ptr<RenderTexture>& texture) {
  for (Temporary& temporary : Temporaries()) {
    if (temporary.texture == texture) temporary.inUse = false;
  }
}

// --- content fields ---

void Serializer<std::shared_ptr<Texture2D>>::Read(const Node& n, std::shared_ptr<Texture2D>& v, Archive&) {
  if (n.IsNull() || n.AsString().empty()) {
    v.reset();
    return;
  }
  try {
    v = Texture2D::Load(n.AsString());
  } catch (const TextureError& error) {
    n.Fail(error.what());
  }
}

Node Serializer<std::shared_ptr<Texture2D>>::Write(const std::shared_ptr<Texture2D>& v, Archive&) {
  // Textures made at run time have no path and are written as null.
  return v && !v->path().empty() ? Node::Scalar(v->path(), true) : Node::Null();
}

}  // namespace engine
