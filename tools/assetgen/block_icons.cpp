// Hearts, skull, money bag, bomb, fire, crown and octopus.
#include <cmath>

#include "block_patterns.h"
#include "paint.h"
#include "random.h"
#include "sprite_kit.h"

namespace {

// Colour roles for one heart style: edge line, shaded lower-right, body, highlight spot and the
// single glint pixel.
struct THeartColours {
  TRgb outline, dark, fill, light, glint;
};

THeartColours HeartColours(THeartStyle style) {
  switch (style) {
    case THeartStyle::hsWhite:
      return {Rgb(70, 72, 96), Rgb(176, 184, 206), Rgb(236, 238, 246), Rgb(255, 255, 255),
              Rgb(255, 255, 255)};
    case THeartStyle::hsBlack:
      return {Rgb(168, 168, 184), Rgb(24, 22, 30), Rgb(44, 40, 52), Rgb(84, 80, 98),
              Rgb(150, 148, 166)};
    // Both hsRed and hsFive fall to this red set.
    default:
      return {Rgb(96, 8, 24), Rgb(172, 16, 40), Rgb(232, 36, 56), Rgb(255, 120, 130),
              Rgb(255, 236, 236)};
  }
}

bool InHeart(double px, double py) {
  // Scales the cell so the heart spans about 6.1 pixels from a centre at (8, 8.6) and flips y
  // upward. The point is then tested against the curve (x²+y²-1)³ - x²y³ ≤ 0.
  const double x = (px - 8.0) / 6.1, y = (8.6 - py) / 6.1;
  const double a = x * x + y * y - 1.0;
  return a * a * a - x * x * y * y * y <= 0.0;
}

}  // namespace

TImage PaintHeart(THeartStyle style) {
  const THeartColours c = HeartColours(style);
  TSpriteMask mask(kCell, kCell);
  for (int y = 0; y < kCell; ++y)
    for (int x = 0; x < kCell; ++x) mask.Set(x, y, InHeart(x + 0.5, y + 0.5));
  TImage img(kCell, kCell, kKeyBlue);
  for (int y = 0; y < kCell; ++y)
    for (int x = 0; x < kCell; ++x) {
      if (!mask.At(x, y)) continue;
      TRgb col = c.fill;
      if (mask.IsEdge(x, y)) {
        col = c.outline;
      } else if (!mask.At(x + 1, y + 1) || mask.IsEdge(x + 1, y + 1)) {
        col = c.dark;
      } else if (std::hypot(x + 0.5 - 5.0, y + 0.5 - 5.2) < 1.9) {
        col = c.light;
      }
      img.Set(x, y, col);
    }
  // The glint is set after the loop, so it replaces whatever colour (4, 4) received.
  img.Set(4, 4, c.glint);
  if (style == THeartStyle::hsFive) {
    // A bold white 5 with a dark drop shadow, centred on the heart.
    DrawPixelMap(img, 6, 4, {"#####.", "#.....", "####..", "....#.", "....#.", "#...#.", ".###.."},
                 {{'#', Rgb(120, 10, 28)}});
    DrawPixelMap(img, 5, 3, {"#####", "#....", "####.", "....#", "....#", "#...#", ".###."},
                 {{'#', Rgb(255, 255, 255)}});
  }
  return img;
}

TImage PaintSkull() {
  TImage img = BevelBlock(Rgb(58, 42, 80));
  DrawPixelMap(img, 0, 0,
               {"................", "................", "....oooooooo....", "...oWWWWWWWWo...",
                "..oWWWWWWWWWWo..", "..oWWWWWWWWWgo..", "..oWkkkWWkkkgo..", "..oWkkkWWkkkgo..",
                "..oWWkkWWkkWgo..", "...oWWWkkWWgo...", "....oWWWWWgo....", "....oWkWWkWo....",
                "....oWkWWkgo....", ".....oooooo....."},
               {{'o', Rgb(16, 10, 24)},
                {'W', Rgb(244, 242, 232)},
                {'g', Rgb(178, 174, 168)},
                {'k', Rgb(24, 8, 20)}});
  // A faint red glow deep in the sockets.
  img.Set(5, 7, Rgb(150, 20, 30));
  // The red socket pixels are set after the map so they replace its colours there.
  img.Set(10, 7, Rgb(150, 20, 30));
  return img;
}

TImage PaintMoneyBag() {
  // The bag is drawn over the vertical frame piece, so that piece shows through the map's border.
  TImage img = PaintFramePiece(TFramePiece::fpVertical);
  DrawPixelMap(img, 0, 0,
               {"................", "....oo....oo....", "....oTo..oTo....", ".....oTooTo.....",
                "......oTTo......", ".....oRRRRo.....", "....ohBBBBBo....", "...ohhBBBBBBo...",
                "..ohhBBBBBBBBo..", "..ohBBBBBBBBdo..", ".ohBBBBBBBBBBdo.", ".ohBBBBBBBBBBdo.",
                ".oBBBBBBBBBBBdo.", ".oBBBBBBBBBBddo.", "..oddddddddddo..", "...oooooooooo..."},
               {{'o', Rgb(64, 34, 12)},
                {'T', Rgb(222, 170, 90)},
                {'R', Rgb(176, 36, 30)},
                {'B', Rgb(218, 164, 82)},
                {'h', Rgb(248, 214, 146)},
                {'d', Rgb(160, 106, 44)}});
  // The green sign is drawn last, over the bag's body.
  DrawPixelMap(img, 6, 7, {"..#..", ".####", "#.#..", ".###.", "..#.#", "####.", "..#.."},
               {{'#', Rgb(30, 110, 44)}});
  return img;
}

