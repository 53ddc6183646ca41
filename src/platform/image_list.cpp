/*
 * Cuts sheet surfaces into equal patterns and draws them by index; TImageList loads the sheets and
 * finds them by name.
 */
#include "platform/image_list.h"

#include <stdexcept>

#include "platform/files.h"

int TPictureSheet::PatternCount() const {
  if (patternWidth <= 0 || patternHeight <= 0) return 0;
  // Only whole patterns count: a 320 x 64 sheet of 16 x 16 patterns has 20 per row and 4 rows, 80
  // in all.
  return (surface.Width() / patternWidth) * (surface.Height() / patternHeight);
}

TRect TPictureSheet::PatternRect(int n) const {
  int perRow = patternWidth > 0 ? surface.Width() / patternWidth : 0;
  if (perRow <= 0 || n < 0) return TRect{};
  // With 20 per row, pattern 23 is at column 3, row 1, so its rect starts at (48, 16).
  return Bounds((n % perRow) * patternWidth, (n / perRow) * patternHeight, patternWidth,
                patternHeight);
}

void TPictureSheet::Draw(TSurface& dst, int x, int y, int n) const {
  // PatternRect bounds n only from below, so the full range is checked here before drawing.
  if (n < 0 || n >= PatternCount()) return;
  dst.Draw(x, y, surface, PatternRect(n), true);
}

void TPictureSheet::StretchDraw(TSurface& dst, const TRect& rect, int n, int alpha) const {
  if (n < 0 || n >= PatternCount()) return;
  dst.StretchDrawAlpha(rect, surface, PatternRect(n), alpha);
}

void TImageList::Add(const std::string& name, const std::string& path, int sheetWidth,
                     int sheetHeight, int patternWidth, int patternHeight, TColor transparent) {
  TPictureSheet sheet;
  sheet.name = name;
  sheet.patternWidth = patternWidth;
  sheet.patternHeight = patternHeight;
  // A failed load still yields a sheet of the requested size, so Find and Draw keep working.
  if (!sheet.surface.LoadFromBMP(path)) {
    sheet.surface.SetSize(sheetWidth, sheetHeight);
    sheet.surface.Fill(transparent);
  }
  sheet.surface.SetTransparentColor(transparent);
  sheets_.push_back(std::move(sheet));
}

TPictureSheet& TImageList::Find(const std::string& name) {
  // Linear search; with duplicate names the first sheet added wins.
  for (auto& s : sheets_)
    if (SameTextNoCase(s.name, name)) return s;
  throw std::runtime_error("画像 '" + name + "' が見つかりません");
}

const TPictureSheet& TImageList::Find(const std::string& name) const {
  return const_cast<TImageList*>(this)->Find(name);
}
