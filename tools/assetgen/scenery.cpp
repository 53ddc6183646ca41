/*
 * Paints backdrop layers onto a TCanvas: scattered stars, a row of blocky buildings with lit
 * windows, glowing glass pieces made of square cells, and soft out-of-focus discs. The random
 * painters take every choice from the caller's TRandom. The same picture comes back only with the
 * same seed and the same calls in the same order with the same counts; any extra draw shifts every
 * later value. PaintGlassPiece uses no randomness. Opaque parts use Set, see-through parts Blend,
 * and light AddLight or Glow.
 */
#include "scenery.h"

#include <algorithm>
#include <cmath>

void PaintStars(TCanvas& canvas, TRandom& rng, int count, int y0, int y1, double brightness) {
  for (int i = 0; i < count; ++i) {
    const double fy = rng.Unit();
    const int x = rng.Below(canvas.Width());
    // fy is in [0, 1), and the power pushes it towards 0; fy = 0.5 lands at about 38% down the
    // band.
    const int y = y0 + static_cast<int>(std::pow(fy, 1.4) * (y1 - y0));  // denser near the top
    // The same fy drives the fade, so stars dim down to 30% at the bottom of the band.
    const double fade = 1.0 - fy * 0.7;
    const double level = rng.Range(0.25, 1.0) * brightness * fade;
    const TColorF tint = rng.Unit() < 0.3 ? ColF(255, 230, 200) : ColF(210, 225, 255);
    canvas.Blend(x, y, tint, level);
    // Only stars near the top of their brightness range can twinkle, each with a 35% chance.
    if (level > 0.75 * brightness && rng.Unit() < 0.35) {
      // A twinkle: a small soft cross.
      for (int k = 1; k <= 2; ++k) {
        // Arms reach 1 pixel at 55% of the star's level and 2 pixels at 22%.
        const double a = level * (k == 1 ? 0.55 : 0.22);
        canvas.Blend(x - k, y, tint, a);
        canvas.Blend(x + k, y, tint, a);
        canvas.Blend(x, y - k, tint, a);
        canvas.Blend(x, y + k, tint, a);
      }
    }
  }
}

void PaintSkyline(TCanvas& canvas, TRandom& rng, const TSkylineStyle& style) {
  // Starts up to 19 pixels left of the canvas, so the first building is not always flush with x =
  // 0.
  int x = -rng.Below(20);
  while (x < canvas.Width()) {
    // Both bounds are inclusive. If maxWidth is below minWidth, Below returns 0 and the width is
    // minWidth.
    const int w = style.minWidth + rng.Below(style.maxWidth - style.minWidth + 1);
    const int h = style.minHeight + rng.Below(style.maxHeight - style.minHeight + 1);
    const int top = style.baseY - h;
    const bool spire = rng.Unit() < 0.18;
    for (int yy = top; yy < style.baseY; ++yy)
      for (int xx = x; xx < x + w; ++xx) canvas.Set(xx, yy, style.body);
    // The edge colour goes only on the left side and the roof.
    for (int yy = top; yy < style.baseY; ++yy) canvas.Set(x, yy, style.edge);
    for (int xx = x; xx < x + w; ++xx) canvas.Set(xx, top, style.edge);
    if (spire) {
      const int sx = x + w / 2;
      // A one-pixel spire 18 pixels tall at the roof centre, with the red light one pixel above
      // it.
      for (int yy = top - 18; yy < top; ++yy) canvas.Set(sx, yy, style.body);
      canvas.Set(sx, top - 19, ColF(255, 80, 80));  // aircraft warning light
    }
    // Windows on a grid, some lit.
    for (int wy = top + 5; wy < style.baseY - 4; wy += 6)
      for (int wx = x + 4; wx < x + w - 4; wx += 5)
        if (rng.Unit() < style.litChance) {
          const double level = rng.Range(0.45, 1.0);
          canvas.Blend(wx, wy, style.window, level);
          canvas.Blend(wx + 1, wy, style.window, level);
          canvas.Blend(wx, wy + 1, style.window, level * 0.8);
          canvas.Blend(wx + 1, wy + 1, style.window, level * 0.8);
        }
    // Below(4) - 1 is -1..2, so neighbours overlap by a pixel or leave up to a 2-pixel gap.
    x += w + rng.Below(4) - 1;
  }
}

