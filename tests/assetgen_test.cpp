// Tests of the asset generator: the file writers and the rules the game's pictures and
// sounds must keep (transparent colours, tiling pieces, levels and seamless loops).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>

#include "block_art.h"
#include "bmp_writer.h"
#include "chat_art.h"
#include "sound_set.h"
#include "sprite_kit.h"
#include "synth.h"
#include "title_art.h"
#include "wav_writer.h"

namespace {

// The 5×3 picture makes each stored row 15 pixel bytes plus one padding byte, and its two marked
// pixels sit at opposite corners so that row order and pixel order can both be checked against the
// bytes.
TEST(BmpWriter, WritesHeaderAndBottomUpPaddedRows) {
  TImage image(5, 3, Rgb(1, 2, 3));
  image.Set(0, 2, Rgb(10, 20, 30));  // bottom-left: the first pixel stored
  image.Set(4, 0, Rgb(200, 100, 50));
  const TBytes bytes = EncodeBmp(image);
  const uint32_t stride = 16;  // 5 pixels * 3 bytes, padded to a multiple of 4
  // 54 header bytes plus three 16-byte rows gives 102 bytes in all.
  ASSERT_EQ(bytes.size(), 54u + stride * 3);
  EXPECT_EQ(bytes[0], 'B');
  EXPECT_EQ(bytes[1], 'M');
  // The standard BMP header fields follow: file size at 2, pixel data offset at 10, info header
  // size 40 at 14, width and height at 18 and 22, one plane, 24 bits per pixel, no compression,
  // and the pixel data size at 34.
  EXPECT_EQ(GetU32(bytes, 2), bytes.size());
  EXPECT_EQ(GetU32(bytes, 10), 54u);
  EXPECT_EQ(GetU32(bytes, 14), 40u);
  EXPECT_EQ(GetU32(bytes, 18), 5u);
  EXPECT_EQ(GetU32(bytes, 22), 3u);
  EXPECT_EQ(GetU16(bytes, 26), 1u);
  EXPECT_EQ(GetU16(bytes, 28), 24u);
  EXPECT_EQ(GetU32(bytes, 30), 0u);
  EXPECT_EQ(GetU32(bytes, 34), stride * 3);
  EXPECT_EQ(bytes[54], 30);  // blue, green, red of the bottom-left pixel
  EXPECT_EQ(bytes[55], 20);
  EXPECT_EQ(bytes[56], 10);
  // Byte 69 is the 16th byte of the first stored row, the one after the 15 pixel bytes.
  EXPECT_EQ(bytes[54 + 15], 0);  // row padding

  // Decoding must give back every pixel in place, so the bottom-up row order and the padding are
  // undone on the way back.
  const auto decoded = DecodeBmp(bytes);
  ASSERT_TRUE(decoded.has_value());
  ASSERT_EQ(decoded->Width(), 5);
  ASSERT_EQ(decoded->Height(), 3);
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 5; ++x) EXPECT_EQ(decoded->Get(x, y), image.Get(x, y));
}

// Five 16-bit mono samples make 10 data bytes after the 44-byte header, and the set includes both
// int16 extremes.
TEST(WavWriter, WritesPcmMonoHeaderAndData) {
  TPcmSound sound;
  sound.sampleRate = 22050;
  sound.samples = {0, 1, -1, 32767, -32768};
  const TBytes bytes = EncodeWav(sound);
  ASSERT_EQ(bytes.size(), 44u + 10u);
  EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 4), "RIFF");
  // The RIFF size counts everything after its own eight bytes: 36 header bytes plus 10 data bytes.
  EXPECT_EQ(GetU32(bytes, 4), 36u + 10u);
  EXPECT_EQ(std::string(bytes.begin() + 8, bytes.begin() + 16), "WAVEfmt ");
  EXPECT_EQ(GetU32(bytes, 16), 16u);
  EXPECT_EQ(GetU16(bytes, 20), 1u);  // PCM
  EXPECT_EQ(GetU16(bytes, 22), 1u);  // mono
  // Byte rate is 22050 samples × 1 channel × 2 bytes = 44100, and the block align checked next is
  // 1 × 2 = 2.
  EXPECT_EQ(GetU32(bytes, 24), 22050u);
  EXPECT_EQ(GetU32(bytes, 28), 44100u);
  EXPECT_EQ(GetU16(bytes, 32), 2u);
  EXPECT_EQ(GetU16(bytes, 34), 16u);
  EXPECT_EQ(std::string(bytes.begin() + 36, bytes.begin() + 40), "data");
  EXPECT_EQ(GetU32(bytes, 40), 10u);
  // Sample 3 starts at data byte 3 × 2 = 6, and 32767 is 0x7FFF, so its low byte 0xFF comes first.
  EXPECT_EQ(bytes[44 + 6], 0xFF);  // 32767 little-endian
  EXPECT_EQ(bytes[44 + 7], 0x7F);
  const auto decoded = DecodeWav(bytes);
  ASSERT_TRUE(decoded.has_value());
  EXPECT_EQ(decoded->sampleRate, 22050);
  EXPECT_EQ(decoded->samples, sound.samples);
}

