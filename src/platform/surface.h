// A 16-bit (RGB565) picture: the back buffer, the background layers and the
// image sheets are all surfaces. Pixels live in memory, so everything drawn
// can be inspected and saved without a window.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/color.h"

struct TRect {
  int left = 0, top = 0, right = 0, bottom = 0;
  int Width() const { return right - left; }
  int Height() const { return bottom - top; }
};

inline TRect Bounds(int x, int y, int w, int h) { return TRect{x, y, x + w, y + h}; }

class TSurface {
 public:
  TSurface() = default;
  TSurface(int width, int height) { SetSize(width, height); }

  void SetSize(int width, int height);
  int Width() const { return width_; }
  int Height() const { return height_; }

  // The 16-bit pixel value of a colour, and back.
  static uint16_t ColorMatch(TColor c);
  static TColor PixelColor(uint16_t p);

  void Fill(TColor c);
  void FillRect(const TRect& r, TColor c);  // clipped; right and bottom exclusive

  // Pixels equal to the transparent colour are left out by transparent copies.
  void SetTransparentColor(TColor c) { transparent_ = ColorMatch(c); }
  uint16_t TransparentPixel() const { return transparent_; }

  // Copy a rectangle of src to (x, y), clipped to both surfaces.
  void Draw(int x, int y, const TSurface& src, const TRect& srcRect, bool transparent);
  void Draw(int x, int y, const TSurface& src, bool transparent);
  // Scale srcRect of src into dst, leaving out src's transparent colour and
  // blending the rest with alpha 0..255.
  void StretchDrawAlpha(const TRect& dst, const TSurface& src, const TRect& srcRect, int alpha);
  // Draw src turned about its own centre by `turn` steps of a 256-step full turn
  // (counter-clockwise), with its centre at (cx, cy), transparent colour left
  // out and the rest blended with alpha 0..255.
  void RotateDrawAlpha(int cx, int cy, const TSurface& src, int turn, int alpha);

  // Loads a BMP file (any bit depth SDL reads), resizing the surface to it.
  // Returns false and leaves the surface unchanged when the file is missing or bad.
  bool LoadFromBMP(const std::string& path);
  bool SavePNG(const std::string& path) const;
  // Reads back a PNG this program wrote (8-bit RGB, unfiltered rows).
  // Returns false and leaves the surface unchanged for anything else.
  bool LoadPNG(const std::string& path);

  uint16_t* Pixels() { return pixels_.data(); }
  const uint16_t* Pixels() const { return pixels_.data(); }
  uint16_t Pixel(int x, int y) const { return pixels_[static_cast<size_t>(y) * width_ + x]; }
  void SetPixel(int x, int y, uint16_t p) { pixels_[static_cast<size_t>(y) * width_ + x] = p; }
  bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }

 private:
  int width_ = 0, height_ = 0;
  uint16_t transparent_ = 0;
  std::vector<uint16_t> pixels_;
};

// Mixes `over` into `under` (both RGB565) with alpha 0..255.
uint16_t Blend565(uint16_t under, uint16_t over, int alpha);
