// The picture backgrounds: the title's night sea, the dusk city and the sea floor.
#include <algorithm>
#include <cmath>

#include "backgrounds.h"
#include "canvas.h"
#include "scenery.h"

namespace {

// For each column, a centre line wanders around the middle of top..bottom. At x=0 it is 105 +
// 14·sin(1) ≈ 116.8. A curtain factor between 0.1 and 1.0 sets that column's strength, and rows
// from top-80 to bottom+29 are lit.
void PaintAurora(TCanvas& c, int top, int bottom) {
  for (int x = 0; x < c.Width(); ++x) {
    const double centre =
        (top + bottom) / 2.0 + 34 * std::sin(x / 110.0) + 14 * std::sin(x / 37.0 + 1);
    const double curtain = 0.55 + 0.45 * std::sin(x / 19.0 + 2 * std::sin(x / 71.0));
    for (int y = top - 80; y < bottom + 30; ++y) {
      const double dy = y - centre;
      // The light falls off slowly above the centre (spread 38) and sharply below it (spread 9),
      // so each curtain hangs down to a crisp lower hem.
      const double fall =
          dy < 0 ? std::exp(-dy * dy / (2 * 38.0 * 38.0)) : std::exp(-dy * dy / (2 * 9.0 * 9.0));
      // Colour shifts from green at the centre towards violet by 70 pixels above it; below the
      // centre -dy is negative and clamps to pure green.
      const TColorF col = LerpF(ColF(60, 230, 170), ColF(150, 80, 230), Clamp01(-dy / 70.0));
      c.AddLight(x, y, col, fall * curtain * 0.28);
    }
  }
}

void PaintMoon(TCanvas& c, double cx, double cy, double r) {
  // The glow reaches 3.2 radii, so for r=44 it spreads about 141 pixels around the disc painted
  // next.
  c.Glow(cx, cy, r * 3.2, ColF(120, 130, 200), 0.35);
  const TColorF pale = ColF(246, 240, 222);
  c.PaintShape(
      static_cast<int>(cx - r - 2), static_cast<int>(cy - r - 2), static_cast<int>(cx + r + 3),
      static_cast<int>(cy + r + 3),
      [=](double x, double y) { return sdf::Circle(x, y, cx, cy, r); }, pale, 1.0);
  // Maria and craters, then the shaded limb.
  const double spots[][3] = {{-14, -10, 12}, {10, 6, 15}, {-6, 18, 8}, {18, -16, 6}, {-22, 10, 5}};
  for (const auto& s : spots)
    c.PaintShape(
        static_cast<int>(cx - r), static_cast<int>(cy - r), static_cast<int>(cx + r + 1),
        static_cast<int>(cy + r + 1),
        [=](double x, double y) {
          // Taking the larger of the two distances intersects the spot with the moon disc, so a
          // spot near the limb is cut off at the moon's edge.
          return std::max(sdf::Circle(x, y, cx + s[0], cy + s[1], s[2]),
                          sdf::Circle(x, y, cx, cy, r));
        },
        ColF(200, 196, 186), 0.55, 3.0);
  c.PaintShape(
      static_cast<int>(cx - r), static_cast<int>(cy - r), static_cast<int>(cx + r + 1),
      static_cast<int>(cy + r + 1),
      [=](double x, double y) {
        // The disc minus a larger circle shifted up and left leaves a crescent on the lower-right
        // side, which is darkened as the shaded limb.
        return std::max(sdf::Circle(x, y, cx, cy, r),
                        -sdf::Circle(x, y, cx - r * 0.35, cy - r * 0.3, r * 1.1));
      },
      ColF(120, 120, 150), 0.5, 6.0);
}

}  // namespace

