/*
 * Turns a TImage into a 24-bit uncompressed bitmap and reads that exact layout back. EncodeBmp
 * writes the 14-byte file header, the 40-byte info header and then the pixel rows; DecodeBmp
 * checks the same header fields before reading pixels from the stored offset. Both use RowStride,
 * so their row padding agrees.
 */
#include "bmp_writer.h"

namespace {

constexpr uint32_t kFileHeaderSize = 14;
constexpr uint32_t kInfoHeaderSize = 40;

// Three bytes per pixel, rounded up to a multiple of four: width 5 gives 15, then (15 + 3) & ~3 =
// 16.
uint32_t RowStride(int width) {
  return (static_cast<uint32_t>(width) * 3 + 3) & ~3u;
}

}  // namespace

TBytes EncodeBmp(const TImage& image) {
  const uint32_t stride = RowStride(image.Width());
  const uint32_t dataSize = stride * image.Height();
  const uint32_t offset = kFileHeaderSize + kInfoHeaderSize;
  TBytes out;
  out.reserve(offset + dataSize);
  out.push_back('B');
  out.push_back('M');
  PutU32(out, offset + dataSize);
  PutU32(out, 0);  // reserved
  PutU32(out, offset);
  PutU32(out, kInfoHeaderSize);
  PutU32(out, static_cast<uint32_t>(image.Width()));
  PutU32(out, static_cast<uint32_t>(image.Height()));  // positive: bottom-up
  PutU16(out, 1);                                      // planes
  PutU16(out, 24);                                     // bits per pixel
  PutU32(out, 0);                                      // no compression
  PutU32(out, dataSize);
  PutU32(out, 2835);  // 72 dpi
  PutU32(out, 2835);
  PutU32(out, 0);  // palette colours
  PutU32(out, 0);  // important colours
  // Rows go out last first, since a positive height means bottom-up.
  for (int y = image.Height() - 1; y >= 0; --y) {
    for (int x = 0; x < image.Width(); ++x) {
      const TRgb c = image.Get(x, y);
      out.push_back(c.b);
      out.push_back(c.g);
      out.push_back(c.r);
    }
    // Zero bytes up to the stride; width 5 needs one.
    for (uint32_t pad = image.Width() * 3; pad < stride; ++pad) out.push_back(0);
  }
  return out;
}

std::optional<TImage> DecodeBmp(const TBytes& bytes) {
  if (bytes.size() < kFileHeaderSize + kInfoHeaderSize || bytes[0] != 'B' || bytes[1] != 'M')
    return std::nullopt;
  const uint32_t offset = GetU32(bytes, 10);
  const int width = static_cast<int>(GetU32(bytes, 18));
  const int height = static_cast<int>(GetU32(bytes, 22));
  // The header size at 14, the bit depth at 28 and the compression at 30 must match what EncodeBmp
  // writes. A height stored negative for top-down comes out at or below zero and is refused.
  if (GetU32(bytes, 14) != kInfoHeaderSize || GetU16(bytes, 28) != 24 || GetU32(bytes, 30) != 0 ||
      width <= 0 || height <= 0)
    return std::nullopt;
  const uint32_t stride = RowStride(width);
  if (bytes.size() < offset + static_cast<size_t>(stride) * height) return std::nullopt;
  TImage image(width, height, TRgb{});
  for (int y = 0; y < height; ++y) {
    // File row height - 1 - y holds picture row y; the stored bytes are B, G, R, hence the
    // reversed read below.
    const size_t row = offset + static_cast<size_t>(height - 1 - y) * stride;
    for (int x = 0; x < width; ++x) {
      const size_t at = row + static_cast<size_t>(x) * 3;
      image.Set(x, y, TRgb{bytes[at + 2], bytes[at + 1], bytes[at]});
    }
  }
  return image;
}
