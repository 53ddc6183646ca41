/*
 * Draws text through the shared fonts object, either centred by measuring the text first and
 * placing its left edge, or rendered onto a temporary surface that is then rotated and blended
 * onto the target.
 */
#include "frontend/text.h"

#include <cmath>

int CentredLeft(int cx, int textWidth) {
  // Example: cx 320 and width 75 give half 37.5, rounded to 38, so the left edge is at 282.
  return cx - static_cast<int>(std::lround(textWidth / 2.0));
}

static TFont MakeFont(int size, TColor color) {
  TFont f;
  f.size = size;
  f.color = color;
  return f;
}

void DrawCentredText(TFonts& fonts, TSurface& s, int cx, int y, const std::string& text, int size,
                     TColor color) {
  TFont f = MakeFont(size, color);
  fonts.TextOut(s, CentredLeft(cx, fonts.TextWidth(text, f)), y, text, f);
}

void DrawText(TFonts& fonts, TSurface& s, int x, int y, const std::string& text, int size,
              TColor color) {
  fonts.TextOut(s, x, y, text, MakeFont(size, color));
}

void DrawDecoratedText(TFonts& fonts, TSurface& target, int cx, int cy, int turn, int blend,
                       int size, const std::string& text) {
  TFont f = MakeFont(size, clWhite);
  f.style = fsItalic;
  int w = fonts.TextWidth(text, f), h = fonts.TextHeight(text, f);
  // Text that measures zero, such as an empty string, draws nothing, and no zero-sized surface is
  // made.
  if (w <= 0 || h <= 0) return;
  TSurface temp(w, h);
  temp.Fill(clBlack);
  // The black fill is made transparent so that only the glyphs are blended onto the target.
  temp.SetTransparentColor(clBlack);
  fonts.TextOut(temp, 0, 0, text, f);
  // The text's centre goes to (cx - h/2, cy - w/2), each half rounded.
  int x = cx - static_cast<int>(std::lround(h / 2.0));
  int y = cy - static_cast<int>(std::lround(w / 2.0));
  target.RotateDrawAlpha(x, y, temp, turn, blend);
}
