// The crumbling-to-dust and blast-to-smoke animations, each five frames on a colour key.
#include <algorithm>
#include <cmath>

#include "block_patterns.h"
#include "paint.h"
#include "random.h"
#include "sprite_kit.h"

TImage PaintDust(int frame) {
  TImage img(kCell, kCell, kKeyBlue);
  // The generator is made afresh with the same seed on every call, so each chip keeps the same
  // life, jitter and speed in all five frames.
  TRandom rng(0xD057);
  // The cell is broken into 2x2 chips; every frame fewer survive, they drift apart, sink
  // and shrink, and their colour pales towards dust.
  const TRgb stone = Rgb(186, 178, 160);
  const double t = frame / 4.0;
  for (int cy = 0; cy < 8; ++cy)
    for (int cx = 0; cx < 8; ++cx) {
      // All four random draws happen before the skip below, so skipping a chip never shifts the
      // values that later chips receive.
      const double life = rng.Unit();
      const double jitterX = rng.Range(-1.0, 1.0), jitterY = rng.Range(-1.0, 1.0);
      const double speed = rng.Range(0.6, 1.4);
      const bool rim = cx == 0 || cy == 0 || cx == 7 || cy == 7;
      // In frame 0 only rim chips with life under 0.12 are gone. The threshold then rises by 0.22
      // per frame: 0.34 in frame 1 and 1.0 in frame 4.
      const double keep = frame == 0 ? (rim ? 0.12 : 0.0) : 0.12 + 0.22 * frame;
      if (life < keep) continue;
      const double ox = cx * 2 + 1.0 - 8.0, oy = cy * 2 + 1.0 - 8.0;
      // For example, in frame 2 with speed 1.0, spread is 2.1. A corner chip with offset -7 then
      // lands near x = 8 - 14.7, outside the cell, and is clipped.
      const double spread = 1.0 + 0.55 * frame * speed;
      const double px = 8.0 + ox * spread + jitterX * frame * 0.8;
      // The sink term grows with the square of the frame; in frame 2 at speed 1.0 it is 3.6
      // pixels.
      const double py = 8.0 + oy * spread + jitterY * frame * 0.6 + 0.9 * frame * frame * speed;
      double shade = 0.0;
      // In the first two frames, chips near the top-left are lightened and those near the
      // bottom-right darkened, so the whole cell still reads as lit.
      if (frame < 2) shade = cx + cy < 5 ? 0.3 : (cx + cy > 10 ? -0.3 : 0.0);
      TRgb col = Mix(Shade(stone, shade), Rgb(224, 218, 204), t);
      // Chips are 2 pixels wide in frames 0 and 1. In frame 2 only chips with life above 0.75 stay
      // that size; all others are single pixels.
      const int size = frame <= 1 ? 2 : (frame == 2 && life > 0.75 ? 2 : 1);
      const int x0 = static_cast<int>(std::floor(px - size / 2.0 + 0.5));
      const int y0 = static_cast<int>(std::floor(py - size / 2.0 + 0.5));
      for (int y = y0; y < y0 + size; ++y)
        for (int x = x0; x < x0 + size; ++x)
          if (x >= 0 && y >= 0 && x < kCell && y < kCell)
            img.Set(x, y, (y == y0 + size - 1 && size == 2) ? Shade(col, -0.25) : col);
    }
  if (frame == 0) {
    // Cracks running through the still-whole cell.
    const int crack[][2] = {{3, 2},  {4, 3},  {5, 4},  {5, 5},   {6, 6}, {7, 7}, {8, 7},
                            {9, 8},  {10, 9}, {11, 9}, {12, 10}, {7, 8}, {6, 9}, {6, 10},
                            {5, 11}, {9, 4},  {10, 3}, {11, 3},  {8, 5}};
    // The crack is drawn after the chips so it covers them.
    for (const auto& p : crack) img.Set(p[0], p[1], Rgb(92, 84, 72));
  }
  return img;
}

