/*
 * Builds signed-distance shapes for a handful of letters by combining rounded boxes, hollow rings
 * and thick segments with min and max, then sets them side by side in a line. LetterWidth and
 * LetterKerning give the horizontal advance, and TextWidth and TextShape step through a string
 * with the same arithmetic, so a line measured with one lines up with the other. Each letter is a
 * lambda that captures its left edge and a copy of the metrics, so the returned TDistance does not
 * depend on the metrics object staying alive. A character with no drawn shape still takes up its
 * width but covers no pixel.
 */
#include "letter_shapes.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// Solid box over [x0, x1] by [y0, y1], passed as centre and half extents, with corners rounded by
// 1.5.
double Rect(double x, double y, double x0, double y0, double x1, double y1) {
  return sdf::RoundBox(x, y, (x0 + x1) / 2, (y0 + y1) / 2, (x1 - x0) / 2, (y1 - y0) / 2, 1.5);
}

// Hollow rounded box (the bowl of o, q, a, e...), wall thickness t.
double Ring(double x, double y, double x0, double y0, double x1, double y1, double radius,
            double t) {
  const double d =
      sdf::RoundBox(x, y, (x0 + x1) / 2, (y0 + y1) / 2, (x1 - x0) / 2, (y1 - y0) / 2, radius);
  // Keeps points inside the outline but no deeper than t. With t = 11, d = -4 gives max(-4, -7) =
  // -4, which is in the wall; d = -15 gives max(-15, 4) = 4, which is outside, in the hollow.
  return std::max(d, -d - t);
}

// Distance-field set operations: Union takes the nearer shape, Cut removes b from a by
// intersecting a with b's outside, and Clip keeps only the points inside both.
double Union(double a, double b) {
  return std::min(a, b);
}
double Cut(double a, double b) {
  return std::max(a, -b);
}
double Clip(double a, double b) {
  return std::max(a, b);
}

}  // namespace

// Widths are in the same units as TLetterMetrics; any character not listed takes 30.
double LetterWidth(char c) {
  switch (c) {
    case 'T':
      return 46;
    case 'o':
      return 40;
    case 'r':
      return 30;
    case 'q':
      return 40;
    case 'u':
      return 38;
    case 'a':
      return 40;
    case 'n':
      return 38;
    case 'e':
      return 40;
    case 'X':
      return 52;
    case ' ':
      return 14;
    default:
      return 30;
  }
}

// Only T followed by o, a or e tucks in by 9, and any pair that begins with r tucks in by 2.
double LetterKerning(char left, char right) {
  if (left == 'T' && (right == 'o' || right == 'a' || right == 'e')) return -9;
  if (left == 'r') return -2;
  return 0;
}

