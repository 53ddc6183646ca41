// Plain cells, crosses, the metal field frame and the glowing field-clear capsule.
#include <algorithm>
#include <array>
#include <cmath>

#include "block_patterns.h"
#include "paint.h"
#include "sprite_kit.h"

TImage PaintColourBlock(TRgb base) {
  return BevelBlock(base);
}

TImage PaintFlatRed() {
  return TImage(kCell, kCell, Rgb(208, 24, 32));
}

TImage PaintGreyedBlock() {
  return BevelBlock(Rgb(62, 62, 72));
}

TImage PaintDarkBlock() {
  // Darker than the greyed block, with a faint cool outline so it still reads as a block.
  TImage img(kCell, kCell, Rgb(20, 20, 26));
  const TRgb line = Rgb(78, 82, 100);
  for (int i = 0; i < kCell; ++i) {
    img.Set(i, 0, line);
    img.Set(0, i, line);
    img.Set(i, 15, Rgb(44, 46, 58));
    img.Set(15, i, Rgb(44, 46, 58));
  }
  for (int i = 1; i < 15; ++i) {
    img.Set(i, 1, Rgb(36, 36, 46));
    img.Set(1, i, Rgb(36, 36, 46));
  }
  img.Set(3, 3, Rgb(60, 62, 78));
  return img;
}

TImage PaintCrossBlock(TRgb base) {
  TImage img = BevelBlock(base);
  auto inPlus = [](int x, int y) {
    return (x >= 6 && x <= 9 && y >= 4 && y <= 11) || (y >= 6 && y <= 9 && x >= 4 && x <= 11);
  };
  const TRgb edge = Shade(base, -0.6);
  for (int y = 2; y < 14; ++y)
    for (int x = 2; x < 14; ++x) {
      if (inPlus(x, y)) {
        const bool lit = !inPlus(x - 1, y) || !inPlus(x, y - 1);
        const bool shaded = !inPlus(x + 1, y) || !inPlus(x, y + 1);
        img.Set(x, y, lit ? Rgb(255, 255, 255) : shaded ? Shade(base, 0.55) : Shade(base, 0.8));
        continue;
      }
      bool touches = false;
      for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) touches = touches || inPlus(x + dx, y + dy);
      if (touches) img.Set(x, y, edge);
    }
  return img;
}

namespace {

// Cross-section of the frame rail from one outer edge to the other: a polished blue tube
// with a bright ridge either side of a shallow centre groove.
TRgb RailProfile(int t) {
  static constexpr std::array<TRgb, 8> kHalf = {
      Rgb(10, 16, 52),    Rgb(38, 60, 140),   Rgb(70, 106, 206), Rgb(122, 164, 244),
      Rgb(190, 218, 255), Rgb(120, 160, 240), Rgb(76, 112, 212), Rgb(50, 80, 170)};
  return kHalf[t < 8 ? t : 15 - t];
}

// Rail pixel at distance `across` from the outer edge and `along` the rail; a plate joint
// every cell keeps the long walls from looking like plastic.
TRgb RailPixel(int across, int along) {
  const TRgb c = RailProfile(across);
  if (across == 0 || across == 15) return c;
  if (along == 0) return Shade(c, -0.35);
  if (along == 1) return Shade(c, 0.18);
  return c;
}

void PaintBolt(TImage& img, double cx, double cy) {
  for (int y = 0; y < kCell; ++y)
    for (int x = 0; x < kCell; ++x) {
      const double dx = x + 0.5 - cx, dy = y + 0.5 - cy;
      const double d = std::hypot(dx, dy);
      if (d > 3.3) continue;
      if (d > 2.4) {
        img.Set(x, y, Rgb(20, 26, 60));
      } else {
        const double light = -(dx + dy) / 3.4;  // lit from the top-left
        img.Set(x, y, Shade(Rgb(150, 160, 190), light > 0.3 ? 0.6 : light < -0.3 ? -0.45 : 0.0));
      }
    }
}

}  // namespace

TImage PaintFramePiece(TFramePiece piece) {
  TImage img(kCell, kCell, kKeyBlue);
  for (int y = 0; y < kCell; ++y)
    for (int x = 0; x < kCell; ++x) {
      TRgb c;
      switch (piece) {
        case TFramePiece::fpHorizontal:
          c = RailPixel(y, x);
          break;
        case TFramePiece::fpVertical:
          c = RailPixel(x, y);
          break;
        case TFramePiece::fpTopLeft:
          c = y < x ? RailProfile(y) : RailProfile(x);
          break;
        case TFramePiece::fpTopRight:
          c = y < 15 - x ? RailProfile(y) : RailProfile(x);
          break;
        case TFramePiece::fpBottomLeft:
          c = 15 - y < x ? RailProfile(y) : RailProfile(x);
          break;
        case TFramePiece::fpBottomRight:
          c = 15 - y < 15 - x ? RailProfile(y) : RailProfile(x);
          break;
      }
      img.Set(x, y, c);
    }
  if (piece != TFramePiece::fpHorizontal && piece != TFramePiece::fpVertical)
    PaintBolt(img, 8.0, 8.0);
  return img;
}

TImage PaintCapsulePiece(TCapsulePiece piece) {
  // Profile from the top of the bar to its bottom: a white-hot core in a cyan glass tube.
  static constexpr std::array<TRgb, 12> kProfile = {
      Rgb(30, 70, 150),   Rgb(20, 110, 190),  Rgb(110, 220, 255), Rgb(210, 250, 255),
      Rgb(255, 255, 255), Rgb(240, 255, 255), Rgb(170, 240, 255), Rgb(90, 200, 250),
      Rgb(50, 160, 235),  Rgb(40, 120, 215),  Rgb(20, 80, 170),   Rgb(30, 60, 130)};
  TImage img(kCell, kCell, kKeyBlue);
  const double top = 2.0, bottom = 14.0, radius = (bottom - top) / 2, cy = (top + bottom) / 2;
  for (int y = 0; y < kCell; ++y)
    for (int x = 0; x < kCell; ++x) {
      const double px = x + 0.5, py = y + 0.5;
      double inside = py > top && py < bottom ? 1.0 : -1.0;
      double endDx = 0;  // how far into a rounded end the pixel lies
      if (piece == TCapsulePiece::cpLeft && px < 2 + radius) endDx = 2 + radius - px;
      if (piece == TCapsulePiece::cpRight && px > 14 - radius) endDx = px - (14 - radius);
      if (endDx > 0) inside = std::hypot(endDx, py - cy) < radius ? 1.0 : -1.0;
      if (inside < 0) continue;
      int row = std::clamp(y - 2, 0, 11);
      if (endDx > 0) {
        // Squeeze the profile towards the centre line where the end rounds off.
        const double half = std::sqrt(std::max(radius * radius - endDx * endDx, 0.01));
        const double v = (py - cy) / half;  // -1..1 across the remaining height
        row = std::clamp(static_cast<int>(std::floor((v + 1) / 2 * 12)), 0, 11);
        const double edge = radius - std::hypot(endDx, py - cy);
        if (edge < 1.0) {
          img.Set(x, y, kProfile[0]);
          continue;
        }
      }
      img.Set(x, y, kProfile[row]);
    }
  return img;
}
