// Colours as the game names them: 0x00BBGGRR values (red in the low byte),
// so "yellow" is 0x00FFFF and MakeColor(0, 250, 0) is a bright green.
#pragma once
#include <cstdint>

using TColor = uint32_t;

constexpr TColor MakeColor(int r, int g, int b) {
  return static_cast<TColor>((r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16));
}
constexpr int ColorR(TColor c) { return c & 0xFF; }
constexpr int ColorG(TColor c) { return (c >> 8) & 0xFF; }
constexpr int ColorB(TColor c) { return (c >> 16) & 0xFF; }

constexpr TColor clBlack = MakeColor(0, 0, 0);
constexpr TColor clWhite = MakeColor(255, 255, 255);
constexpr TColor clBlue = MakeColor(0, 0, 255);
constexpr TColor clYellow = 0x00FFFF;
