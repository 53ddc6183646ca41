// The surface operations that lean on SDL: reading BMP files, turned blits
// (SDL2_gfx) and writing PNG screenshots (zlib).
#include <SDL2/SDL.h>
#include <SDL2/SDL2_rotozoom.h>
#include <zlib.h>

#include <algorithm>
#include <cstdio>
#include <memory>

#include "platform/surface.h"

namespace {
// Lets SurfacePtr free SDL surfaces on every early return below.
struct SurfaceDeleter {
  void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;
}  // namespace

bool TSurface::LoadFromBMP(const std::string& path) {
  SurfacePtr raw(SDL_LoadBMP(path.c_str()));
  if (!raw) return false;
  // Converting to RGB565 lets rows be copied straight into pixels_ whatever depth the BMP had.
  SurfacePtr rgb(SDL_ConvertSurfaceFormat(raw.get(), SDL_PIXELFORMAT_RGB565, 0));
  if (!rgb) return false;
  // The surface is resized only after both SDL steps have succeeded, so a failed load leaves it as
  // it was.
  SetSize(rgb->w, rgb->h);
  SDL_LockSurface(rgb.get());
  for (int y = 0; y < rgb->h; ++y) {
    // Rows are found through pitch, since SDL may pad a row past w * 2 bytes.
    const auto* row = reinterpret_cast<const uint16_t*>(static_cast<const uint8_t*>(rgb->pixels) +
                                                        static_cast<size_t>(y) * rgb->pitch);
    std::copy_n(row, rgb->w, &pixels_[static_cast<size_t>(y) * width_]);
  }
  SDL_UnlockSurface(rgb.get());
  return true;
}

void TSurface::RotateDrawAlpha(int cx, int cy, const TSurface& src, int turn, int alpha) {
  alpha = std::clamp(alpha, 0, 255);
  // Nothing is drawn at zero alpha or from an empty source.
  if (alpha == 0 || src.width_ == 0 || src.height_ == 0) return;
  // Make a 32-bit copy whose transparent pixels have alpha 0, turn it with
  // SDL2_gfx (counter-clockwise for positive angles), then blend it in.
  SurfacePtr argb(
      SDL_CreateRGBSurfaceWithFormat(0, src.width_, src.height_, 32, SDL_PIXELFORMAT_ARGB8888));
  if (!argb) return;
  SDL_LockSurface(argb.get());
  for (int y = 0; y < src.height_; ++y) {
    auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(argb->pixels) +
                                            static_cast<size_t>(y) * argb->pitch);
    for (int x = 0; x < src.width_; ++x) {
      uint16_t p = src.Pixel(x, y);
      TColor c = PixelColor(p);
      // The colour key becomes fully transparent in the 32-bit copy, so the turn carries it along
      // as alpha.
      uint32_t a = p == src.transparent_ ? 0 : 255;
      row[x] = (a << 24) | (ColorR(c) << 16) | (ColorG(c) << 8) | ColorB(c);
    }
  }
  SDL_UnlockSurface(argb.get());
  // Steps of a 256-step turn become degrees, e.g. turn 64 is 90 degrees.
  double degrees = turn * 360.0 / 256.0;
  SurfacePtr turned(rotozoomSurface(argb.get(), degrees, 1.0, SMOOTHING_OFF));
  if (!turned) return;
  // Converting to ARGB8888 lets the rows below be read as 32-bit values in a known layout,
  // whatever format rotozoomSurface returns.
  SurfacePtr out(SDL_ConvertSurfaceFormat(turned.get(), SDL_PIXELFORMAT_ARGB8888, 0));
  if (!out) return;
  SDL_LockSurface(out.get());
  // The turned image may be larger than the source, so it is centred on (cx, cy) by its own size.
  int left = cx - out->w / 2, top = cy - out->h / 2;
  for (int y = 0; y < out->h; ++y) {
    int dy = top + y;
    if (dy < 0 || dy >= height_) continue;
    const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(out->pixels) +
                                                        static_cast<size_t>(y) * out->pitch);
    for (int x = 0; x < out->w; ++x) {
      int dx = left + x;
      if (dx < 0 || dx >= width_) continue;
      uint32_t v = row[x];
      // Pixels below half opacity are left out, which keeps the colour key off the destination.
      if ((v >> 24) < 128) continue;
      uint16_t p = ColorMatch(MakeColor((v >> 16) & 255, (v >> 8) & 255, v & 255));
      uint16_t& o = pixels_[static_cast<size_t>(dy) * width_ + dx];
      o = Blend565(o, p, alpha);
    }
  }
  SDL_UnlockSurface(out.get());
}

namespace {
// Writes v most significant byte first, as PNG stores its integers.
void PutBE32(std::string& s, uint32_t v) {
  for (int i = 3; i >= 0; --i) s.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}
// A PNG chunk is its data length, then type and data, then a CRC-32 computed over type and data.
void AddChunk(std::string& png, const char* type, const std::string& data) {
  PutBE32(png, static_cast<uint32_t>(data.size()));
  std::string body = std::string(type, 4) + data;
  png += body;
  PutBE32(png, static_cast<uint32_t>(crc32(0, reinterpret_cast<const Bytef*>(body.data()),
                                           static_cast<uInt>(body.size()))));
}
}  // namespace

