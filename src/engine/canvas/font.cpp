/*
 * Finds and opens text and emoji fonts, and draws their glyphs into atlas pages the first time
 * each is asked for. TextFace and EmojiFace go through LoadFile and OpenFace to get a FontFace;
 * Glyph renders one glyph of it, asks Allocate for room and copies the pixels into the page, which
 * GlyphAtlas exposes for reading. All of them share the one Library behind L() and take no lock,
 * so calls must not overlap between threads. Reset drops pages and glyphs together but keeps faces
 * and file bytes.
 */
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include "engine/canvas/font_private.h"
#include "engine/canvas/text_layout.h"
#include "engine/core/log.h"

namespace engine {
namespace {

// The Debian packages fonts-inter and fonts-noto-color-emoji put them here.
constexpr const char* kFontFolders[] = {"/usr/share/fonts/opentype/inter", "/usr/share/fonts/truetype/inter",
                                        "/usr/local/share/fonts"};
constexpr const char* kEmojiFolders[] = {"/usr/share/fonts/truetype/noto", "/usr/local/share/fonts"};
constexpr const char* kEmojiFile = "NotoColorEmoji.ttf";

const char* StyleFile(FontStyle style) {
  switch (style) {
    case FontStyle::Bold:
      return "Inter-Bold.otf";
    case FontStyle::Italic:
      return "Inter-Italic.otf";
    case FontStyle::BoldAndItalic:
      return "Inter-BoldItalic.otf";
    case FontStyle::Normal:
      break;
  }
  return "Inter-Regular.otf";
}

struct Page {
  GlyphAtlasPage page;
  int shelfY = 0, shelfHeight = 0, cursorX = 0;  // shelf packing, from the top left
};

struct Library {
  FT_Library ft = nullptr;
  std::map<std::string, std::shared_ptr<std::vector<FT_Byte>>> files;  // font bytes, shared by sizes
  std::map<std::string, bool> missingReported;
  std::map<std::tuple<int, int>, std::unique_ptr<FontFace>> textFaces;  // style, size
  std::unique_ptr<FontFace> emoji;
  bool emojiTried = false;
  std::vector<Page> pages;
  std::map<std::tuple<const FontFace*, uint32_t>, CachedGlyph> glyphs;