// Every pixel is either exactly the key or clearly not the key on a 16-bit display.
void ExpectKeySafe(const TImage& img, TRgb key) {
  // Bad pixels are counted rather than asserted one by one, so a sheet fails with a single
  // message.
  int bad = 0;
  for (int y = 0; y < img.Height(); ++y)
    for (int x = 0; x < img.Width(); ++x) {
      const TRgb c = img.Get(x, y);
      if (!(c == key) && LooksLikeKey(c, key)) ++bad;
    }
  EXPECT_EQ(bad, 0);
}

// True only when every pixel equals the key, and also true for an image with no pixels.
bool AllKey(const TImage& img, TRgb key) {
  for (int y = 0; y < img.Height(); ++y)
    for (int x = 0; x < img.Width(); ++x)
      if (!(img.Get(x, y) == key)) return false;
  return true;
}

// True when no pixel equals the key, and also true for an image with no pixels.
bool NoKey(const TImage& img, TRgb key) {
  for (int y = 0; y < img.Height(); ++y)
    for (int x = 0; x < img.Width(); ++x)
      if (img.Get(x, y) == key) return false;
  return true;
}

// Walks the height of a, so b must be at least as tall as a.
bool SameColumn(const TImage& a, int ax, const TImage& b, int bx) {
  for (int y = 0; y < a.Height(); ++y)
    if (!(a.Get(ax, y) == b.Get(bx, y))) return false;
  return true;
}

// Walks the width of a, so b must be at least as wide as a.
bool SameRow(const TImage& a, int ay, const TImage& b, int by) {
  for (int x = 0; x < a.Width(); ++x)
    if (!(a.Get(x, ay) == b.Get(x, by))) return false;
  return true;
}

TEST(BlocksSheet, KeepsTheTransparentBlueForHiddenPixelsOnly) {
  const TImage sheet = MakeBlocksSheet();
  ASSERT_EQ(sheet.Width(), 160);
  ASSERT_EQ(sheet.Height(), 80);
  ExpectKeySafe(sheet, kKeyBlue);
  // Patterns 44 to 49 must be fully transparent.
  for (int n = 44; n < 50; ++n) EXPECT_TRUE(AllKey(BlocksPattern(sheet, n), kKeyBlue)) << n;
  // Field cells are solid; the heart is an icon on a transparent ground.
  for (int n : {0, 1, 2, 3, 4, 5, 6, 7, 9, 15, 16, 18, 19, 20, 21, 26, 34})
    EXPECT_TRUE(NoKey(BlocksPattern(sheet, n), kKeyBlue)) << n;
  EXPECT_FALSE(NoKey(BlocksPattern(sheet, 8), kKeyBlue));
}

// Centre pixels of seven kinds are compared pairwise; skipping a >= b visits each of the 21
// unordered pairs once.
TEST(BlocksSheet, OrdinaryKindsAreFarApartInColour) {
  const TImage sheet = MakeBlocksSheet();
  const int kinds[] = {1, 5, 26, 2, 4, 3, 0};
  auto centre = [&sheet](int n) { return BlocksPattern(sheet, n).Get(8, 8); };
  for (int a : kinds)
    for (int b : kinds) {
      if (a >= b) continue;
      const TRgb ca = centre(a), cb = centre(b);
      // Nested hypot gives the straight-line RGB distance; for example, pure red against black is
      // 255, well above the 80 needed.
      const double d = std::hypot(std::hypot(ca.r - cb.r, ca.g - cb.g), ca.b - cb.b);
      EXPECT_GT(d, 80.0) << a << " vs " << b;
    }
}

