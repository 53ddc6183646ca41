// Chunky italic letters with a polished gold face (a red one for the X), a bevelled rim, a dark
// outline and a deep extruded side, like the logo on a game box.
#include "title_art.h"

#include <cmath>

#include "letter_shapes.h"
#include "paint.h"
#include "sprite_kit.h"

namespace {

constexpr double kSlant = 0.2;     // italic lean: x shift per pixel of height
constexpr double kOutline = 2.6;   // dark outline around the face
constexpr int kDepth = 6;          // extruded side, in diagonal pixel steps
constexpr double kHorizon = 40.0;  // where the polished face "reflects" the horizon
constexpr double kGap = 5.0;

struct TFaceColours {
  TRgb skyTop, skyLow, groundHigh, groundLow, rim, sideNear, sideFar;
};

const TFaceColours kGold = {Rgb(255, 254, 226), Rgb(255, 206, 64), Rgb(214, 98, 14),
                            Rgb(255, 214, 90),  Rgb(52, 20, 10),   Rgb(176, 84, 20),
                            Rgb(92, 34, 12)};
const TFaceColours kRuby = {Rgb(255, 232, 236), Rgb(255, 92, 96), Rgb(150, 8, 34), Rgb(255, 96, 72),
                            Rgb(50, 8, 16),     Rgb(150, 20, 36), Rgb(80, 10, 22)};

TRgb Lerp(TRgb a, TRgb b, double t) {
  return Mix(a, b, Clamp01(t));
}

TRgb FaceColour(const TFaceColours& c, double y, const TLetterMetrics& m) {
  if (y < kHorizon) return Lerp(c.skyTop, c.skyLow, (y - m.capTop) / (kHorizon - m.capTop));
  return Lerp(c.groundHigh, c.groundLow, (y - kHorizon) / (m.descender - kHorizon));
}

}  // namespace

TImage MakeTitleLettering() {
  const TLetterMetrics m;
  const double width = TextWidth("Torquane X", kGap);
  const double left = (kTitleWidth - width - (m.baseline - m.capTop) * kSlant - kDepth) / 2;
  const TDistance gold = TextShape("Torquane", left, kGap, m);
  const TDistance ruby = LetterShape('X', left + TextWidth("Torquane ", kGap) + kGap, m);
  // Upright letter space from picture space: upper rows lean to the right.
  auto shape = [&](double x, double y, bool* isRuby) {
    const double ux = x - kSlant * (m.baseline - y);
    const double dg = gold(ux, y), dr = ruby(ux, y);
    if (isRuby) *isRuby = dr < dg;
    return std::min(dg, dr);
  };

  TImage img(kTitleWidth, kTitleHeight, kKeyBlack);
  for (int py = 0; py < kTitleHeight; ++py)
    for (int px = 0; px < kTitleWidth; ++px) {
      const double x = px + 0.5, y = py + 0.5;
      bool isRuby = false;
      const double d = shape(x, y, &isRuby);
      const TFaceColours& c = isRuby ? kRuby : kGold;
      if (d < kOutline) {
        if (d >= 0) {
          img.Set(px, py, c.rim);
          continue;
        }
        // Bevel: the face's slope towards its edge catches light from the upper left.
        const double e = 0.7;
        const double gx = shape(x + e, y, nullptr) - shape(x - e, y, nullptr);
        const double gy = shape(x, y + e, nullptr) - shape(x, y - e, nullptr);
        const double len = std::hypot(gx, gy);
        double light = 0;
        if (len > 1e-6 && d > -3.0) light = (-gx - gy) / (len * 1.4142);
        TRgb face = FaceColour(c, y, m);
        if (d > -3.0) face = Shade(face, light > 0.35 ? 0.55 : light < -0.35 ? -0.32 : 0.0);
        face = Mix(c.rim, face, Clamp01(-d * 1.2));
        img.Set(px, py, Dither565(face, px, py));
        continue;
      }
      // Extruded side, nearest layer first; its far edge gets the outline too.
      for (int k = 1; k <= kDepth + 1; ++k) {
        bool sideRuby = false;
        const double dk = shape(x - k * 0.8, y - k, &sideRuby);
        if (dk < kOutline) {
          const TFaceColours& s = sideRuby ? kRuby : kGold;
          img.Set(px, py,
                  k > kDepth ? s.rim
                             : Dither565(Lerp(s.sideNear, s.sideFar, (k - 1.0) / kDepth), px, py));
          break;
        }
      }
    }
  // Sparkles: four-point glints on the T and the X.
  auto sparkle = [&img](int cx, int cy, int arm) {
    for (int i = -arm; i <= arm; ++i) {
      const TRgb col = std::abs(i) <= 1 ? Rgb(255, 255, 255) : Rgb(255, 250, 200);
      img.Set(cx + i, cy, col);
      img.Set(cx, cy + i, col);
    }
    img.Set(cx - 1, cy - 1, Rgb(255, 255, 230));
    img.Set(cx + 1, cy + 1, Rgb(255, 255, 230));
    img.Set(cx + 1, cy - 1, Rgb(255, 255, 230));
    img.Set(cx - 1, cy + 1, Rgb(255, 255, 230));
  };
  sparkle(static_cast<int>(left + 16), 13, 6);
  sparkle(static_cast<int>(left + width + 2), 12, 5);
  MakeKeySafe(img, kKeyBlack);
  return img;
}
