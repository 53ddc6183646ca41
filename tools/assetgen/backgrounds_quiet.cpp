// The backgrounds that carry text or blocks: menu, records, and the field layer.
#include <cmath>

#include "backgrounds.h"
#include "canvas.h"
#include "scenery.h"

TImage MakeMenuBackground() {
  TCanvas c(kBackgroundWidth, kBackgroundHeight, TColorF{});
  c.VerticalGradient({{0.0, ColF(28, 30, 82)}, {0.5, ColF(18, 20, 56)}, {1.0, ColF(8, 10, 32)}});
  TRandom rng(0x4D454E55);
  // Broad, soft diagonal light bands.
  for (int y = 0; y < c.Height(); ++y)
    for (int x = 0; x < c.Width(); ++x) {
      const double u = (x * 0.8 + y * 0.6) / 95.0;
      const double band = std::pow(0.5 + 0.5 * std::sin(u), 10.0);
      c.AddLight(x, y, ColF(70, 80, 170), band * 0.07);
      // A fine diagonal lattice, barely there.
      if ((x + y) % 28 == 0 || (x - y + 2800) % 28 == 0) c.Blend(x, y, ColF(120, 130, 220), 0.05);
    }
  PaintBokeh(c, rng, 16, 14, 56, ColF(110, 130, 255), 0.09);
  PaintBokeh(c, rng, 12, 8, 30, ColF(200, 130, 255), 0.07);
  // Large faint block pieces tumbling in the corners.
  PaintGlassPiece(c, 20, 24, 30, {{0, 0}, {1, 0}, {2, 0}, {1, 1}}, ColF(90, 160, 255), 0.16);
  PaintGlassPiece(c, 520, 330, 30, {{0, 0}, {0, 1}, {0, 2}, {1, 2}}, ColF(255, 120, 200), 0.14);
  PaintGlassPiece(c, 548, 36, 22, {{0, 0}, {1, 0}, {0, 1}, {1, 1}}, ColF(255, 210, 90), 0.12);
  PaintGlassPiece(c, 40, 380, 22, {{1, 0}, {2, 0}, {0, 1}, {1, 1}}, ColF(120, 230, 255), 0.12);
  c.Vignette(0.45);
  return c.ToImage();
}

TImage MakeFieldLayer() {
  TCanvas c(kBackgroundWidth, kBackgroundHeight, TColorF{});
  c.VerticalGradient({{0.0, ColF(18, 20, 42)}, {1.0, ColF(10, 11, 28)}});
  // A quiet diamond lattice: alternate diamonds a shade apart, thin seams between them.
  for (int y = 0; y < c.Height(); ++y)
    for (int x = 0; x < c.Width(); ++x) {
      const int u = x + y, v = x - y + 4800;
      const bool tint = ((u / 32) + (v / 32)) % 2 == 0;
      if (tint) c.AddLight(x, y, ColF(30, 32, 60), 0.07);
      if (u % 32 == 0 || v % 32 == 0) c.Blend(x, y, ColF(44, 50, 96), 0.28);
      if (u % 32 == 16 && v % 32 == 16) c.Blend(x, y, ColF(70, 80, 140), 0.35);
    }
  return c.ToImage();
}

TImage MakeRecordBackground() {
  TCanvas c(kBackgroundWidth, kBackgroundHeight, TColorF{});
  c.VerticalGradient({{0.0, ColF(58, 18, 50)}, {0.45, ColF(36, 12, 40)}, {1.0, ColF(14, 6, 24)}});
  c.Glow(320, 40, 300, ColF(110, 50, 110), 0.35);
  // A woven damask of soft diamonds, like the lining of a trophy case.
  for (int y = 0; y < c.Height(); ++y)
    for (int x = 0; x < c.Width(); ++x) {
      const double fx = std::fmod(x + 1000.0, 40.0) - 20, fy = std::fmod(y + 1000.0, 40.0) - 20;
      const double diamond = std::abs(fx) + std::abs(fy);
      if (diamond > 11 && diamond < 13) c.AddLight(x, y, ColF(120, 70, 120), 0.06);
      if (diamond < 2.5) c.AddLight(x, y, ColF(120, 70, 120), 0.08);
    }
  // Gold double frame with little diamonds at the corners.
  const TColorF gold = ColF(214, 172, 92);
  auto frame = [&c](int inset, TColorF colour, double alpha) {
    for (int x = inset; x < c.Width() - inset; ++x) {
      c.Blend(x, inset, colour, alpha);
      c.Blend(x, c.Height() - 1 - inset, colour, alpha);
    }
    for (int y = inset; y < c.Height() - inset; ++y) {
      c.Blend(inset, y, colour, alpha);
      c.Blend(c.Width() - 1 - inset, y, colour, alpha);
    }
  };
  frame(10, gold, 0.75);
  frame(15, gold, 0.4);
  for (const auto& [cx, cy] : {std::pair{12.5, 12.5}, {627.5, 12.5}, {12.5, 467.5}, {627.5, 467.5}})
    c.PaintShape(
        static_cast<int>(cx) - 8, static_cast<int>(cy) - 8, static_cast<int>(cx) + 9,
        static_cast<int>(cy) + 9,
        [cx, cy](double x, double y) {
          return (std::abs(x - cx) + std::abs(y - cy)) / 1.4142 - 4.5;
        },
        gold, 0.95);
  c.Vignette(0.35);
  return c.ToImage();
}