void PaintGlassPiece(TCanvas& canvas, double x, double y, double cell,
                     const std::vector<TCellOffset>& cells, TColorF colour, double alpha) {
  // Light-emitting glass: each cell adds its colour to what lies behind, with bright lit
  // rims on the top and left, darker rims on the bottom and right and a faint halo.
  const TColorF shine = LerpF(colour, ColF(255, 255, 255), 0.6);
  // All halos are drawn first, so every cell body adds on top of its neighbours' glow.
  for (const TCellOffset& c : cells)
    canvas.Glow(x + (c.col + 0.5) * cell, y + (c.row + 0.5) * cell, cell * 1.3, colour,
                0.1 * alpha);
  for (const TCellOffset& c : cells) {
    const double cx = x + (c.col + 0.5) * cell, cy = y + (c.row + 0.5) * cell;
    // Insetting by 1 leaves a 2-pixel seam between adjacent cells.
    const double half = cell / 2 - 1;
    // The rim is at least 2 pixels wide, otherwise 12% of the cell; a 24-pixel cell gets 2.88.
    const double rim = std::max(2.0, cell * 0.12);
    // Bounds reach a pixel past the rounded box so the soft edge is not cut off.
    const int x0 = static_cast<int>(cx - half) - 1, x1 = static_cast<int>(cx + half) + 2;
    const int y0 = static_cast<int>(cy - half) - 1, y1 = static_cast<int>(cy + half) + 2;
    for (int py = y0; py < y1; ++py)
      for (int px = x0; px < x1; ++px) {
        const double sx = px + 0.5 - cx, sy = py + 0.5 - cy;
        const double d = sdf::RoundBox(sx, sy, 0, 0, half, half, 2.0);
        const double cover = Clamp01(0.5 - d);
        if (cover <= 0) continue;
        if (-d < rim) {
          // sx + sy < 0 is the upper-left half of the cell.
          if (sx + sy < 0)
            canvas.AddLight(px, py, shine, 1.1 * alpha * cover);
          else
            canvas.Blend(px, py, LerpF(colour, ColF(0, 0, 0), 0.4), 0.5 * alpha * cover);
        } else {
          // Interior pixels near the top-left corner get an extra 0.2 of light.
          const double sheen = sx + sy < -half * 0.7 ? 0.2 : 0.0;
          canvas.AddLight(px, py, colour, (0.42 + sheen) * alpha * cover);
        }
      }
  }
}

void PaintBokeh(TCanvas& canvas, TRandom& rng, int count, double minRadius, double maxRadius,
                TColorF colour, double alpha) {
  for (int i = 0; i < count; ++i) {
    // Centres can fall anywhere on the canvas, so discs may hang over its edges.
    const double cx = rng.Range(0, canvas.Width()), cy = rng.Range(0, canvas.Height());
    const double r = rng.Range(minRadius, maxRadius);
    const double a = alpha * rng.Range(0.4, 1.0);
    canvas.PaintShape(
        static_cast<int>(cx - r - 3), static_cast<int>(cy - r - 3), static_cast<int>(cx + r + 4),
        static_cast<int>(cy + r + 4),
        [=](double x, double y) { return sdf::Circle(x, y, cx, cy, r); }, colour, a, 3.0);
    // A brighter rim, as out-of-focus lights have.
    canvas.PaintShape(
        static_cast<int>(cx - r - 3), static_cast<int>(cy - r - 3), static_cast<int>(cx + r + 4),
        static_cast<int>(cy + r + 4),
        [=](double x, double y) { return std::abs(sdf::Circle(x, y, cx, cy, r - 1.5)) - 1.0; },
        colour, a * 0.6, 1.5);
  }
}
