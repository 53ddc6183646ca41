// Colour arithmetic and anti-aliased shape painting on a TImage. Shapes are given as signed
// distance functions (negative inside), which makes soft edges, outlines and bevels easy.
#pragma once
#include <functional>
#include <vector>

#include "image.h"

using TDistance = std::function<double(double x, double y)>;

TRgb Mix(TRgb a, TRgb b, double t);  // t = 0 gives a, t = 1 gives b
// amount > 0 moves towards white, amount < 0 towards black (-1..1).
TRgb Shade(TRgb c, double amount);
// The nearest colour the 16-bit RGB565 display shows exactly as given.
TRgb Snap565(TRgb c);
// Ordered-dithered RGB565 colour for channel values 0..255 at pixel (x, y), so smooth
// gradients do not band on the 16-bit display.
TRgb Dither565(double r, double g, double b, int x, int y);
TRgb Dither565(TRgb c, int x, int y);
double Clamp01(double v);
double SmoothStep(double e0, double e1, double v);

namespace sdf {
double Circle(double x, double y, double cx, double cy, double r);
double Ellipse(double x, double y, double cx, double cy, double rx, double ry);
double Box(double x, double y, double cx, double cy, double hw, double hh);
double RoundBox(double x, double y, double cx, double cy, double hw, double hh, double radius);
struct TPoint {
  double x = 0, y = 0;
};
// Signed distance to a closed polygon (any winding, may be concave).
double Polygon(double x, double y, const std::vector<TPoint>& points);
// Distance from the segment a-b (a stroke of width w is Segment(...) - w / 2).
double Segment(double x, double y, double ax, double ay, double bx, double by);
}  // namespace sdf

// Blends colour over every pixel of the rectangle [x0, x1) x [y0, y1) by the shape's coverage
// (distance sampled at pixel centres, one pixel of soft edge) times alpha.
void PaintShape(TImage& img, int x0, int y0, int x1, int y1, const TDistance& shape, TRgb colour,
                double alpha = 1.0);
// Sets every pixel whose centre lies inside the shape: hard edges for sprites on a colour key.
void FillShapeHard(TImage& img, int x0, int y0, int x1, int y1, const TDistance& shape,
                   TRgb colour);
