/*
 * Pixels are stored row-major. Set ignores writes outside the picture, so FillRect and Paste clip
 * by going through it, while Get does no bounds check. Crop leaves any area outside the source
 * black.
 */
#include "image.h"

#include <algorithm>
#include <cmath>

TImage::TImage(int width, int height, TRgb fill)
    : width_(width), height_(height), pixels_(static_cast<size_t>(width) * height, fill) {}

void TImage::Set(int x, int y, TRgb c) {
  if (Contains(x, y)) pixels_[Index(x, y)] = c;
}

void TImage::Blend(int x, int y, TRgb c, double alpha) {
  if (!Contains(x, y) || alpha <= 0.0) return;
  // An opacity above 1 counts as 1; zero or less leaves the pixel alone.
  alpha = std::min(alpha, 1.0);
  TRgb& p = pixels_[Index(x, y)];
  auto mix = [alpha](uint8_t under, uint8_t over) {
    // Each channel is rounded on its own: under 100, over 200 and alpha 0.25 give 125.
    return static_cast<uint8_t>(std::lround(under + (over - under) * alpha));
  };
  p = TRgb{mix(p.r, c.r), mix(p.g, c.g), mix(p.b, c.b)};
}

void TImage::FillRect(int x, int y, int w, int h, TRgb c) {
  for (int yy = y; yy < y + h; ++yy)
    for (int xx = x; xx < x + w; ++xx) Set(xx, yy, c);
}

void TImage::Paste(const TImage& src, int x, int y) {
  for (int yy = 0; yy < src.Height(); ++yy)
    for (int xx = 0; xx < src.Width(); ++xx) Set(x + xx, y + yy, src.Get(xx, yy));
}

TImage TImage::Crop(int sx, int sy, int w, int h) const {
  TImage out(w, h, TRgb{});
  for (int yy = 0; yy < h; ++yy)
    for (int xx = 0; xx < w; ++xx)
      if (Contains(sx + xx, sy + yy)) out.Set(xx, yy, Get(sx + xx, sy + yy));
  return out;
}