  // Closes the faces before the FreeType library they belong to; left to member destruction, they
  // would go only after this body, when `ft` is already gone. The bytes in `files` are destroyed
  // later still, so an open face never loses its data.
  ~Library() {
    textFaces.clear();
    emoji.reset();
    if (ft) FT_Done_FreeType(ft);
  }
};

Library& L() {
  static Library library;
  if (!library.ft && FT_Init_FreeType(&library.ft) != 0) throw std::runtime_error("FreeType did not start");
  return library;
}

/// The bytes of a font file found in one of the folders; null (reported once) when it is missing.
std::shared_ptr<std::vector<FT_Byte>> LoadFile(const char* name, const char* const* folders,
                                               size_t folderCount, const char* package) {
  Library& lib = L();
  if (auto it = lib.files.find(name); it != lib.files.end()) return it->second;
  for (size_t i = 0; i < folderCount; ++i) {
    const std::filesystem::path path = std::filesystem::path(folders[i]) / name;
    std::ifstream in(path, std::ios::binary);
    if (!in) continue;
    auto bytes = std::make_shared<std::vector<FT_Byte>>(std::istreambuf_iterator<char>(in),
                                                        std::istreambuf_iterator<char>());
    lib.files[name] = bytes;
    return bytes;
  }
  // A missing file gets no entry in `files`, so the folders are searched again on the next call,
  // but the error is logged once per name.
  if (!lib.missingReported[name]) {
    lib.missingReported[name] = true;
    Log::Errorf("font {} not found in {}: install the package {}", name, folders[0], package);
  }
  return nullptr;
}

// FreeType reads from these bytes for as long as the face is open and makes no copy. The entry
// LoadFile leaves in `files` keeps them alive.
std::unique_ptr<FontFace> OpenFace(const std::shared_ptr<std::vector<FT_Byte>>& bytes, const char* name) {
  auto face = std::make_unique<FontFace>();
  if (FT_New_Memory_Face(L().ft, bytes->data(), FT_Long(bytes->size()), 0, &face->face) != 0) {
    Log::Errorf("font {} could not be read", name);
    return nullptr;
  }
  return face;
}

// FreeType's size metrics are in 26.6 fixed point, so 992 means 15.5 pixels. They belong to the
// size currently set on the face, so a size must be set or selected first.
void SetMetrics(FontFace& face, float scale) {
  const FT_Size_Metrics& metrics = face.face->size->metrics;
  face.ascender = float(metrics.ascender) / 64.0f * scale;
  face.descender = float(metrics.descender) / 64.0f * scale;
  face.lineHeight = float(metrics.height) / 64.0f * scale;
}

/// Finds room for a w × h bitmap in a page of that size and kind; returns the page and the top left.
int Allocate(int pixelSize, bool color, int w, int h, int& x, int& y) {
  constexpr int kPadding = 1;  // keeps neighbours out of a glyph's filtered edge
  Library& lib = L();
  // The second pass exists for the page added at the end of the first: its loop then finds room
  // there.
  for (int attempt = 0; attempt < 2; ++attempt) {
    for (size_t i = 0; i < lib.pages.size(); ++i) {
      Page& page = lib.pages[i];
      if (page.page.pixelSize != pixelSize || page.page.color != color) continue;
      // Starts a new shelf below the tallest glyph of this one. A glyph 20 wide fits at cursor 491
      // (491 + 20 + 1 = 512) but wraps at 492.
      if (page.cursorX + w + kPadding > GlyphAtlasPage::kSize) {
        page.shelfY += page.shelfHeight + kPadding;
        page.shelfHeight = 0;
        page.cursorX = 0;
      }
      if (page.shelfY + h + kPadding > GlyphAtlasPage::kSize) continue;
      x = page.cursorX;
      y = page.shelfY;
      page.cursorX += w + kPadding;
      page.shelfHeight = std::max(page.shelfHeight, h);
      return int(i);
    }
    Page& fresh = lib.pages.emplace_back();
    fresh.page.pixelSize = pixelSize;
    fresh.page.color = color;
    fresh.page.pixels.assign(
        size_t(GlyphAtlasPage::kSize * GlyphAtlasPage::kSize * fresh.page.bytesPerPixel()), 0);
  }
  return -1;  // larger than a page
}

}  // namespace

// The HarfBuzz font holds its own reference to the FreeType face, so both have to be released
// before the face is freed. Either may be null when opening stopped part way.
FontFace::~FontFace() {
  if (font) hb_font_destroy(font);
  if (face) FT_Done_Face(face);
}

FontFace* FontLibrary::TextFace(FontStyle style, int pixelSize) {
  pixelSize = std::clamp(pixelSize, 1, 1024);
  Library& lib = L();
  const auto key = std::make_tuple(int(style), pixelSize);
  if (auto it = lib.textFaces.find(key); it != lib.textFaces.end()) return it->second.get();
  const char* name = StyleFile(style);
  auto bytes = LoadFile(name, kFontFolders, std::size(kFontFolders), "fonts-inter");
  // A missing styled file falls back to the regular one. The style check ends the recursion when
  // the regular file is missing too.
  if (!bytes && style != FontStyle::Normal) return TextFace(FontStyle::Normal, pixelSize);
  std::unique_ptr<FontFace> face = bytes ? OpenFace(bytes, name) : nullptr;
  if (face) {
    FT_Set_Pixel_Sizes(face->face, 0, FT_UInt(pixelSize));
    // HarfBuzz takes its scale from the face at this moment, so the pixel size has to be set
    // before.
    face->font = hb_ft_font_create_referenced(face->face);
    face->pixelSize = pixelSize;
    SetMetrics(*face, 1);
  }
  FontFace* result = face.get();
  // A null face is stored as well, so a font that failed is not opened again for this style and
  // size.
  lib.textFaces[key] = std::move(face);
  return result;
}

FontFace* FontLibrary::EmojiFace() {
  Library& lib = L();
  if (lib.emojiTried) return lib.emoji.get();
  // Set before any step that can fail, so a failure is remembered and later calls return null at
  // once.
  lib.emojiTried = true;
  auto bytes = LoadFile(kEmojiFile, kEmojiFolders, std::size(kEmojiFolders), "fonts-noto-color-emoji");
  if (!bytes) return nullptr;
  std::unique_ptr<FontFace> face = OpenFace(bytes, kEmojiFile);
  if (!face) return nullptr;
  // A colour bitmap font has fixed sizes only: pick one, and scale its glyphs to the text's size.
  if (face->face->num_fixed_sizes < 1 || FT_Select_Size(face->face, 0) != 0) {
    Log::Errorf("font {} has no bitmap size", kEmojiFile);
    return nullptr;
  }
  face->color = true;
  // `y_ppem` is in 26.6 fixed point too: 6400 gives 100 pixels.
  face->pixelSize = int(face->face->available_sizes[0].y_ppem / 64);
  face->font = hb_ft_font_create_referenced(face->face);
  SetMetrics(*face, 1);
  lib.emoji = std::move(face);
  return lib.emoji.get();
}

const CachedGlyph& FontLibrary::Glyph(FontFace& face, uint32_t glyphId) {
  Library& lib = L();
  const auto key = std::make_tuple(static_cast<const FontFace*>(&face), glyphId);
  if (auto it = lib.glyphs.find(key); it != lib.glyphs.end()) return it->second;
  // The entry goes in before rendering, so a glyph that fails to load, is blank or finds no room
  // stays cached with page -1 and is not tried again. Map nodes do not move, so the returned
  // reference holds until Reset.
  CachedGlyph& glyph = lib.glyphs[key];
  const FT_Int32 flags =
      face.color ? (FT_LOAD_COLOR | FT_LOAD_RENDER) : (FT_LOAD_RENDER | FT_LOAD_TARGET_LIGHT);
  if (FT_Load_Glyph(face.face, glyphId, flags) != 0) return glyph;
  const FT_GlyphSlot slot = face.face->glyph;
  const FT_Bitmap& bitmap = slot->bitmap;
  const int w = int(bitmap.width), h = int(bitmap.rows);
  if (w == 0 || h == 0) return glyph;
  int x = 0, y = 0;
  const int page = Allocate(face.pixelSize, face.color, w, h, x, y);
  if (page < 0) return glyph;
  GlyphAtlasPage& target = lib.pages[size_t(page)].page;
  const int bpp = target.bytesPerPixel();
  for (int row = 0; row < h; ++row) {
    // Steps by `pitch`, not by width, because FreeType may pad its rows.
    const uint8_t* source = bitmap.buffer + row * bitmap.pitch;
    uint8_t* dest =
        target.pixels.data() + (size_t(y + row) * GlyphAtlasPage::kSize + size_t(x)) * size_t(bpp);
    if (bitmap.pixel_mode == FT_PIXEL_MODE_BGRA) {
      for (int col = 0; col < w; ++col) {  // premultiplied BGRA to straight RGBA
        const uint8_t b = source[col * 4], g = source[col * 4 + 1], r = source[col * 4 + 2],
                      a = source[col * 4 + 3];
        // Undoes the premultiplication: a channel of 64 at alpha 128 becomes 64 * 255 / 128 = 127.
        // Alpha 0 would divide by zero, so it gives 0.
        auto straight = [a](uint8_t c) { return a ? uint8_t(std::min(255, c * 255 / a)) : uint8_t(0); };
        dest[col * 4] = straight(r);
        dest[col * 4 + 1] = straight(g);
        dest[col * 4 + 2] = straight(b);
        dest[col * 4 + 3] = a;
      }
    } else if (bpp == 1) {
      std::copy(source, source + w, dest);
    }
  }
  ++target.version;
  constexpr float kPage = float(GlyphAtlasPage::kSize);
  glyph.page = page;
  // Rows count down from the page's top while v counts up from the bottom, hence the flip: a glyph
  // 128 high at y = 0 spans v from 0.75 to 1.
  glyph.uvMin = {float(x) / kPage, 1.0f - float(y + h) / kPage};
  glyph.uvMax = {float(x + w) / kPage, 1.0f - float(y) / kPage};
  // `bitmap_top` is the height of the top row above the baseline; taking off the height gives the
  // bottom. A top of 12 and a height of 15 put it 3 pixels below.
  glyph.offset = {float(slot->bitmap_left), float(slot->bitmap_top - h)};
  glyph.size = {float(w), float(h)};
  return glyph;
}

// Both have to go together, since a cached glyph refers to its page by index. References from
// Glyph and GlyphAtlas::Page dangle afterwards.
void FontLibrary::Reset() {
  Library& lib = L();
  lib.glyphs.clear();
  lib.pages.clear();
}

int GlyphAtlas::PageCount() { return int(L().pages.size()); }

// The reference points into a vector that grows when Glyph needs a new page, so fetch it again
// after drawing glyphs.
const GlyphAtlasPage& GlyphAtlas::Page(int index) {
  Library& lib = L();
  if (index < 0 || size_t(index) >= lib.pages.size())
    throw std::out_of_range("no glyph atlas page of that index");
  return lib.pages[size_t(index)].page;
}

void GlyphAtlas::Clear() { FontLibrary::Reset(); }

}  // namespace engine