TDistance LetterShape(char c, double left, const TLetterMetrics& m) {
  // mid is halfway between the small-letter top and the baseline, so (26 + 58) / 2 = 42 with the
  // default metrics. It splits the bowls of r, u and n and places the bar of e.
  const double w = LetterWidth(c), s = m.stroke;
  const double x0 = left, x1 = left + w, mid = (m.xTop + m.baseline) / 2;
  const double bowlRadius = 14;
  switch (c) {
    case 'T':
      // A bar one unit thicker than the stroke across the full width at cap height, plus a stem s
      // + 2 wide centred in the letter.
      return [=](double x, double y) {
        return Union(Rect(x, y, x0, m.capTop, x1, m.capTop + s + 1),
                     Rect(x, y, x0 + (w - s - 2) / 2, m.capTop, x0 + (w + s + 2) / 2, m.baseline));
      };
    case 'o':
      return
          [=](double x, double y) { return Ring(x, y, x0, m.xTop, x1, m.baseline, bowlRadius, s); };
    case 'r':
      return [=](double x, double y) {
        // The arm is the upper-left curve of an oversized ring that reaches 20 below the baseline.
        // It is clipped to above mid - 2 and left of x1, then to x >= x0 + 2.
        const double arm =
            Clip(Ring(x, y, x0, m.xTop, x0 + 2 * (w - 4), m.baseline + 20, bowlRadius, s - 1),
                 std::max(y - mid + 2, x - x1));
        return Union(Rect(x, y, x0, m.xTop, x0 + s, m.baseline), Clip(arm, x0 + 2 - x));
      };
    case 'q':
    case 'a':
      return [=](double x, double y) {
        // q and a share the bowl and right stem; q's stem runs down to the descender instead of
        // the baseline.
        const double bottom = c == 'q' ? m.descender : m.baseline;
        return Union(Ring(x, y, x0, m.xTop, x1, m.baseline, bowlRadius, s),
                     Rect(x, y, x1 - s, m.xTop, x1, bottom));
      };
    case 'u':
      return [=](double x, double y) {
        // The ring's top is raised by 8 and only the part below mid - 6 is kept. A left stem from
        // the small-letter top down to mid joins the bowl, and the right stem runs full height.
        const double bowl =
            Clip(Ring(x, y, x0, m.xTop - 8, x1, m.baseline, bowlRadius, s), mid - 6 - y);
        return Union(Union(bowl, Rect(x, y, x0, m.xTop, x0 + s, mid)),
                     Rect(x, y, x1 - s, m.xTop, x1, m.baseline));
      };
    case 'n':
      return [=](double x, double y) {
        // Mirror of u: the ring reaches 8 below the baseline and only the part above mid + 6 is
        // kept. The left stem runs full height and the right stem runs from mid down.
        const double bowl =
            Clip(Ring(x, y, x0, m.xTop, x1, m.baseline + 8, bowlRadius, s), y - mid - 6);
        return Union(Union(bowl, Rect(x, y, x0, m.xTop, x0 + s, m.baseline)),
                     Rect(x, y, x1 - s, mid, x1, m.baseline));
      };
    case 'e':
      return [=](double x, double y) {
        const double barTop = mid - 5, barBottom = mid + 4;
        // Cuts a 9-tall opening out of the ring just under the bar, from 55% of the width to 4
        // past the right edge.
        const double bowl = Cut(Ring(x, y, x0, m.xTop, x1, m.baseline, bowlRadius, s),
                                Rect(x, y, x0 + w * 0.55, barBottom, x1 + 4, barBottom + 9));
        return Union(bowl, Rect(x, y, x0 + 2, barTop, x1 - 2, barBottom));
      };
    case 'X':
      return [=](double x, double y) {
        // Each diagonal is thickened by t on both sides, so it is 18 wide. The diagonals start 8
        // outside the cap and baseline lines and are then clipped to between them, so their ends
        // come out flat.
        const double t = 9.0;
        const double strokes =
            Union(sdf::Segment(x, y, x0 + 8, m.capTop - 8, x1 - 8, m.baseline + 8) - t,
                  sdf::Segment(x, y, x1 - 8, m.capTop - 8, x0 + 8, m.baseline + 8) - t);
        return Clip(strokes, std::max(m.capTop - y, y - m.baseline));
      };
    default:
      // A distance far outside any painted area, so PaintShape never covers a pixel with it.
      return [](double, double) { return 1e9; };
  }
}

// Example: "To" with gap 4 gives 46 + 40 + 4 - 9 = 81. Empty text gives 0.
double TextWidth(std::string_view text, double gap) {
  double width = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    width += LetterWidth(text[i]);
    if (i + 1 < text.size()) width += gap + LetterKerning(text[i], text[i + 1]);
  }
  return width;
}

TDistance TextShape(std::string_view text, double left, double gap, const TLetterMetrics& m) {
  std::vector<TDistance> letters;
  double x = left;
  for (size_t i = 0; i < text.size(); ++i) {
    letters.push_back(LetterShape(text[i], x, m));
    x += LetterWidth(text[i]);
    if (i + 1 < text.size()) x += gap + LetterKerning(text[i], text[i + 1]);
  }
  // The vector is captured by copy. The union is the minimum over all letters, and empty text
  // stays at 1e9 everywhere.
  return [letters](double px, double py) {
    double d = 1e9;
    for (const TDistance& letter : letters) d = std::min(d, letter(px, py));
    return d;
  };
}
