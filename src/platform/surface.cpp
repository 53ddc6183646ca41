/*
 * Keeps an RGB565 picture in a row-major vector and draws into it in software: fills, clipped
 * copies with an optional colour key, and scaled alpha-blended copies. Colours go in and out
 * through ColorMatch and PixelColor, and each drawing path clips against both surfaces before it
 * indexes pixels_.
 */
#include "platform/surface.h"

#include <algorithm>

void TSurface::SetSize(int width, int height) {
  width_ = std::max(0, width);
  height_ = std::max(0, height);
  // Negative sizes become 0, and resizing clears every pixel to 0.
  pixels_.assign(static_cast<size_t>(width_) * height_, 0);
}

uint16_t TSurface::ColorMatch(TColor c) {
  // Keeps the top 5, 6 and 5 bits of red, green and blue; e.g. (255, 128, 0) packs to 0xFC00.
  return static_cast<uint16_t>(((ColorR(c) >> 3) << 11) | ((ColorG(c) >> 2) << 5) |
                               (ColorB(c) >> 3));
}

TColor TSurface::PixelColor(uint16_t p) {
  // Spread the 5/6-bit channels over 8 bits so that white stays white.
  int r = (p >> 11) & 31, g = (p >> 5) & 63, b = p & 31;
  return MakeColor((r << 3) | (r >> 2), (g << 2) | (g >> 4), (b << 3) | (b >> 2));
}

void TSurface::Fill(TColor c) {
  std::fill(pixels_.begin(), pixels_.end(), ColorMatch(c));
}

void TSurface::FillRect(const TRect& r, TColor c) {
  int l = std::max(0, r.left), t = std::max(0, r.top);
  int rr = std::min(width_, r.right), b = std::min(height_, r.bottom);
  if (l >= rr || t >= b) return;
  uint16_t p = ColorMatch(c);
  for (int y = t; y < b; ++y) std::fill_n(&pixels_[static_cast<size_t>(y) * width_ + l], rr - l, p);
}

void TSurface::Draw(int x, int y, const TSurface& src, const TRect& srcRect, bool transparent) {
  // Clip the source rectangle to the source, then the destination to us.
  int sl = std::max(0, srcRect.left), st = std::max(0, srcRect.top);
  int sr = std::min(src.width_, srcRect.right), sb = std::min(src.height_, srcRect.bottom);
  // Whatever clipping cut off the source's left or top moves the destination by as much, e.g. a
  // srcRect.left of -3 moves x right by 3.
  x += sl - srcRect.left;
  y += st - srcRect.top;
  // A negative destination is trimmed from the source's start instead.
  if (x < 0) sl -= x, x = 0;
  if (y < 0) st -= y, y = 0;
  // Keeps only the part that fits right of x and below y.
  sr = std::min(sr, sl + (width_ - x));
  sb = std::min(sb, st + (height_ - y));
  if (sl >= sr || st >= sb) return;
  // The colour key is the source's transparent pixel, not this surface's.
  const uint16_t key = src.transparent_;
  for (int sy = st; sy < sb; ++sy) {
    const uint16_t* in = &src.pixels_[static_cast<size_t>(sy) * src.width_ + sl];
    uint16_t* out = &pixels_[static_cast<size_t>(y + sy - st) * width_ + x];
    if (!transparent) {
      std::copy_n(in, sr - sl, out);
    } else {
      for (int i = 0; i < sr - sl; ++i)
        if (in[i] != key) out[i] = in[i];
    }
  }
}

void TSurface::Draw(int x, int y, const TSurface& src, bool transparent) {
  Draw(x, y, src, TRect{0, 0, src.width_, src.height_}, transparent);
}

uint16_t Blend565(uint16_t under, uint16_t over, int alpha) {
  int ur = (under >> 11) & 31, ug = (under >> 5) & 63, ub = under & 31;
  int orr = (over >> 11) & 31, og = (over >> 5) & 63, ob = over & 31;
  // Each channel moves toward over by alpha/255 of the gap, rounded; e.g. red 0 under red 31 at
  // alpha 128 gives (31 * 128 + 127) / 255 = 16.
  int r = ur + ((orr - ur) * alpha + 127) / 255;
  int g = ug + ((og - ug) * alpha + 127) / 255;
  int b = ub + ((ob - ub) * alpha + 127) / 255;
  return static_cast<uint16_t>((r << 11) | (g << 5) | b);
}

void TSurface::StretchDrawAlpha(const TRect& dst, const TSurface& src, const TRect& srcRect,
                                int alpha) {
  alpha = std::clamp(alpha, 0, 255);
  if (alpha == 0 || dst.Width() <= 0 || dst.Height() <= 0 || srcRect.Width() <= 0 ||
      srcRect.Height() <= 0)
    return;
  const uint16_t key = src.transparent_;
  for (int y = std::max(0, dst.top); y < std::min(height_, dst.bottom); ++y) {
    // Picks the source row by scaling down, e.g. a 10-row source stretched to 20 rows reads source
    // row 3 for rows 6 and 7.
    int sy = srcRect.top + (y - dst.top) * srcRect.Height() / dst.Height();
    if (sy < 0 || sy >= src.height_) continue;
    for (int x = std::max(0, dst.left); x < std::min(width_, dst.right); ++x) {
      int sx = srcRect.left + (x - dst.left) * srcRect.Width() / dst.Width();
      if (sx < 0 || sx >= src.width_) continue;
      uint16_t p = src.Pixel(sx, sy);
      if (p == key) continue;
      uint16_t& o = pixels_[static_cast<size_t>(y) * width_ + x];
      // Full alpha copies the pixel without blending.
      o = alpha == 255 ? p : Blend565(o, p, alpha);
    }
  }
}
