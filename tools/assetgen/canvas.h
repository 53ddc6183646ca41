// A floating-point painting surface for the large background pictures: soft shapes, glows and
// gradients are mixed at full precision and only dithered down to 16-bit colour at the end.
#pragma once
#include <utility>
#include <vector>

#include "image.h"
#include "paint.h"

struct TColorF {
  double r = 0, g = 0, b = 0;
};

constexpr TColorF ColF(int r, int g, int b) {
  return TColorF{double(r), double(g), double(b)};
}
TColorF LerpF(TColorF a, TColorF b, double t);

// Colour stops (position, colour), positions rising.
using TGradient = std::vector<std::pair<double, TColorF>>;
TColorF SampleGradient(const TGradient& stops, double pos);

class TCanvas {
 public:
  TCanvas(int width, int height, TColorF fill);

  int Width() const { return width_; }
  int Height() const { return height_; }
  TColorF Get(int x, int y) const { return pixels_[Index(x, y)]; }
  void Set(int x, int y, TColorF c);
  void Blend(int x, int y, TColorF c, double alpha);
  // Adds light: c times amount, the way a glow brightens what is under it.
  void AddLight(int x, int y, TColorF c, double amount);

  // Fills every row with the gradient sampled at y / height.
  void VerticalGradient(const TGradient& stops);
  // Blends the shape over [x0, x1) x [y0, y1) with an edge `softness` pixels wide.
  void PaintShape(int x0, int y0, int x1, int y1, const TDistance& shape, TColorF colour,
                  double alpha, double softness = 1.0);
  // A round glow with smooth falloff to nothing at `radius`.
  void Glow(double cx, double cy, double radius, TColorF colour, double strength);
  // Multiplies the brightness towards the corners (strength 0..1).
  void Vignette(double strength);

  // The picture in 16-bit-friendly colours (ordered dithering).
  TImage ToImage() const;

 private:
  size_t Index(int x, int y) const { return static_cast<size_t>(y) * width_ + x; }
  bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }

  int width_, height_;
  std::vector<TColorF> pixels_;
};
