/*
 * Pixels sit row-major in pixels_. Set, Blend and AddLight drop out-of-range coordinates, and the
 * gradient, shape, glow and vignette painters work on the same buffer. Nothing clamps channels
 * while painting; only ToImage turns them into bytes, through Dither565.
 */
#include "canvas.h"

#include <algorithm>
#include <cmath>

TColorF LerpF(TColorF a, TColorF b, double t) {
  return TColorF{a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

// Empty stops give black. Positions before the first stop or after the last take that stop's
// colour. Between stops the local fraction is eased with SmoothStep: stops at 0.2 and 0.6 with pos
// 0.3 give t = 0.25. Two stops at one position give span 0 and t = 1, so the later colour.
TColorF SampleGradient(const TGradient& stops, double pos) {
  if (stops.empty()) return TColorF{};
  if (pos <= stops.front().first) return stops.front().second;
  for (size_t i = 1; i < stops.size(); ++i)
    if (pos <= stops[i].first) {
      const double span = stops[i].first - stops[i - 1].first;
      const double t = span > 0 ? (pos - stops[i - 1].first) / span : 1.0;
      return LerpF(stops[i - 1].second, stops[i].second, SmoothStep(0, 1, t));
    }
  return stops.back().second;
}

TCanvas::TCanvas(int width, int height, TColorF fill)
    : width_(width), height_(height), pixels_(static_cast<size_t>(width) * height, fill) {}

void TCanvas::Set(int x, int y, TColorF c) {
  if (Contains(x, y)) pixels_[Index(x, y)] = c;
}

void TCanvas::Blend(int x, int y, TColorF c, double alpha) {
  if (!Contains(x, y) || alpha <= 0) return;
  TColorF& p = pixels_[Index(x, y)];
  p = LerpF(p, c, std::min(alpha, 1.0));
}

void TCanvas::AddLight(int x, int y, TColorF c, double amount) {
  if (!Contains(x, y) || amount <= 0) return;
  TColorF& p = pixels_[Index(x, y)];
  p.r += c.r * amount;
  p.g += c.g * amount;
  p.b += c.b * amount;
}

void TCanvas::VerticalGradient(const TGradient& stops) {
  for (int y = 0; y < height_; ++y) {
    // Sampled at row centres: height 4 reads 0.125, 0.375, 0.625 and 0.875.
    const TColorF c = SampleGradient(stops, (y + 0.5) / height_);
    for (int x = 0; x < width_; ++x) pixels_[Index(x, y)] = c;
  }
}

void TCanvas::PaintShape(int x0, int y0, int x1, int y1, const TDistance& shape, TColorF colour,
                         double alpha, double softness) {
  x0 = std::max(x0, 0);
  y0 = std::max(y0, 0);
  x1 = std::min(x1, width_);
  y1 = std::min(y1, height_);
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) {
      // Coverage is 0.5 where the distance is 0. With softness 1 it reaches 1 at -0.5 and 0 at
      // +0.5.
      const double cover = Clamp01(0.5 - shape(x + 0.5, y + 0.5) / softness);
      if (cover > 0) Blend(x, y, colour, cover * alpha);
    }
}

void TCanvas::Glow(double cx, double cy, double radius, TColorF colour, double strength) {
  // One pixel of slack before and two after cover the truncation of the fractional bounds.
  const int x0 = static_cast<int>(cx - radius) - 1, x1 = static_cast<int>(cx + radius) + 2;
  const int y0 = static_cast<int>(cy - radius) - 1, y1 = static_cast<int>(cy + radius) + 2;
  for (int y = std::max(y0, 0); y < std::min(y1, height_); ++y)
    for (int x = std::max(x0, 0); x < std::min(x1, width_); ++x) {
      const double d = std::hypot(x + 0.5 - cx, y + 0.5 - cy) / radius;
      if (d >= 1) continue;
      // Quadratic falloff: halfway out to the radius gives a quarter of the strength.
      const double f = (1 - d) * (1 - d);
      AddLight(x, y, colour, f * strength);
    }
}

void TCanvas::Vignette(double strength) {
  const double cx = width_ / 2.0, cy = height_ / 2.0;
  for (int y = 0; y < height_; ++y)
    for (int x = 0; x < width_; ++x) {
      // Offsets are scaled by the half-size, so dx² + dy² is about 0 at the centre and about 2 at
      // the corners.
      const double dx = (x + 0.5 - cx) / cx, dy = (y + 0.5 - cy) / cy;
      const double k = 1.0 - strength * SmoothStep(0.35, 1.5, dx * dx + dy * dy);
      TColorF& p = pixels_[Index(x, y)];
      p = TColorF{p.r * k, p.g * k, p.b * k};
    }
}

TImage TCanvas::ToImage() const {
  TImage img(width_, height_, TRgb{});
  for (int y = 0; y < height_; ++y)
    for (int x = 0; x < width_; ++x) {
      const TColorF& p = pixels_[Index(x, y)];
      img.Set(x, y, Dither565(p.r, p.g, p.b, x, y));
    }
  return img;
}
