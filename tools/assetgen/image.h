// A plain 24-bit picture in memory, the canvas every generated picture is painted on.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

struct TRgb {
  uint8_t r = 0, g = 0, b = 0;
  friend bool operator==(const TRgb&, const TRgb&) = default;
};

constexpr TRgb Rgb(int r, int g, int b) {
  return TRgb{static_cast<uint8_t>(r), static_cast<uint8_t>(g), static_cast<uint8_t>(b)};
}

class TImage {
 public:
  TImage() = default;
  TImage(int width, int height, TRgb fill);

  int Width() const { return width_; }
  int Height() const { return height_; }
  bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }

  TRgb Get(int x, int y) const { return pixels_[Index(x, y)]; }
  // Writes outside the picture are ignored, so shapes may run over the edges.
  void Set(int x, int y, TRgb c);
  // Mixes c over the pixel with opacity alpha (0..1).
  void Blend(int x, int y, TRgb c, double alpha);
  void FillRect(int x, int y, int w, int h, TRgb c);
  // Copies the whole of src with its top-left corner at (x, y).
  void Paste(const TImage& src, int x, int y);
  // Copies the w x h area at (sx, sy) into a new picture.
  TImage Crop(int sx, int sy, int w, int h) const;

 private:
  size_t Index(int x, int y) const { return static_cast<size_t>(y) * width_ + x; }

  int width_ = 0, height_ = 0;
  std::vector<TRgb> pixels_;
};