TEST(BlocksSheet, FrameAndCapsulePiecesJoinWithoutSeams) {
  const TImage sheet = MakeBlocksSheet();
  const TImage topLeft = BlocksPattern(sheet, 11), topRight = BlocksPattern(sheet, 12);
  const TImage bottomLeft = BlocksPattern(sheet, 13);
  const TImage across = BlocksPattern(sheet, 15), down = BlocksPattern(sheet, 16);
  // The corner pieces' inner edges (column or row 15 of a top-left piece, column 0 of top-right,
  // row 0 of bottom-left) must match the middle line of the straight across and down pieces, so
  // frames join without a seam.
  EXPECT_TRUE(SameColumn(topLeft, 15, across, 8));
  EXPECT_TRUE(SameColumn(topRight, 0, across, 8));
  EXPECT_TRUE(SameRow(topLeft, 15, down, 8));
  EXPECT_TRUE(SameRow(bottomLeft, 0, down, 8));
  const TImage left = BlocksPattern(sheet, 41), middle = BlocksPattern(sheet, 42),
               right = BlocksPattern(sheet, 43);
  // The capsule middle tiles with itself, and the left and right ends meet its outer columns
  // exactly.
  EXPECT_TRUE(SameColumn(middle, 0, middle, 15));
  EXPECT_TRUE(SameColumn(left, 15, middle, 0));
  EXPECT_TRUE(SameColumn(right, 0, middle, 15));
}

TEST(ChatSheet, EdgesTileAndTheMiddleIsPaper) {
  const TImage sheet = MakeChatSheet();
  ASSERT_EQ(sheet.Width(), 160);
  ASSERT_EQ(sheet.Height(), 64);
  ExpectKeySafe(sheet, kKeyBlue);
  // Pieces are 32×32, five to a row; for example, piece 6 is cropped at (32, 32).
  auto piece = [&sheet](int n) { return sheet.Crop((n % 5) * 32, (n / 5) * 32, 32, 32); };
  // Pieces 4 and 9, the last of each row, are fully transparent.
  EXPECT_TRUE(AllKey(piece(4), kKeyBlue));
  EXPECT_TRUE(AllKey(piece(9), kKeyBlue));
  // Pieces 1 and 6 repeat sideways: their first and last columns match.
  EXPECT_TRUE(SameColumn(piece(1), 0, piece(1), 31));
  EXPECT_TRUE(SameColumn(piece(6), 0, piece(6), 31));
  // Text runs across the seam between the top and bottom rows of pieces.
  for (int x = 0; x < 32; ++x) {
    EXPECT_EQ(piece(1).Get(x, 31), Rgb(255, 255, 255));
    EXPECT_EQ(piece(6).Get(x, 0), Rgb(255, 255, 255));
  }
}

TEST(TitleLettering, HasSolidLettersAndNoNearBlackPixels) {
  const TImage title = MakeTitleLettering();
  ASSERT_EQ(title.Width(), 480);
  ASSERT_EQ(title.Height(), 80);
  ExpectKeySafe(title, kKeyBlack);
  int visible = 0;
  for (int y = 0; y < 80; ++y)
    for (int x = 0; x < 480; ++x) visible += title.Get(x, y) == kKeyBlack ? 0 : 1;
  // Visible pixels must cover more than a sixth (6400) and less than three quarters (28800) of the
  // 38400-pixel picture.
  EXPECT_GT(visible, 480 * 80 / 6);
  EXPECT_LT(visible, 480 * 80 * 3 / 4);
}

TEST(Pictures, AreTheSameEveryRun) {
  // Two builds must give byte-identical files, so generation cannot depend on anything that
  // changes between calls.
  EXPECT_EQ(EncodeBmp(MakeBlocksSheet()), EncodeBmp(MakeBlocksSheet()));
  EXPECT_EQ(EncodeBmp(MakeTitleLettering()), EncodeBmp(MakeTitleLettering()));
}

TEST(Synth, MixWrappedCarriesTailsRoundTheLoop) {
  TSignal loop(10, 0.0);
  // The four values scaled by 0.5 become 0.5, 1, 1.5 and 2, starting at index 8; the last two run
  // past index 9 and wrap to indices 0 and 1.
  MixWrapped(loop, {1, 2, 3, 4}, 8, 0.5);
  EXPECT_EQ(loop, (TSignal{1.5, 2, 0, 0, 0, 0, 0, 0, 0.5, 1}));
}

