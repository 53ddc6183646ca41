// The balloon is drawn with its top row of pieces at y and its bottom row at y + 32: the top
// pieces carry the top outline near their upper edge, the bottom pieces the bottom outline
// below the middle, and everything between is white so text can run across the seam. The
// right-hand corners are placed 10 pixels into the last edge piece, so their own outline sits
// at their right side.
#include "chat_art.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "paint.h"
#include "sprite_kit.h"

namespace {

constexpr int kPiece = 32;
constexpr double kTop = 8.0;      // outer edge of the top outline, in a top piece
constexpr double kBottom = 20.5;  // outer edge of the bottom outline, in a bottom piece
constexpr double kLeft = 2.0, kRight = 30.0;
constexpr double kRadius = 10.0;
constexpr double kLine = 2.2;  // outline thickness

const TRgb kInk = Rgb(40, 40, 60);
const TRgb kPaper = Rgb(255, 255, 255);
const TRgb kPaperShade = Rgb(214, 222, 240);

// Signed distance to a quarter-rounded corner region: inside is x beyond cx towards `sx`, y
// beyond cy towards `sy`.
double Corner(double x, double y, double cx, double cy, int sx, int sy) {
  const double ox = cx + sx * kRadius, oy = cy + sy * kRadius;  // centre of the rounding
  const double u = (x - ox) * -sx, v = (y - oy) * -sy;          // > 0 towards the outside
  if (u > 0 && v > 0) return std::hypot(u, v) - kRadius;
  return std::max(u, v) - kRadius;
}

// Mirror a shape left to right inside the piece.
TDistance Mirrored(TDistance shape) {
  return [shape](double x, double y) { return shape(kPiece - x, y); };
}

TImage PaintPiece(const TDistance& shape, bool bottomPiece) {
  TImage img(kPiece, kPiece, kKeyBlue);
  for (int y = 0; y < kPiece; ++y)
    for (int x = 0; x < kPiece; ++x) {
      const double d = shape(x + 0.5, y + 0.5);
      if (d > 0) continue;  // outside: transparent, hard edge against the key colour
      const double toPaper = Clamp01(-d - kLine);  // 0 on the outline, 1 inside
      TRgb paper = kPaper;
      // A soft grey lip along the inside of the bottom edge gives the balloon some body.
      const double py = y + 0.5;
      if (bottomPiece && py > kBottom - kLine - 3.0 && py < kBottom - kLine && -d < kLine + 3.0)
        paper = kPaperShade;
      img.Set(x, y, Mix(kInk, paper, toPaper));
    }
  return img;
}

double TopEdge(double, double y) {
  return kTop - y;
}
double BottomEdge(double, double y) {
  return y - kBottom;
}

double Tail(double x, double y) {
  // A curved tail leaving the bottom edge and sweeping down to a point on the left.
  static const std::vector<sdf::TPoint> kTail = {{7, 12},    {27, 12},    {26, 20},  {20, 25},
                                                 {12, 28.5}, {1.5, 31.8}, {5, 25.5}, {6.5, 20}};
  return std::min(BottomEdge(x, y), sdf::Polygon(x, y, kTail));
}

}  // namespace

TImage MakeChatSheet() {
  TImage sheet(kChatSheetWidth, kChatSheetHeight, kKeyBlue);
  const TDistance topLeft = [](double x, double y) { return Corner(x, y, kLeft, kTop, 1, 1); };
  const TDistance topRight = [](double x, double y) { return Corner(x, y, kRight, kTop, -1, 1); };
  const TDistance bottomLeft = [](double x, double y) {
    return Corner(x, y, kLeft, kBottom, 1, -1);
  };
  const TDistance bottomRight = [](double x, double y) {
    return Corner(x, y, kRight, kBottom, -1, -1);
  };
  sheet.Paste(PaintPiece(topLeft, false), 0, 0);
  sheet.Paste(PaintPiece(TopEdge, false), 32, 0);
  sheet.Paste(PaintPiece(Tail, true), 64, 0);
  sheet.Paste(PaintPiece(topRight, false), 96, 0);
  sheet.Paste(PaintPiece(bottomLeft, true), 0, 32);
  sheet.Paste(PaintPiece(BottomEdge, true), 32, 32);
  sheet.Paste(PaintPiece(Mirrored(Tail), true), 64, 32);
  sheet.Paste(PaintPiece(bottomRight, true), 96, 32);
  MakeKeySafe(sheet, kKeyBlue);
  return sheet;
}
