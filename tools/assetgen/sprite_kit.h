// Tools for small sprite patterns drawn on a colour key: hand-drawn pixel maps, hard-edged
// masks with automatic outlines, and the bevelled block every cell pattern starts from.
#pragma once
#include <initializer_list>
#include <string_view>
#include <utility>
#include <vector>

#include "image.h"

constexpr TRgb kKeyBlue = Rgb(0, 0, 255);
constexpr TRgb kKeyBlack = Rgb(0, 0, 0);
constexpr int kCell = 16;

using TPalette = std::initializer_list<std::pair<char, TRgb>>;

// Paints rows of characters at (x, y); each character is looked up in the palette, and
// characters missing from it (such as '.') leave the pixel untouched.
void DrawPixelMap(TImage& img, int x, int y, std::initializer_list<std::string_view> rows,
                  TPalette palette);

// A yes/no pixel mask the size of a pattern, for shapes that get an outline and shading.
class TSpriteMask {
 public:
  TSpriteMask(int width, int height) : width_(width), height_(height), on_(width * height, 0) {}
  int Width() const { return width_; }
  int Height() const { return height_; }
  bool At(int x, int y) const {
    return x >= 0 && y >= 0 && x < width_ && y < height_ && on_[y * width_ + x];
  }
  void Set(int x, int y, bool on) {
    if (x >= 0 && y >= 0 && x < width_ && y < height_) on_[y * width_ + x] = on;
  }
  // Inside pixels with at least one 4-neighbour outside the mask.
  bool IsEdge(int x, int y) const {
    return At(x, y) && (!At(x - 1, y) || !At(x + 1, y) || !At(x, y - 1) || !At(x, y + 1));
  }

 private:
  int width_, height_;
  std::vector<char> on_;
};

// The standard bevelled block: dark rim, light top-left edges, dark bottom-right edges, a
// face in the base colour with a soft diagonal sheen and a small glint.
TImage BevelBlock(TRgb base);
// The key colour must never appear on a visible pixel: this snaps visible pixels to what the
// 16-bit display shows and nudges any that would turn into the key.
void MakeKeySafe(TImage& img, TRgb key);
// True when c would show as the key colour on the 16-bit display.
bool LooksLikeKey(TRgb c, TRgb key);

// Like DrawPixelMap, then surrounds the painted pixels with a one-pixel outline wherever a
// 4-neighbour was left blank ('.') in the map.
void DrawOutlinedPixelMap(TImage& img, int x, int y, std::initializer_list<std::string_view> rows,
                          TPalette palette, TRgb outline);
