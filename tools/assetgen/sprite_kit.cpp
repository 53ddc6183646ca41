/*
 * Draws sprite patterns into TImage: character maps painted through a palette, one-pixel outlines
 * traced around them, and a shaded 16 by 16 block. A final pass keeps visible pixels from matching
 * the transparent key once shown in 16-bit colour.
 */
#include "sprite_kit.h"

#include <algorithm>

#include "paint.h"

void DrawPixelMap(TImage& img, int x, int y, std::initializer_list<std::string_view> rows,
                  TPalette palette) {
  int row = 0;
  for (std::string_view line : rows) {
    // Every palette entry is checked, so if a character appears twice, the later colour wins.
    for (size_t col = 0; col < line.size(); ++col)
      for (const auto& [ch, colour] : palette)
        if (ch == line[col]) img.Set(x + static_cast<int>(col), y + row, colour);
    ++row;
  }
}

TImage BevelBlock(TRgb base) {
  TImage img(kCell, kCell, base);
  const TRgb rim = Shade(base, -0.62);
  const TRgb light1 = Shade(base, 0.55), light2 = Shade(base, 0.28);
  const TRgb dark1 = Shade(base, -0.42), dark2 = Shade(base, -0.2);
  for (int y = 0; y < kCell; ++y)
    for (int x = 0; x < kCell; ++x) {
      // Distance to the nearest border, 0 on the rim; the literal 15 ties the block to kCell being
      // 16.
      const int ring = std::min(std::min(x, y), std::min(15 - x, 15 - y));
      TRgb c = base;
      if (ring == 0) {
        c = rim;
      } else if (ring <= 2) {
        // Which edge the pixel belongs to: top/left are lit, bottom/right in shade.
        const bool lit = (y == ring && x < 15 - ring) || (x == ring && y < 15 - ring);
        c = lit ? (ring == 1 ? light1 : light2) : (ring == 1 ? dark1 : dark2);
      } else if (x + y < 13) {
        // The face gets a lighter top-left triangle (x + y < 13) and a darker bottom-right one (x
        // + y > 20).
        c = Shade(base, 0.12);
      } else if (x + y > 20) {
        c = Shade(base, -0.08);
      }
      img.Set(x, y, c);
    }
  const TRgb glint = Shade(base, 0.75);
  img.Set(3, 3, glint);
  img.Set(4, 3, Shade(base, 0.45));
  img.Set(3, 4, Shade(base, 0.45));
  return img;
}

bool LooksLikeKey(TRgb c, TRgb key) {
  // Two channels match when they agree after dividing by 8, that is, in their top five bits.
  auto near = [](int a, int b) { return a / 8 == b / 8; };
  return near(c.r, key.r) && near(c.g, key.g) && near(c.b, key.b);
}

void MakeKeySafe(TImage& img, TRgb key) {
  for (int y = 0; y < img.Height(); ++y)
    for (int x = 0; x < img.Width(); ++x) {
      TRgb c = img.Get(x, y);
      // Pixels exactly equal to the key are the transparent ones and are left as they are.
      if (c == key) continue;
      c = Snap565(c);
      if (LooksLikeKey(c, key))
        c = Snap565(Rgb(key.r < 128 ? 16 : key.r - 16, 16, key.b < 128 ? 16 : key.b - 16));
      img.Set(x, y, c);
    }
}

void DrawOutlinedPixelMap(TImage& img, int x, int y, std::initializer_list<std::string_view> rows,
                          TPalette palette, TRgb outline) {
  std::vector<std::string_view> lines(rows);
  auto painted = [&lines](int col, int row) {
    if (row < 0 || row >= static_cast<int>(lines.size())) return false;
    if (col < 0 || col >= static_cast<int>(lines[row].size())) return false;
    // Any character other than '.' counts as painted, even one missing from the palette.
    return lines[row][col] != '.';
  };
  const int height = static_cast<int>(lines.size());
  int width = 0;
  for (std::string_view line : lines) width = std::max(width, static_cast<int>(line.size()));
  // Scans one pixel beyond the map on every side so outlines can sit outside it; only the four
  // direct neighbours count.
  for (int row = -1; row <= height; ++row)
    for (int col = -1; col <= width; ++col)
      if (!painted(col, row) && (painted(col - 1, row) || painted(col + 1, row) ||
                                 painted(col, row - 1) || painted(col, row + 1)))
        img.Set(x + col, y + row, outline);
  DrawPixelMap(img, x, y, rows, palette);
}
