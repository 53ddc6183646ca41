// 16-bit PCM mono RIFF wave files.
#pragma once
#include <optional>

#include "binary_file.h"

struct TPcmSound {
  int sampleRate = 0;
  std::vector<int16_t> samples;
};

TBytes EncodeWav(const TPcmSound& sound);
// Reads back a wave in exactly the form EncodeWav writes; nothing for anything else.
std::optional<TPcmSound> DecodeWav(const TBytes& bytes);