TImage MakeTitleBackground() {
  constexpr int kHorizon = 366;
  TCanvas c(kBackgroundWidth, kBackgroundHeight, TColorF{});
  // Two stops 0.001 apart at the horizon (366/480 = 0.7625) give a hard edge: the sky ends in warm
  // pink and the sea starts dark violet just below.
  c.VerticalGradient({{0.0, ColF(4, 4, 22)},
                      {0.35, ColF(14, 12, 54)},
                      {0.55, ColF(30, 22, 84)},
                      {0.70, ColF(92, 40, 112)},
                      {kHorizon / 480.0, ColF(214, 104, 112)},
                      {kHorizon / 480.0 + 0.001, ColF(60, 30, 84)},
                      {1.0, ColF(6, 6, 26)}});
  TRandom rng(0x7171E);
  PaintStars(c, rng, 420, 0, 330, 1.0);
  PaintAurora(c, 60, 150);
  PaintMoon(c, 528, 108, 44);
  // Block pieces drifting through the sky, kept clear of the lettering band.
  PaintGlassPiece(c, 36, 36, 26, {{0, 0}, {1, 0}, {2, 0}, {1, 1}}, ColF(80, 200, 255), 0.95);
  PaintGlassPiece(c, 168, 118, 16, {{0, 0}, {1, 0}, {0, 1}, {1, 1}}, ColF(255, 214, 80), 0.8);
  PaintGlassPiece(c, 404, 40, 14, {{0, 0}, {0, 1}, {1, 1}, {1, 2}}, ColF(120, 255, 140), 0.75);
  PaintGlassPiece(c, 592, 196, 18, {{0, 0}, {0, 1}, {0, 2}, {0, 3}}, ColF(255, 90, 120), 0.85);
  PaintGlassPiece(c, 24, 296, 18, {{0, 0}, {1, 0}, {1, 1}, {2, 1}}, ColF(240, 120, 255), 0.8);
  // Distant city on the horizon.
  TSkylineStyle city;
  city.baseY = kHorizon;
  city.minHeight = 4;
  city.maxHeight = 26;
  city.minWidth = 10;
  city.maxWidth = 34;
  city.body = ColF(26, 14, 44);
  city.edge = ColF(70, 36, 80);
  city.window = ColF(255, 210, 130);
  city.litChance = 0.35;
  PaintSkyline(c, rng, city);
  // The sea reflects the horizon glow in broken horizontal glints.
  for (int y = kHorizon + 2; y < c.Height(); ++y) {
    // Depth runs from 2/114 ≈ 0.02 on the first sea row to 113/114 on the last. Deeper rows get
    // longer glint wavelengths and weaker light.
    const double depth = (y - kHorizon) / double(c.Height() - kHorizon);
    for (int x = 0; x < c.Width(); ++x) {
      const double wave =
          std::sin(x / (7.0 + depth * 30) + y * 1.7) * std::sin(x / 53.0 - y * 0.31);
      if (wave > 0.55) c.AddLight(x, y, ColF(230, 120, 130), (wave - 0.55) * 0.9 * (1 - depth));
      // A Gaussian band under the moon's x of 528, which widens from about 18 to 58 pixels towards
      // the bottom, lights only where wave exceeds 0.2.
      const double moonPath = std::exp(-std::pow((x - 528) / (18.0 + depth * 40), 2));
      if (wave > 0.2) c.AddLight(x, y, ColF(200, 200, 240), moonPath * 0.5 * (1 - depth * 0.6));
    }
  }
  // A thin lens streak behind where the lettering sits.
  for (int y = 232; y < 252; ++y)
    for (int x = 0; x < c.Width(); ++x) {
      // A narrow vertical falloff around row 242 (width 1.6) times a wide horizontal one around
      // x=320 (width 260) gives a thin horizontal streak.
      const double v = std::exp(-std::pow((y - 242) / 1.6, 2));
      const double h = std::exp(-std::pow((x - 320) / 260.0, 2));
      c.AddLight(x, y, ColF(140, 170, 255), v * h * 0.6);
    }
  c.Vignette(0.3);
  return c.ToImage();
}

TImage MakePlayBackground() {
  TCanvas c(kBackgroundWidth, kBackgroundHeight, TColorF{});
  c.VerticalGradient({{0.0, ColF(8, 8, 30)},
                      {0.45, ColF(30, 20, 70)},
                      {0.75, ColF(78, 36, 92)},
                      {0.92, ColF(138, 62, 88)},
                      {1.0, ColF(164, 86, 86)}});
  TRandom rng(0xC17E);
  PaintStars(c, rng, 260, 0, 300, 0.9);
  // The glow's centre lies below the 480-row image, so only its upper part shows, as a warm light
  // rising from the bottom edge.
  c.Glow(320, 520, 420, ColF(200, 90, 70), 0.25);
  TSkylineStyle far;
  far.baseY = 480;
  far.minHeight = 70;
  far.maxHeight = 160;
  far.minWidth = 22;
  far.maxWidth = 50;
  far.body = ColF(44, 28, 70);
  far.edge = ColF(70, 48, 104);
  far.window = ColF(210, 180, 140);
  far.litChance = 0.1;
  // The far skyline is painted first and the near one over it, both from the same generator, so
  // the near buildings cover the feet of the far ones.
  PaintSkyline(c, rng, far);
  TSkylineStyle near;
  near.baseY = 480;
  near.minHeight = 24;
  near.maxHeight = 96;
  near.minWidth = 26;
  near.maxWidth = 64;
  near.body = ColF(14, 10, 28);
  near.edge = ColF(36, 26, 58);
  near.window = ColF(255, 214, 120);
  near.litChance = 0.22;
  PaintSkyline(c, rng, near);
  c.Vignette(0.3);
  return c.ToImage();
}

