// The game's text conventions: "ＭＳ Ｐ明朝", white on a clear brush, titles
// at 24 points and body lines at 14, centred text placed by its left edge.
#pragma once
#include <string>

#include "platform/fonts.h"

constexpr int kTitleSize = 24;
constexpr int kBodySize = 14;

// Left edge of text centred on cx: cx minus half the width, rounded.
int CentredLeft(int cx, int textWidth);
void DrawCentredText(TFonts& fonts, TSurface& s, int cx, int y, const std::string& text, int size,
                     TColor color = clWhite);
void DrawText(TFonts& fonts, TSurface& s, int x, int y, const std::string& text, int size,
              TColor color = clWhite);
// Italic white text rendered on its own and laid, turned (256 steps a full
// turn) and faintly blended, onto target around (cx, cy).
void DrawDecoratedText(TFonts& fonts, TSurface& target, int cx, int cy, int turn, int blend,
                       int size, const std::string& text);
