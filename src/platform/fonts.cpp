/*
 * Turns the game's font descriptions into SDL_ttf faces and draws text with them onto 16-bit
 * surfaces. Impl maps a font name to a family, asks fontconfig once per family for a file, and
 * opens one face per family, size and style, caching both answers, failures included, so a lookup
 * is never repeated. Drawing renders white glyphs and uses only their coverage to paint or blend
 * the font's colour.
 */
#include "platform/fonts.h"

#include <SDL2/SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <map>
#include <tuple>

namespace {
// The game names Windows fonts; these are the installed faces that stand in.
std::string FamilyFor(const std::string& name) {
  if (name == kMinchoFont || name == "MS PMincho") return "IPAPMincho";
  if (name == kGothicFont || name == "MS Gothic") return "IPAGothic";
  return name;
}
}  // namespace

struct TFonts::Impl {
  bool ttfStarted = false;
  std::map<std::string, std::string> files;  // family -> file ("" when none)
  std::map<std::tuple<std::string, int, int>, TTF_Font*> faces;

  // Counts as started if SDL_ttf was already initialised or TTF_Init succeeds; when false, Face
  // returns null and all drawing and measuring do nothing.
  Impl() { ttfStarted = TTF_WasInit() > 0 || TTF_Init() == 0; }
  ~Impl() {
    for (auto& [key, face] : faces)
      if (face) TTF_CloseFont(face);
    // TTF is shared by every TFonts in the process; leave it initialised.
  }

  std::string FileFor(const std::string& family) {
    auto it = files.find(family);
    if (it != files.end()) return it->second;
    std::string file;
    FcConfig* config = FcInitLoadConfigAndFonts();
    if (config) {
      FcPattern* pat = FcNameParse(reinterpret_cast<const FcChar8*>(family.c_str()));
      FcConfigSubstitute(config, pat, FcMatchPattern);
      FcDefaultSubstitute(pat);
      FcResult result;
      // fontconfig returns its best match, which can be a substitute family when the named one is
      // not installed.
      FcPattern* match = FcFontMatch(config, pat, &result);
      FcChar8* path = nullptr;
      if (match && FcPatternGetString(match, FC_FILE, 0, &path) == FcResultMatch)
        file = reinterpret_cast<const char*>(path);
      if (match) FcPatternDestroy(match);
      FcPatternDestroy(pat);
      FcConfigDestroy(config);
    }
    // The empty string is cached too, so a family with no file is not searched again.
    files[family] = file;
    return file;
  }

  TTF_Font* Face(const TFont& font) {
    if (!ttfStarted) return nullptr;
    std::string family = FamilyFor(font.name);
    // Families, not names, form the key, so two names that map to one family share a face.
    auto key = std::make_tuple(family, font.size, static_cast<int>(font.style));
    auto it = faces.find(key);
    if (it != faces.end()) return it->second;
    TTF_Font* face = nullptr;
    std::string file = FileFor(family);
    if (!file.empty() && font.size > 0) {
      // Point sizes on a 96-dpi canvas, as the game's screens were laid out.
      face = TTF_OpenFontDPI(file.c_str(), font.size, 96, 96);
      if (face) {
        int style = TTF_STYLE_NORMAL;
        if (font.style & fsBold) style |= TTF_STYLE_BOLD;
        if (font.style & fsItalic) style |= TTF_STYLE_ITALIC;
        TTF_SetFontStyle(face, style);
      }
    }
    faces[key] = face;
    return face;
  }
};

TFonts::TFonts() : impl_(std::make_unique<Impl>()) {}
TFonts::~TFonts() = default;

bool TFonts::Available(const TFont& font) {
  return impl_->Face(font) != nullptr;
}

void TFonts::TextOut(TSurface& s, int x, int y, const std::string& text, const TFont& font) {
  if (text.empty()) return;
  TTF_Font* face = impl_->Face(font);
  if (!face) return;
  // Rendered in white; only each pixel's alpha is used below, the colour coming from font.color.
  SDL_Surface* glyphs = TTF_RenderUTF8_Blended(face, text.c_str(), SDL_Color{255, 255, 255, 255});
  if (!glyphs) return;
  SDL_Surface* argb = SDL_ConvertSurfaceFormat(glyphs, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(glyphs);
  if (!argb) return;
  const uint16_t ink = TSurface::ColorMatch(font.color);
  SDL_LockSurface(argb);
  for (int gy = 0; gy < argb->h; ++gy) {
    int dy = y + gy;
    // Rows and columns off the surface are skipped pixel by pixel, so text may start at negative
    // coordinates.
    if (dy < 0 || dy >= s.Height()) continue;
    const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(argb->pixels) +
                                                        static_cast<size_t>(gy) * argb->pitch);
    for (int gx = 0; gx < argb->w; ++gx) {
      int dx = x + gx;
      if (dx < 0 || dx >= s.Width()) continue;
      int a = static_cast<int>(row[gx] >> 24);
      if (a == 0) continue;
      // Full coverage writes the ink; partial coverage mixes it with the existing pixel by
      // Blend565.
      s.SetPixel(dx, dy, a == 255 ? ink : Blend565(s.Pixel(dx, dy), ink, a));
    }
  }
  SDL_UnlockSurface(argb);
  SDL_FreeSurface(argb);
}

int TFonts::TextWidth(const std::string& text, const TFont& font) {
  TTF_Font* face = impl_->Face(font);
  int w = 0, h = 0;
  // A missing face, empty text or a measuring error all give width 0.
  if (!face || text.empty() || TTF_SizeUTF8(face, text.c_str(), &w, &h) != 0) return 0;
  return w;
}

int TFonts::TextHeight(const std::string& text, const TFont& font) {
  TTF_Font* face = impl_->Face(font);
  if (!face) return 0;
  int w = 0, h = 0;
  // Empty text still reports the face's line height, so a blank line keeps its height in layouts.
  if (text.empty() || TTF_SizeUTF8(face, text.c_str(), &w, &h) != 0) return TTF_FontHeight(face);
  return h;
}