bool TSurface::SavePNG(const std::string& path) const {
  // 8-bit RGB, no interlace; every row starts with filter byte 0.
  std::string raw;
  // Each row is one filter byte plus 3 bytes a pixel, e.g. 320 pixels wide gives 961 bytes.
  raw.reserve(static_cast<size_t>(height_) * (1 + width_ * 3));
  for (int y = 0; y < height_; ++y) {
    raw.push_back(0);
    for (int x = 0; x < width_; ++x) {
      TColor c = PixelColor(Pixel(x, y));
      raw.push_back(static_cast<char>(ColorR(c)));
      raw.push_back(static_cast<char>(ColorG(c)));
      raw.push_back(static_cast<char>(ColorB(c)));
    }
  }
  // compressBound is zlib's worst-case size; compress2 at level 6 shrinks packedSize to the bytes
  // it wrote.
  uLongf packedSize = compressBound(static_cast<uLong>(raw.size()));
  std::string packed(packedSize, '\0');
  if (compress2(reinterpret_cast<Bytef*>(packed.data()), &packedSize,
                reinterpret_cast<const Bytef*>(raw.data()), static_cast<uLong>(raw.size()),
                6) != Z_OK)
    return false;
  packed.resize(packedSize);

  // The PNG signature, then a header of width, height and the bytes for 8-bit RGB with no
  // interlace.
  std::string png("\x89PNG\r\n\x1a\n", 8);
  std::string ihdr;
  PutBE32(ihdr, static_cast<uint32_t>(width_));
  PutBE32(ihdr, static_cast<uint32_t>(height_));
  ihdr += std::string("\x08\x02\x00\x00\x00", 5);
  AddChunk(png, "IHDR", ihdr);
  AddChunk(png, "IDAT", packed);
  // IHDR, IDAT and an empty IEND are the least a PNG file needs.
  AddChunk(png, "IEND", "");
  FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return false;
  bool ok = std::fwrite(png.data(), 1, png.size(), f) == png.size();
  // fclose is checked as well, since buffered bytes may fail to reach the file only when it
  // flushes.
  ok = (std::fclose(f) == 0) && ok;
  return ok;
}

namespace {
uint32_t GetBE32(const std::string& s, size_t at) {
  return static_cast<uint32_t>(static_cast<uint8_t>(s[at])) << 24 |
         static_cast<uint32_t>(static_cast<uint8_t>(s[at + 1])) << 16 |
         static_cast<uint32_t>(static_cast<uint8_t>(s[at + 2])) << 8 |
         static_cast<uint32_t>(static_cast<uint8_t>(s[at + 3]));
}
}  // namespace

bool TSurface::LoadPNG(const std::string& path) {
  FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) return false;
  std::string file;
  char buf[65536];
  size_t n;
  while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) file.append(buf, n);
  std::fclose(f);
  // Anything that does not start with the PNG signature is refused.
  if (file.size() < 8 || file.compare(0, 8, std::string("\x89PNG\r\n\x1a\n", 8)) != 0) return false;
  uint32_t w = 0, h = 0;
  std::string packed;
  // Each chunk is a 4-byte length, 4-byte type, data and a 4-byte CRC, which is not checked; IDAT
  // data is joined because an image may span several IDAT chunks.
  for (size_t at = 8; at + 12 <= file.size();) {
    uint32_t len = GetBE32(file, at);
    // Compared by subtraction, which cannot wrap because the loop keeps at + 12 within the file; a
    // chunk running past the end refuses the file.
    if (len > file.size() - at - 12) return false;
    std::string type = file.substr(at + 4, 4);
    if (type == "IHDR" && len >= 13) {
      w = GetBE32(file, at + 8);
      h = GetBE32(file, at + 12);
      // Only the header bytes SavePNG writes are accepted.
      if (file.compare(at + 16, 5, std::string("\x08\x02\x00\x00\x00", 5)) != 0) return false;
    } else if (type == "IDAT") {
      packed += file.substr(at + 8, len);
    }
    at += 12 + len;
  }
  // Without a header, or past 8192 pixels a side, nothing is loaded.
  if (w == 0 || h == 0 || w > 8192 || h > 8192) return false;
  // The size the rows must inflate to, e.g. 2 by 2 pixels gives 2 * 7 = 14 bytes; any other size
  // refuses the file.
  uLongf rawSize = static_cast<uLongf>(h) * (1 + w * 3);
  std::string raw(rawSize, '\0');
  if (uncompress(reinterpret_cast<Bytef*>(raw.data()), &rawSize,
                 reinterpret_cast<const Bytef*>(packed.data()),
                 static_cast<uLong>(packed.size())) != Z_OK ||
      rawSize != raw.size())
    return false;
  SetSize(static_cast<int>(w), static_cast<int>(h));
  for (uint32_t y = 0; y < h; ++y) {
    const char* row = raw.data() + static_cast<size_t>(y) * (1 + w * 3);
    // Only filter type 0, as SavePNG writes, is read.
    if (row[0] != 0) return false;
    for (uint32_t x = 0; x < w; ++x)
      SetPixel(static_cast<int>(x), static_cast<int>(y),
               ColorMatch(MakeColor(static_cast<uint8_t>(row[1 + 3 * x]),
                                    static_cast<uint8_t>(row[2 + 3 * x]),
                                    static_cast<uint8_t>(row[3 + 3 * x]))));
  }
  return true;
}