TImage MakeAltPlayBackground() {
  TCanvas c(kBackgroundWidth, kBackgroundHeight, TColorF{});
  c.VerticalGradient({{0.0, ColF(20, 88, 136)},
                      {0.35, ColF(12, 54, 98)},
                      {0.75, ColF(6, 26, 60)},
                      {1.0, ColF(4, 14, 34)}});
  TRandom rng(0x5EA);
  // Sunlight falling through the water in slanting rays.
  for (int y = 0; y < c.Height(); ++y)
    for (int x = 0; x < c.Width(); ++x) {
      // The angle is measured from a point at (260, -260), above the image, so the rays fan out
      // downward from there.
      const double a = std::atan2(x - 260.0, y + 260.0);
      // Raising the clipped sine to the sixth power keeps only narrow peaks, which turns the
      // smooth wave into separate rays.
      const double ray = std::pow(std::max(0.0, std::sin(a * 23 + std::sin(a * 7) * 2)), 6.0);
      const double fall = std::exp(-y / 260.0);
      c.AddLight(x, y, ColF(120, 210, 235), ray * fall * 0.16);
      // Rippling caustics near the surface.
      const double ripple = std::sin(x / 13.0 + std::sin(y / 9.0)) * std::sin(y / 7.0 + x / 31.0);
      if (ripple > 0.7 && y < 90)
        c.AddLight(x, y, ColF(160, 230, 250), (ripple - 0.7) * 0.4 * (1 - y / 90.0));
    }
  // Sea floor: soft dunes with seaweed swaying up from them.
  for (int x = 0; x < c.Width(); ++x) {
    // The floor's top edge wanders within about 15 pixels of row 446, so the dunes start between
    // rows 431 and 461.
    const int top = 446 + static_cast<int>(10 * std::sin(x / 60.0) + 5 * std::sin(x / 23.0 + 1));
    for (int y = top; y < c.Height(); ++y)
      c.Blend(x, y, LerpF(ColF(52, 60, 72), ColF(24, 28, 40), (y - top) / 30.0), 1.0);
  }
  for (int i = 0; i < 16; ++i) {
    // The first eight strands grow in the left margin (x 4..104) and the last eight in the right
    // margin (x 536..636).
    const double baseX = i < 8 ? rng.Range(4, 104) : rng.Range(536, 636);
    const double height = rng.Range(60, 170), phase = rng.Range(0, 6.28);
    for (int y = 0; y < static_cast<int>(height); ++y) {
      const double t = y / height;
      // Sway grows with t, so each strand stays rooted at its base and bends most near its tip.
      const double x = baseX + 7 * std::sin(y / 14.0 + phase) * t;
      const double w = 3.2 * (1 - t) + 0.8;
      for (int dx = -4; dx <= 4; ++dx) {
        // Coverage is the strand's half-width minus the pixel centre's distance from the strand's
        // fractional x. That distance runs from 4.0 at the base to 0.8 at the tip, which gives
        // anti-aliased edges.
        const double cover = Clamp01(w - std::abs(dx + 0.5 - (x - std::floor(x))));
        c.Blend(static_cast<int>(std::floor(x)) + dx, 470 - y,
                LerpF(ColF(20, 86, 60), ColF(40, 130, 80), t), cover * 0.9);
      }
    }
  }
  // Bubbles rising at the sides and through the gap between the fields.
  for (int i = 0; i < 46; ++i) {
    // Zone 0 is the left margin, zone 1 the narrow gap between the fields (x 306..334) and zone 2
    // the right margin. Bubbles in the gap are held to a radius of 4 so they fit.
    const int zone = rng.Below(3);
    const double bx = zone == 0   ? rng.Range(6, 104)
                      : zone == 1 ? rng.Range(306, 334)
                                  : rng.Range(536, 634);
    const double by = rng.Range(20, 440), r = zone == 1 ? rng.Range(1.5, 4) : rng.Range(1.5, 7);
    // The absolute distance minus 0.6 draws a ring about 1.2 pixels thick rather than a filled
    // disc.
    c.PaintShape(
        static_cast<int>(bx - r - 2), static_cast<int>(by - r - 2), static_cast<int>(bx + r + 3),
        static_cast<int>(by + r + 3),
        [=](double x, double y) { return std::abs(sdf::Circle(x, y, bx, by, r)) - 0.6; },
        ColF(190, 240, 255), 0.55);
    // One bright pixel up and to the left of the centre marks the bubble's highlight.
    c.Blend(static_cast<int>(bx - r * 0.4), static_cast<int>(by - r * 0.4), ColF(255, 255, 255),
            0.8);
  }
  c.Vignette(0.25);
  return c.ToImage();
}
