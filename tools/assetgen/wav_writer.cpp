/*
 * Encodes a mono 16-bit PCM sound as a fixed 44-byte RIFF header followed by its samples, and
 * decodes only that exact layout back. PutTag and HasTag write and check the four-byte chunk tags
 * at fixed offsets.
 */
#include "wav_writer.h"

namespace {

void PutTag(TBytes& out, const char* tag) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(tag[i]));
}

// Each byte is bounds-checked, so a tag that runs past the end of a short buffer gives false
// instead of an out-of-range read.
bool HasTag(const TBytes& in, size_t at, const char* tag) {
  for (int i = 0; i < 4; ++i)
    if (at + i >= in.size() || in[at + i] != static_cast<uint8_t>(tag[i])) return false;
  return true;
}

}  // namespace

TBytes EncodeWav(const TPcmSound& sound) {
  const uint32_t dataSize = static_cast<uint32_t>(sound.samples.size() * 2);
  TBytes out;
  out.reserve(44 + dataSize);
  PutTag(out, "RIFF");
  // The RIFF size counts everything after its own eight bytes: 36 header bytes plus the data, so
  // 1000 samples give 36 + 2000 = 2036.
  PutU32(out, 36 + dataSize);
  PutTag(out, "WAVE");
  PutTag(out, "fmt ");
  PutU32(out, 16);
  PutU16(out, 1);  // PCM
  PutU16(out, 1);  // mono
  PutU32(out, static_cast<uint32_t>(sound.sampleRate));
  PutU32(out, static_cast<uint32_t>(sound.sampleRate) * 2);  // bytes per second
  PutU16(out, 2);                                            // block align
  PutU16(out, 16);                                           // bits per sample
  PutTag(out, "data");
  PutU32(out, dataSize);
  for (int16_t s : sound.samples) PutU16(out, static_cast<uint16_t>(s));
  return out;
}

std::optional<TPcmSound> DecodeWav(const TBytes& bytes) {
  // The offsets are fixed, so the data chunk must directly follow a 16-byte fmt chunk; a file with
  // any extra chunk is rejected.
  if (bytes.size() < 44 || !HasTag(bytes, 0, "RIFF") || !HasTag(bytes, 8, "WAVE") ||
      !HasTag(bytes, 12, "fmt ") || !HasTag(bytes, 36, "data"))
    return std::nullopt;
  // Offsets 20, 22 and 34 hold the format tag, the channel count and the bits per sample; only
  // PCM, mono and 16-bit pass.
  if (GetU16(bytes, 20) != 1 || GetU16(bytes, 22) != 1 || GetU16(bytes, 34) != 16)
    return std::nullopt;
  const uint32_t dataSize = GetU32(bytes, 40);
  if (bytes.size() < 44 + static_cast<size_t>(dataSize)) return std::nullopt;
  TPcmSound sound;
  sound.sampleRate = static_cast<int>(GetU32(bytes, 24));
  // With an odd dataSize the last lone byte is skipped.
  for (uint32_t i = 0; i + 1 < dataSize; i += 2)
    sound.samples.push_back(static_cast<int16_t>(GetU16(bytes, 44 + i)));
  return sound;
}
