// Uncompressed 24-bit Windows bitmaps (BITMAPINFOHEADER, bottom-up rows padded to 4 bytes).
#pragma once
#include <optional>

#include "binary_file.h"
#include "image.h"

TBytes EncodeBmp(const TImage& image);
// Reads back a bitmap in exactly the form EncodeBmp writes; nothing for anything else.
std::optional<TImage> DecodeBmp(const TBytes& bytes);