TEST(Synth, RotateToQuietSeamOnlyTurnsTheLoop) {
  TSignal loop;
  for (int i = 0; i < 400; ++i) loop.push_back(std::sin(i * 0.05) + 0.3);
  TSignal turned = loop;
  RotateToQuietSeam(turned, 200);
  ASSERT_EQ(turned.size(), loop.size());
  // The first 20 turned samples are looked up in the original to recover the rotation offset.
  const auto at = std::search(loop.begin(), loop.end(), turned.begin(), turned.begin() + 20);
  ASSERT_NE(at, loop.end());
  const size_t shift = at - loop.begin();
  // Exact equality means rotating may only move samples, never change their values.
  for (size_t i = 0; i < loop.size(); ++i) EXPECT_EQ(turned[i], loop[(i + shift) % loop.size()]);
  // The new seam must be quiet: first plus last sample below 0.1 in magnitude.
  EXPECT_LT(std::abs(turned.front()) + std::abs(turned.back()), 0.1);
}

TEST(Sounds, ListHasTheGamesTwentyEightNames) {
  const std::set<std::string> expected = {
      "vanish1",   "vanish2",     "vanish3",     "vanish4", "fall1",      "fall2",    "define1",
      "define2",   "select1",     "select2",     "kill",    "dead",       "oneup",    "gameset",
      "gamestart", "clear",       "opening",     "pinch",   "explosion1", "flash",    "explosion2",
      "kyu",       "MenuScroll1", "MenuScroll2", "Pena1",   "LScore",     "mainmenu", "playing"};
  std::set<std::string> names, looped;
  for (const TSoundEntry& s : SoundList()) {
    names.insert(s.name);
    if (s.looped) looped.insert(s.name);
  }
  // With 28 distinct expected names, a list of 28 that yields an equal set cannot hold any name
  // twice.
  EXPECT_EQ(SoundList().size(), 28u);
  EXPECT_EQ(names, expected);
  // Exactly four sounds loop.
  EXPECT_EQ(looped, (std::set<std::string>{"gameset", "pinch", "mainmenu", "playing"}));
}

TEST(Sounds, AreMasteredCleanlyAndLoopsJoin) {
  size_t totalBytes = 0;
  for (const TSoundEntry& entry : SoundList()) {
    SCOPED_TRACE(entry.name);
    TSignal signal = SynthesiseSound(entry.name);
    ASSERT_FALSE(signal.empty());
    const TPcmSound pcm = entry.looped ? MasterLoop(signal) : MasterEffect(signal);
    const std::vector<int16_t>& s = pcm.samples;
    totalBytes += EncodeWav(pcm).size();
    int peak = 0;
    double sum = 0;
    for (int16_t v : s) {
      peak = std::max(peak, std::abs(static_cast<int>(v)));
      sum += v;
    }
    // Peak level in dB of full scale; −3 ± 0.5 dB keeps the peak between about 21,900 and 24,600,
    // and an all-zero sound gives −infinity and fails.
    const double peakDb = 20 * std::log10(peak / 32768.0);
    EXPECT_NEAR(peakDb, -3.0, 0.5);
    // The mean sample must stay within about ±32.8.
    EXPECT_LT(std::abs(sum / s.size()), 0.001 * 32768);  // no DC offset
    if (!entry.looped) {
      EXPECT_LE(std::abs(s.front()), 64);  // starts and ends in silence: no clicks
      EXPECT_LE(std::abs(s.back()), 64);
      continue;
    }
    // The jump from the last sample back to the first is no bigger than the steps
    // the music takes anywhere else.
    std::vector<int> steps;
    // int16 values are promoted to int before subtracting, so even full-scale steps of 65535 do
    // not overflow.
    for (size_t i = 1; i < s.size(); ++i) steps.push_back(std::abs(s[i] - s[i - 1]));
    // nth_element puts the 90th-percentile step in place without a full sort; with 1000 samples
    // there are 999 steps and the index is 899.
    std::nth_element(steps.begin(), steps.begin() + steps.size() * 9 / 10, steps.end());
    const int typical = steps[steps.size() * 9 / 10];
    EXPECT_LE(std::abs(s.front() - s.back()), typical);
  }
  // All WAV files together must stay below 4 MiB.
  EXPECT_LT(totalBytes, 4u * 1024 * 1024);
}

}  // namespace