TImage PaintBomb() {
  TImage img(kCell, kCell, kKeyBlue);
  // The bomb is a circle of radius 6.3 centred at (7, 9.2), low in the cell to leave room for the
  // cap and fuse; its outer one-pixel ring is near black.
  const double cx = 7.0, cy = 9.2, r = 6.3;
  for (int y = 0; y < kCell; ++y)
    for (int x = 0; x < kCell; ++x) {
      const double dx = x + 0.5 - cx, dy = y + 0.5 - cy, d = std::hypot(dx, dy);
      if (d > r) continue;
      if (d > r - 1.0) {
        img.Set(x, y, Rgb(8, 8, 16));
        continue;
      }
      // Sphere lit from the upper left, quantised to a few tones like hand-made pixel art.
      const double nz = std::sqrt(std::max(r * r - d * d, 0.0)) / r;
      const double light = (-0.55 * dx / r - 0.6 * dy / r + 0.58 * nz);
      TRgb col = Rgb(26, 26, 40);
      if (light > 0.25) col = Rgb(48, 50, 74);
      if (light > 0.55) col = Rgb(82, 86, 122);
      if (light > 0.8) col = Rgb(140, 146, 190);
      img.Set(x, y, col);
    }
  // Three pale pixels set after the sphere form the specular highlight.
  img.Set(4, 6, Rgb(235, 240, 255));
  img.Set(5, 6, Rgb(200, 208, 240));
  img.Set(4, 7, Rgb(200, 208, 240));
  // Metal cap and fuse.
  DrawPixelMap(img, 8, 0,
               {"....s.y.", "...yWy..", "..oRyWs.", "..oR.y..", "ogGgo...", "oGgGgo..", ".ogGgo.."},
               {{'o', Rgb(20, 20, 28)},
                {'g', Rgb(120, 124, 140)},
                {'G', Rgb(190, 194, 210)},
                {'R', Rgb(150, 96, 50)},
                {'y', Rgb(255, 200, 40)},
                {'W', Rgb(255, 255, 220)},
                {'s', Rgb(255, 120, 30)}});
  return img;
}

TImage PaintFire() {
  TImage img = BevelBlock(Rgb(96, 22, 12));
  TRandom rng(0xF1AE);
  // Flame tongues rise from the bottom; their heights wave across the cell.
  for (int x = 1; x < 15; ++x) {
    // The column height is 10.5 plus waves of 3.2 and 1.6 plus noise of 0.8, so it ranges from
    // about 4.9 to 16.1.
    const double height =
        10.5 + 3.2 * std::sin(x * 1.35 + 0.6) + 1.6 * std::sin(x * 2.9) + rng.Range(-0.8, 0.8);
    for (int y = 15; y >= 1; --y) {
      const double up = 15.5 - y;
      // Rows are filled upward from the bottom until the distance from the bottom passes this
      // column's height.
      if (up > height) break;
      const double f = up / height;
      const double centre = 1.0 - std::abs(x - 7.5) / 8.0;  // hotter in the middle
      // Heat is greatest at the base of the middle columns. At x=7, y=15 it comes to about 1.0,
      // which picks the near-white tone.
      const double heat = (1.0 - f) * 0.75 + centre * 0.35;
      TRgb col = Rgb(206, 40, 16);
      if (heat > 0.35) col = Rgb(246, 110, 20);
      if (heat > 0.6) col = Rgb(255, 196, 40);
      if (heat > 0.85) col = Rgb(255, 246, 190);
      img.Set(x, y, col);
    }
  }
  // The three spark pixels are set after the flames, above or at their tips.
  img.Set(3, 1, Rgb(255, 170, 40));
  img.Set(12, 2, Rgb(255, 200, 60));
  img.Set(9, 0, Rgb(255, 140, 30));
  return img;
}

TImage PaintCrown() {
  TImage img = BevelBlock(Rgb(104, 52, 160));
  DrawOutlinedPixelMap(
      img, 0, 0,
      {"................", "................", "................", "..W....WW....W..",
       "..L...LYYd...Y..", "..LY..LYYd..LY..", "..LYY.LYYd.LYY..", "..LYYYLYYYYYYY..",
       "..LYYYYYYYYYYd..", "..LrrYYbbYYrrd..", "..LYYYYYYYYYYd..", "..dddddddddddd.."},
      {{'W', Rgb(255, 250, 210)},
       {'L', Rgb(255, 240, 150)},
       {'Y', Rgb(248, 196, 36)},
       {'d', Rgb(184, 116, 16)},
       {'r', Rgb(230, 30, 60)},
       {'b', Rgb(60, 210, 250)}},
      Rgb(56, 26, 8));
  return img;
}

TImage PaintOctopus() {
  TImage img = BevelBlock(Rgb(36, 104, 176));
  DrawOutlinedPixelMap(
      img, 0, 0,
      {"................", "................", ".....PPPPPP.....", "....PLLPPPPP....",
       "...PLLPPPPPPP...", "...PLPPPPPPPP...", "...PPPPPPPPPd...", "...PPWkPPWkPd...",
       "...PPWkPPWkPd...", "....PPPmmPPd....", "...PPPPPPPPPP...", "..PP.PP..PP.PP..",
       "..P..P....P..P..", ".PP..PP..PP..PP."},
      {{'P', Rgb(244, 96, 118)},
       {'L', Rgb(255, 180, 190)},
       {'d', Rgb(196, 52, 86)},
       {'W', Rgb(255, 255, 255)},
       {'k', Rgb(24, 10, 24)},
       {'m', Rgb(168, 24, 60)}},
      Rgb(92, 12, 36));
  // Two pale pixels in the top-right corner are set after the outlined map, so they replace its
  // colours there.
  img.Set(13, 3, Rgb(200, 240, 255));
  img.Set(12, 2, Rgb(150, 210, 250));
  return img;
}