namespace {

TRgb FireColour(double heat) {
  if (heat > 0.85) return Rgb(255, 255, 236);
  if (heat > 0.65) return Rgb(255, 232, 110);
  if (heat > 0.45) return Rgb(255, 168, 40);
  if (heat > 0.25) return Rgb(234, 90, 24);
  return Rgb(160, 36, 20);
}

// A smoke puff: a round cloud shaded from the top-left, its heat leaving orange embers.
void PaintPuff(TImage& img, double cx, double cy, double r, TRgb smoke, double ember) {
  for (int y = 0; y < kCell; ++y)
    for (int x = 0; x < kCell; ++x) {
      const double dx = x + 0.5 - cx, dy = y + 0.5 - cy, d = std::hypot(dx, dy);
      if (d > r) continue;
      // Light comes from the top-left: pixels up and left of the centre have negative dx+dy and
      // are lightened.
      const double light = -(dx + dy) / (r * 1.6);
      TRgb col = Shade(smoke, light > 0.25 ? 0.3 : light < -0.3 ? -0.3 : 0.0);
      if (d > r - 0.9) col = Shade(smoke, -0.45);
      // An ember factor of 0.45 paints the inner 45% of the radius orange, with a yellow core
      // inside half of that.
      if (ember > 0 && d < r * ember)
        col = d < r * ember * 0.5 ? Rgb(255, 200, 80) : Rgb(236, 110, 36);
      img.Set(x, y, col);
    }
}

}  // namespace

TImage PaintBlast(int frame) {
  TImage img(kCell, kCell, kKeyBlue);
  if (frame == 0) {
    // White-hot star burst.
    for (int y = 0; y < kCell; ++y)
      for (int x = 0; x < kCell; ++x) {
        const double dx = x + 0.5 - 8, dy = y + 0.5 - 8, d = std::hypot(dx, dy);
        const double a = std::atan2(dy, dx);
        // The cube of the cosine of 8a gives eight sharp spikes; reach runs from 4.2 between them
        // to 8.0 at their tips.
        const double spike = std::pow(0.5 + 0.5 * std::cos(8 * a), 3.0);
        const double reach = 4.2 + 3.8 * spike;
        if (d > reach) continue;
        // Heat falls from 1.05 at the centre to 0.25 at the reach, so the edge gets the darkest
        // red.
        img.Set(x, y, FireColour(1.05 - d / reach * 0.8));
      }
    return img;
  }
  if (frame == 1) {
    // Orange fireball with a ragged rim.
    TRandom rng(0xB1A5);
    double bumps[12];
    for (double& b : bumps) b = rng.Range(-0.9, 0.9);
    for (int y = 0; y < kCell; ++y)
      for (int x = 0; x < kCell; ++x) {
        const double dx = x + 0.5 - 8, dy = y + 0.5 - 8, d = std::hypot(dx, dy);
        // Adding pi shifts the angle into 0..2pi; the % 12 keeps an angle of exactly 2pi in sector
        // 0.
        const double a = std::atan2(dy, dx) + M_PI;
        const int sector = static_cast<int>(a / (2 * M_PI) * 12) % 12;
        // The reach is 6.9 ± 0.9, so the rim wavers between 6.0 and 7.8 pixels, one random bump
        // per 30-degree sector.
        const double reach = 6.9 + bumps[sector];
        if (d > reach) continue;
        img.Set(x, y, d > reach - 1 ? Rgb(150, 34, 16) : FireColour(0.9 - d / reach * 0.7));
      }
    return img;
  }
  if (frame == 2) {
    PaintPuff(img, 5.5, 9.5, 4.6, Rgb(120, 112, 108), 0.45);
    PaintPuff(img, 10.5, 9.0, 4.4, Rgb(120, 112, 108), 0.4);
    PaintPuff(img, 8.0, 5.2, 4.4, Rgb(128, 120, 116), 0.35);
    return img;
  }
  if (frame == 3) {
    PaintPuff(img, 4.0, 10.5, 3.6, Rgb(150, 148, 146), 0);
    PaintPuff(img, 11.5, 10.0, 3.6, Rgb(150, 148, 146), 0);
    PaintPuff(img, 8.0, 4.5, 3.9, Rgb(156, 154, 152), 0.18);
    return img;
  }
  // Fading wisps: the last puffs thinned out with a checker of holes.
  PaintPuff(img, 3.8, 11.0, 2.8, Rgb(184, 184, 186), 0);
  PaintPuff(img, 12.2, 10.0, 2.6, Rgb(184, 184, 186), 0);
  PaintPuff(img, 8.0, 3.4, 3.0, Rgb(190, 190, 192), 0);
  // Clearing every pixel where x+y is even removes half the smoke in a checkerboard.
  for (int y = 0; y < kCell; ++y)
    for (int x = 0; x < kCell; ++x)
      if ((x + y) % 2 == 0) img.Set(x, y, kKeyBlue);
  return img;
}
