// The three picture sheets ("text1", "Blocks", "Chat"), each cut into equal
// patterns numbered row by row from the top-left.
#pragma once
#include <string>
#include <vector>

#include "platform/surface.h"

struct TPictureSheet {
  std::string name;
  TSurface surface;
  int patternWidth = 0, patternHeight = 0;

  int PatternCount() const;
  TRect PatternRect(int n) const;
  // Pattern n at (x, y), the sheet's transparent colour left out.
  void Draw(TSurface& dst, int x, int y, int n) const;
  // Pattern n scaled into rect, blended with alpha 0..255.
  void StretchDraw(TSurface& dst, const TRect& rect, int n, int alpha) const;
};

class TImageList {
 public:
  // Loads a sheet from a BMP file; a missing file gives an empty sheet of the
  // given size filled with the transparent colour (drawing it shows nothing).
  void Add(const std::string& name, const std::string& path, int sheetWidth, int sheetHeight,
           int patternWidth, int patternHeight, TColor transparent);
  // Names are matched without regard to letter case. A missing name throws
  // std::runtime_error("画像 '<name>' が見つかりません").
  TPictureSheet& Find(const std::string& name);
  const TPictureSheet& Find(const std::string& name) const;

 private:
  std::vector<TPictureSheet> sheets_;
};
