/*
 * Converts colours to the values an RGB565 display can show, either by rounding to the nearest
 * level or by ordered dithering with a 4x4 Bayer matrix. It also provides signed distance
 * functions for circles, ellipses, boxes, segments and polygons. PaintShape and FillShapeHard turn
 * any such distance into pixels: one blends by anti-aliased coverage, the other sets the pixels
 * whose centre lies inside.
 */
#include "paint.h"

#include <algorithm>
#include <cmath>

namespace {

uint8_t ToByte(double v) {
  // Clamping before rounding makes out-of-range values saturate at 0 or 255 instead of wrapping.
  return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0, 255.0)));
}

// 4x4 Bayer thresholds in (0, 1).
double BayerThreshold(int x, int y) {
  static constexpr int kBayer[4][4] = {
      {0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
  // Masking with 3 tiles the matrix every 4 pixels. The + 0.5 keeps thresholds between 1/32 and
  // 31/32.
  return (kBayer[y & 3][x & 3] + 0.5) / 16.0;
}

uint8_t DitherChannel(double v, int levels, double threshold) {
  const double scaled = std::clamp(v, 0.0, 255.0) * (levels - 1) / 255.0;
  // Rounds up when the fractional part plus the threshold reaches 1. A value 0.4 of the way
  // between levels rounds up only where the threshold is at least 0.6, which is 6 of the 16 cells,
  // so the average stays close.
  int q = static_cast<int>(std::floor(scaled + threshold));
  q = std::clamp(q, 0, levels - 1);
  // Widens back to 8 bits by copying the top bits into the low bits, so 5-bit 31 becomes 255,
  // 6-bit 63 becomes 255, and 0 stays 0.
  return levels == 32 ? static_cast<uint8_t>((q << 3) | (q >> 2))
                      : static_cast<uint8_t>((q << 2) | (q >> 4));
}

}  // namespace

TRgb Mix(TRgb a, TRgb b, double t) {
  return TRgb{ToByte(a.r + (b.r - a.r) * t), ToByte(a.g + (b.g - a.g) * t),
              ToByte(a.b + (b.b - a.b) * t)};
}

TRgb Shade(TRgb c, double amount) {
  return amount >= 0 ? Mix(c, Rgb(255, 255, 255), amount) : Mix(c, Rgb(0, 0, 0), -amount);
}

TRgb Snap565(TRgb c) {
  auto snap = [](uint8_t v, int levels) {
    // Nearest level, then widened. Example: 128 on the 5-bit scale gives 15.56, rounded to 16,
    // which becomes 128 | 4 = 132.
    const int q = static_cast<int>(std::lround(v * (levels - 1) / 255.0));
    return levels == 32 ? static_cast<uint8_t>((q << 3) | (q >> 2))
                        : static_cast<uint8_t>((q << 2) | (q >> 4));
  };
  return TRgb{snap(c.r, 32), snap(c.g, 64), snap(c.b, 32)};
}

TRgb Dither565(double r, double g, double b, int x, int y) {
  const double t = BayerThreshold(x, y);
  return TRgb{DitherChannel(r, 32, t), DitherChannel(g, 64, t), DitherChannel(b, 32, t)};
}

TRgb Dither565(TRgb c, int x, int y) {
  return Dither565(c.r, c.g, c.b, x, y);
}

double Clamp01(double v) {
  return std::clamp(v, 0.0, 1.0);
}

double SmoothStep(double e0, double e1, double v) {
  const double t = Clamp01((v - e0) / (e1 - e0));
  return t * t * (3 - 2 * t);
}

namespace sdf {

double Circle(double x, double y, double cx, double cy, double r) {
  return std::hypot(x - cx, y - cy) - r;
}

double Ellipse(double x, double y, double cx, double cy, double rx, double ry) {
  // Scaled circle distance: exact enough for the small, round shapes painted here.
  const double k = std::hypot((x - cx) / rx, (y - cy) / ry);
  // (k - 1) is zero on the outline; multiplying by the smaller radius turns it into roughly pixel
  // units.
  return (k - 1.0) * std::min(rx, ry);
}

double Box(double x, double y, double cx, double cy, double hw, double hh) {
  const double dx = std::abs(x - cx) - hw, dy = std::abs(y - cy) - hh;
  // Outside, this is the Euclidean distance to the nearest edge or corner; inside, it is minus the
  // distance to the nearest edge.
  return std::hypot(std::max(dx, 0.0), std::max(dy, 0.0)) + std::min(std::max(dx, dy), 0.0);
}

double RoundBox(double x, double y, double cx, double cy, double hw, double hh, double radius) {
  // Shrinks the box by the radius, then grows the distance back by it, so the outer size stays the
  // same and the corners come out round.
  return Box(x, y, cx, cy, hw - radius, hh - radius) - radius;
}

double Segment(double x, double y, double ax, double ay, double bx, double by) {
  const double px = x - ax, py = y - ay, dx = bx - ax, dy = by - ay;
  const double len2 = dx * dx + dy * dy;
  // The projection onto the line is clamped to the segment; a zero-length segment measures from
  // point a.
  const double h = len2 > 0 ? std::clamp((px * dx + py * dy) / len2, 0.0, 1.0) : 0.0;
  return std::hypot(px - dx * h, py - dy * h);
}

double Polygon(double x, double y, const std::vector<TPoint>& points) {
  const size_t n = points.size();
  // With fewer than 3 points, the query point counts as far outside.
  if (n < 3) return 1e9;
  double best = 1e18;
  bool inside = false;
  for (size_t i = 0, j = n - 1; i < n; j = i++) {
    const TPoint& a = points[i];
    const TPoint& b = points[j];
    best = std::min(best, Segment(x, y, a.x, a.y, b.x, b.y));
    // Even-odd crossing test with a ray to the right. The strict test on y counts a shared vertex
    // once and skips horizontal edges, which also keeps the division from being by zero.
    if ((a.y > y) != (b.y > y) && x < (b.x - a.x) * (y - a.y) / (b.y - a.y) + a.x) inside = !inside;
  }
  return inside ? -best : best;
}

}  // namespace sdf

void PaintShape(TImage& img, int x0, int y0, int x1, int y1, const TDistance& shape, TRgb colour,
                double alpha) {
  x0 = std::max(x0, 0);
  y0 = std::max(y0, 0);
  x1 = std::min(x1, img.Width());
  y1 = std::min(y1, img.Height());
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) {
      // Gives a one-pixel ramp: d = -0.5 is fully covered, d = 0.5 is not covered, and a centre
      // exactly on the edge gets half.
      const double cover = Clamp01(0.5 - shape(x + 0.5, y + 0.5));
      if (cover > 0) img.Blend(x, y, colour, cover * alpha);
    }
}

void FillShapeHard(TImage& img, int x0, int y0, int x1, int y1, const TDistance& shape,
                   TRgb colour) {
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x)
      if (shape(x + 0.5, y + 0.5) <= 0) img.Set(x, y, colour);
}
